/*
 * Opens and closes one driver's serial port and carries its requests. An exchange sends, waits the
 * full fixed time and gives all that has arrived, echo included, to readReply; a totaliser reading
 * is two such exchanges joined by totaliserDigits. None of these methods takes the line's turn, so
 * the caller must hold turn() over a whole sequence.
 */
#include "till/drivers/wayne/driver/wayneline.h"

#include "common/linecodec/wiretime.h"
#include "till/drivers/wayne/readings.h"

#include <exception>

namespace qem::till::drivers::wayne {

namespace {

constexpr forecourt::driverkit::LineShape wayneLineShape{
    .baud = LineBaud, .parity = LineParity, .dataBits = LineDataBits, .stopBits = LineStopBits};

// The echo of `bytes` is back once they have crossed the line.
std::chrono::milliseconds echoTime(std::size_t bytes)
{
    const auto wire = linecodec::wireTime(bytes, LineBaud, LineDataBits, LineParity, LineStopBits);
    // Rounded up, as a shorter pause could end before the last byte is back. At 11 bits a byte, 13
    // bytes take about 14.9 ms, which gives 15 ms.
    return std::chrono::ceil<std::chrono::milliseconds>(wire);
}

}  // namespace

WayneLine::WayneLine(forecourt::driverkit::DriverContext& context, forecourt::driverkit::DriverVoice& voice,
                     std::string name)
    : voice_(voice), name_(std::move(name)), line_(context.pacer, context.serialLines, wayneLineShape)
{
}

void WayneLine::connect(int port)
{
    // An open line keeps the port it has, even when `port` is another one; it must be closed first
    // to change ports.
    if (line_.isOpen())
        return;
    // Only a port that opened counts as open: every exchange on a closed one is skipped.
    bool opened = false;
    try {
        opened = line_.open(port);
    } catch (const std::exception&) {
        opened = false;
    }
    if (opened) {
        openFailureTold_ = false;
        return;
    }
    // The flag keeps repeated attempts on a dead port from filling the log; a successful open
    // clears it, so a later failure is told again.
    if (!openFailureTold_)
        voice_.errorLog(name_ + " port COM" + std::to_string(port + 1) + " cannot be opened - its pumps are not polled");
    openFailureTold_ = true;
}

void WayneLine::close()
{
    if (!line_.isOpen())
        return;
    try {
        line_.close();
    } catch (const std::exception&) {
        voice_.errorLog(name_ + " port cannot be closed");
    }
}

forecourt::pacing::Task<Result<FrameValues>> WayneLine::exchange(const Bytes& request, std::chrono::milliseconds wait)
{
    if (!line_.isOpen())
        co_return Reject::NoReply;
    // Bytes left from an earlier exchange would be counted as part of the echo and shift the reply
    // out of place.
    line_.drain();
    line_.send(request);
    co_await line_.pause(wait);
    const Bytes received = line_.readWaiting();
    co_return readReply(request, received);
}

forecourt::pacing::Task<> WayneLine::sendUnanswered(const Bytes& request)
{
    if (!line_.isOpen())
        co_return;
    line_.drain();
    line_.send(request);
    co_await line_.pause(echoTime(request.size()));
    line_.drain();
}

forecourt::pacing::Task<Result<std::uint32_t>> WayneLine::readTotaliser(LinePump pump, LineHose hose, Family family,
                                                     Totaliser totaliser, TotaliserPace pace, bool drainBeforeLow)
{
    const auto high = co_await exchange(totaliserRequest(pump, hose, family, totaliser, Half::High), pace.afterHigh);
    co_await line_.pause(pace.beforeLow);
    if (drainBeforeLow)
        line_.drain();
    // Asked for even when the high half failed; totaliserDigits then refuses the reading with the
    // high half's reason.
    const auto low = co_await exchange(totaliserRequest(pump, hose, family, totaliser, Half::Low), pace.afterLow);
    co_return totaliserDigits(high, low);
}

std::optional<int> interfacePortOfPump(const forecourt::driverkit::DriverContext& context, int pump)
{
    const int interface = context.pumps[pump].PumpInterface;
    // The number is used as an index into InterfacePort, which starts at 1 here, so 0 or a number
    // above Interfaces must stop before the lookup.
    if (interface < 1 || interface > static_cast<int>(forecourt::driverkit::Interfaces))
        return std::nullopt;
    return context.config.InterfacePort[interface];
}

}  // namespace qem::till::drivers::wayne
