/*
 * Drives one tty descriptor with kernel calls and hands each failure back as an errno value. open
 * takes the descriptor without blocking and claims it, configure changes the tty's settings, and
 * read and write move what the kernel will take at once, then sleep in waitFor until a deadline
 * fixed on entry. The state they share is fd_, which is -1 while closed; kernel calls on it then
 * fail with EBADF, so the methods make no check of their own.
 */
#include "common/comm/serialdevice.h"

#include "common/comm/termiostranslation.h"

#include <linux/serial.h>
#include <sys/ioctl.h>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>

namespace qem::comm {
namespace {

using SteadyClock = std::chrono::steady_clock;

int lastError() { return errno; }

// Waits until the descriptor is ready for `events` or the deadline passes. `ready` stays false
// on time-out; a hung-up or failed line is an error, so no caller spins on it.
int waitFor(int fd, short events, SteadyClock::time_point deadline, bool& ready)
{
    ready = false;
    // Rounded up, so that 0.4 ms left becomes a 1 ms poll and not a poll of zero that would end
    // the wait early.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - SteadyClock::now());
    // A wait of zero ends here without polling; read and write have already made one attempt by
    // then.
    if (left.count() <= 0) return 0;
    pollfd entry{fd, events, 0};
    const int result = ::poll(&entry, 1, static_cast<int>(left.count()));
    if (result < 0) return errno == EINTR ? 0 : lastError();
    if (result == 0) return 0;
    if (entry.revents & (POLLERR | POLLHUP | POLLNVAL)) return EIO;
    ready = true;
    return 0;
}

}  // namespace

SerialDevice::~SerialDevice() { close(); }

int SerialDevice::open(const std::filesystem::path& device)
{
    // The old descriptor must go first: it would leak, and its exclusive claim could make the new
    // open of the same device fail.
    close();
    // Non-blocking so that no open, read or write waits on a modem line for ever.
    const int fd = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return lastError();
    if (::ioctl(fd, TIOCEXCL) != 0) {
        // Saved before the close, which may overwrite errno.
        const int error = lastError();
        ::close(fd);
        return error;
    }
    // Set only after the claim succeeded, so a failed open leaves the object closed.
    fd_ = fd;
    return 0;
}

void SerialDevice::close()
{
    if (fd_ < 0) return;
    // The exclusive claim belongs to the tty, not to this descriptor: give it back, or the next
    // open fails while anyone else still holds the device open.
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
}

int SerialDevice::configure(const LineSettings& settings)
{
    // Starts from the tty's present settings, because applyLineSettings leaves some flags as it
    // finds them.
    termios2 tio{};
    if (::ioctl(fd_, TCGETS2, &tio) != 0) return lastError();
    if (!applyLineSettings(tio, settings)) return EINVAL;
    if (::ioctl(fd_, TCSETS2, &tio) != 0) return lastError();
    return 0;
}

int SerialDevice::readFlagWord(std::uint16_t& word) const
{
    termios2 tio{};
    if (::ioctl(fd_, TCGETS2, &tio) != 0) return lastError();
    word = dcbFlagWord(tio);
    return 0;
}

int SerialDevice::queueCounts(int& input, int& output) const
{
    if (::ioctl(fd_, FIONREAD, &input) != 0) return lastError();
    if (::ioctl(fd_, TIOCOUTQ, &output) != 0) return lastError();
    return 0;
}

int SerialDevice::lineCounters(LineCounters& counters) const
{
    serial_icounter_struct kernel{};
    if (::ioctl(fd_, TIOCGICOUNT, &kernel) != 0) {
        const int error = lastError();
        // A driver without these counters, such as a pseudo-terminal's, answers with one of these
        // two codes. That counts as zeros, not as a failure.
        if (error != EINVAL && error != ENOTTY) return error;
        counters = {};
        return 0;
    }
    counters.bufferOverrun = static_cast<std::uint32_t>(kernel.buf_overrun);
    counters.overrun = static_cast<std::uint32_t>(kernel.overrun);
    counters.parity = static_cast<std::uint32_t>(kernel.parity);
    counters.frame = static_cast<std::uint32_t>(kernel.frame);
    counters.breaks = static_cast<std::uint32_t>(kernel.brk);
    return 0;
}

int SerialDevice::escape(EscapeAction action)
{
    // The modem-line calls take a pointer to a bit mask and change only the lines named in it, so
    // RTS and DTR move independently.
    int rts = TIOCM_RTS;
    int dtr = TIOCM_DTR;
    int result = 0;
    switch (action) {
    case EscapeAction::SuspendOutput: result = ::ioctl(fd_, TCXONC, TCOOFF); break;
    case EscapeAction::ResumeOutput: result = ::ioctl(fd_, TCXONC, TCOON); break;
    case EscapeAction::RaiseRts: result = ::ioctl(fd_, TIOCMBIS, &rts); break;
    case EscapeAction::LowerRts: result = ::ioctl(fd_, TIOCMBIC, &rts); break;
    case EscapeAction::RaiseDtr: result = ::ioctl(fd_, TIOCMBIS, &dtr); break;
    case EscapeAction::LowerDtr: result = ::ioctl(fd_, TIOCMBIC, &dtr); break;
    case EscapeAction::StartBreak: result = ::ioctl(fd_, TIOCSBRK); break;
    case EscapeAction::EndBreak: result = ::ioctl(fd_, TIOCCBRK); break;
    }
    return result != 0 ? lastError() : 0;
}

int SerialDevice::read(std::size_t count, std::chrono::milliseconds wait, std::string& into)
{
    // One deadline covers the whole call, so bytes trickling in do not extend the wait.
    const auto deadline = SteadyClock::now() + wait;
    std::size_t got = 0;
    while (got < count) {
        char buffer[512];
        const std::size_t want = std::min(sizeof buffer, count - got);
        const ssize_t n = ::read(fd_, buffer, want);
        if (n > 0) {
            into.append(buffer, static_cast<std::size_t>(n));
            got += static_cast<std::size_t>(n);
            continue;
        }
        // A result of 0 means no bytes yet, not end of file: configure sets VMIN and VTIME to
        // zero.
        if (n < 0 && errno != EAGAIN && errno != EINTR) return lastError();
        bool ready = false;
        if (const int error = waitFor(fd_, POLLIN, deadline, ready)) return error;
        // Running out of time is not an error here; the caller sees it from the shorter result.
        if (!ready) break;
    }
    return 0;
}

int SerialDevice::write(std::string_view bytes, std::chrono::milliseconds wait)
{
    const auto deadline = SteadyClock::now() + wait;
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n > 0) {
            // The kernel may take only part: if 3 of 10 bytes go, the next round offers the other
            // 7.
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR) return lastError();
        bool ready = false;
        if (const int error = waitFor(fd_, POLLOUT, deadline, ready)) return error;
        // Some bytes may have gone out already, and the result does not say how many.
        if (!ready) return ETIMEDOUT;
    }
    return 0;
}

}  // namespace qem::comm
