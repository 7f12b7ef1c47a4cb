#include "common/comm/tcomm.h"

#include "common/comm/escapefunction.h"
#include "common/comm/portmap.h"
#include "common/comm/serialdevice.h"

#include <cerrno>
#include <exception>
#include <filesystem>
#include <utility>

namespace qem::comm {

TComm::TComm() : device_(std::make_unique<SerialDevice>()) {}

TComm::TComm(std::unique_ptr<SerialLine> line) : device_(std::move(line)) {}

bool TComm::Connect()
{
    inQueue_ = 0;
    eventMask_ = 0;
    // Cleared before the open, so that a failure of this Connect stays visible to GetError.
    error_ = 0;
    device_->close();
    if (const int error = openMappedDevice()) {
        SetError(error);
        return false;
    }
    const LineSettings settings{baudRate(Baud), DataBits, Parity, StopBits, FlowControl, XON, XOFF};
    SetError(device_->configure(settings));
    // Errors counted before this Connect are not this line's concern.
    if (device_->lineCounters(counters_) != 0) counters_ = {};
    return true;
}

int TComm::openMappedDevice()
{
    std::filesystem::path device;
    try {
        device = serialDevicePath(Port);
    } catch (const std::exception&) {
        // An unreadable port map or a mapped path that leads nowhere: no such device.
        return ENODEV;
    }
    return device_->open(device);
}

void TComm::ClosePort() { device_->close(); }

void TComm::SendByte(std::uint8_t value)
{
    SetError(device_->write(std::string_view(reinterpret_cast<const char*>(&value), 1), Timeout));
}

std::uint8_t TComm::GetByte()
{
    std::string received;
    SetError(device_->read(1, Timeout, received));
    return received.empty() ? 0 : static_cast<std::uint8_t>(received.front());
}

void TComm::SendString(std::string_view text)
{
    if (text.empty()) return;
    SetError(device_->write(text, Timeout));
}

std::string TComm::GetString(int count)
{
    std::string received;
    if (count <= 0) return received;
    SetError(device_->read(static_cast<std::size_t>(count), Timeout, received));
    return received;
}

void TComm::refreshQueueStatus()
{
    int input = 0;
    int output = 0;
    LineCounters now;
    if (const int error = device_->queueCounts(input, output)) {
        SetError(error);
        return;
    }
    if (const int error = device_->lineCounters(now)) {
        SetError(error);
        return;
    }
    inQueue_ = input;
    outQueue_ = output;
    // Taking the new counts clears the errors, whether or not they are reported.
    const int mask = lineErrorMask(counters_, now);
    counters_ = now;
    if (error_ == 0) SetError(mask);
}

int TComm::GetIn()
{
    refreshQueueStatus();
    return inQueue_;
}

int TComm::GetOut()
{
    refreshQueueStatus();
    return outQueue_;
}

int TComm::GetError()
{
    const int code = error_;
    error_ = 0;
    return code;
}

void TComm::SetError(int code)
{
    if (code == 0) return;
    error_ = code;
    if (OnComError) OnComError(*this, code);
}

std::string TComm::GetFlags()
{
    std::uint16_t word = 0;
    SetError(device_->readFlagWord(word));
    std::string flags(16, '0');
    for (int bit = 0; bit < 16; ++bit)
        if (word & (1u << bit)) flags[static_cast<std::size_t>(15 - bit)] = '1';
    return flags;
}

// The kernel keeps no event mask for a tty; the component keeps it for the open port.
void TComm::SetEvent(int mask)
{
    if (!device_->isOpen()) {
        SetError(EBADF);
        return;
    }
    eventMask_ = mask;
}

bool TComm::GetEvent(int& mask)
{
    if (!device_->isOpen()) {
        SetError(EBADF);
        return false;
    }
    const bool same = eventMask_ == mask;
    mask = eventMask_;
    return same;
}

void TComm::SetEscCode(int function)
{
    const auto action = escapeAction(function);
    if (!action) {
        SetError(EINVAL);
        return;
    }
    SetError(device_->escape(*action));
}

}  // namespace qem::comm
