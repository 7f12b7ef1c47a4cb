/*
 * Gives drivers a serial line, the machine's own or one from a factory, with waits that go through
 * the pacer. Reads take only what the input queue already holds. waitForBytes suspends until
 * enough bytes are queued or its passes run out, but leaves them there, so the driver reads them
 * afterwards.
 */
#include "till/forecourt/driverkit/pacedline.h"

#include "common/comm/serialdevice.h"

#include <algorithm>
#include <string>

namespace qem::till::forecourt::driverkit {

namespace {

constexpr int pacedLineLastPort = static_cast<int>(comm::tPort::COM8);

std::unique_ptr<comm::SerialLine> lineFrom(const SerialLineFactory& lines)
{
    return lines ? lines() : std::make_unique<comm::SerialDevice>();
}

}  // namespace

PacedLine::PacedLine(pacing::Pacer& pacer, const SerialLineFactory& lines, LineShape shape)
    : pacer_(pacer), comm_(lineFrom(lines))
{
    comm_.Baud = shape.baud;
    comm_.Parity = shape.parity;
    comm_.DataBits = shape.dataBits;
    comm_.StopBits = shape.stopBits;
}

bool PacedLine::open(int port)
{
    // Checked before the cast, so that no port index outside the supported range reaches the line.
    if (port < 0 || port > pacedLineLastPort)
        return false;
    comm_.Port = static_cast<comm::tPort>(port);
    return comm_.Connect();
}

void PacedLine::close()
{
    comm_.ClosePort();
}

void PacedLine::send(std::uint8_t byte)
{
    comm_.SendByte(byte);
}

void PacedLine::send(linecodec::ByteView bytes)
{
    comm_.SendString(std::string(bytes.begin(), bytes.end()));
}

int PacedLine::waiting()
{
    return comm_.InQue();
}

linecodec::Bytes PacedLine::readWaiting()
{
    linecodec::Bytes bytes;
    if (!comm_.isOpen())
        return bytes;
    // The queue is asked again after each read, so bytes arriving meanwhile are taken too. An
    // empty read ends the loop, which could otherwise spin while bytes are still reported.
    for (int count = comm_.InQue(); count > 0; count = comm_.InQue()) {
        const std::string text = comm_.GetString(count);
        if (text.empty())
            break;
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    return bytes;
}

linecodec::Bytes PacedLine::read(std::size_t most)
{
    if (!comm_.isOpen() || most == 0)
        return {};
    const int count = std::min(comm_.InQue(), static_cast<int>(most));
    if (count <= 0)
        return {};
    const std::string text = comm_.GetString(count);
    return linecodec::Bytes(text.begin(), text.end());
}

void PacedLine::drain()
{
    readWaiting();
}

pacing::Task<bool> PacedLine::waitForBytes(std::size_t count, int passes, CountingWaits waits)
{
    co_await pause(waits.before);
    bool arrived = false;
    // Counting starts at 1: passes 10 gives at most 9 checks, and passes 1 gives none, so the
    // result is false after the before and after pauses.
    for (int pass = 1; pass < passes; ++pass) {
        if (static_cast<std::size_t>(comm_.InQue()) >= count) {
            arrived = true;
            break;
        }
        co_await pause(waits.perPass);
    }
    co_await pause(waits.after);
    co_return arrived;
}

void PacedLine::onLineError(std::function<void(int code)> told)
{
    comm_.OnComError = [told = std::move(told)](comm::TComm&, int code) {
        if (told)
            told(code);
    };
}

}  // namespace qem::till::forecourt::driverkit
