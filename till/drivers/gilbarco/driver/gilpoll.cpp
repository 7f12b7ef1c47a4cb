// The status exchange and the authorisation: what the shared poll asks of the loop.

#include "till/drivers/gilbarco/driver/gilprot.h"

#include "till/drivers/gilbarco/address.h"
#include "till/drivers/gilbarco/looptiming.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <exception>

namespace qem::till::drivers::gilbarco {

namespace {

constexpr int gilStatusRetries = 2;
constexpr int gilAuthorisations = 3;

}  // namespace

// A pump that is not delivering is asked up to three times, the first read and two retries, and
// only while the answer is None: an Error ends the loop at once. A delivering pump is asked once,
// and its Error is passed on unchanged.
forecourt::pacing::Task<forecourt::DispenserState> GilProtLoop::readPumpStatus(int pump, bool delivering)
{
    if (delivering) {
        // A delivering pump that gives no word is taken to be delivering still.
        const forecourt::DispenserState status = co_await ReadStatus(pump);
        co_return status == forecourt::DispenserState::None ? forecourt::DispenserState::Disp : status;
    }
    line_.drain();
    forecourt::DispenserState status = co_await ReadStatus(pump);
    for (int retry = 0; retry < gilStatusRetries && status == forecourt::DispenserState::None; ++retry) {
        co_await line_.pause(wait::BetweenStatusRetries);
        line_.drain();
        status = co_await ReadStatus(pump);
    }
    co_return status;
}

forecourt::pacing::Task<forecourt::DispenserState> GilProtLoop::ReadStatus(int pump)
{
    if (!line_.isOpen())
        co_return forecourt::DispenserState::None;
    try {
        // Bytes left over from an earlier exchange would otherwise be read as part of this answer.
        line_.drain();
        line_.send(commandByte(Command::Status, pump));
        co_await line_.pause(wait::AfterStatusCommand);
        // Counted before readWaiting, which empties the queue.
        voice_.debugLine(std::to_string(pump) + " > " + std::to_string(line_.waiting()));
        const Bytes received = line_.readWaiting();
        const auto status = decodeStatusAnswer(received, pump);
        // An unknown code becomes None, which readPumpStatus retries or takes as still delivering;
        // any other rejection becomes Error. Both return before PumpStatus is written, so that
        // field keeps its earlier value.
        if (!status)
            co_return status.reason() == Reject::UnknownStatus ? forecourt::DispenserState::None
                                                               : forecourt::DispenserState::Error;
        const forecourt::DispenserState state =
            forecourt::stateOfWord(statusWord(*status)).value_or(forecourt::DispenserState::None);
        voice_.pumpMessage(pump, "Status - " + std::string(statusWord(*status)));
        context_.pumps[pump].PumpStatus = state;
        co_return state;
    } catch (const std::exception&) {
        voice_.errorLog("Code - 212 - Status Problem");
        co_return forecourt::DispenserState::None;
    }
}

forecourt::pacing::Task<> GilProtLoop::Authorise(int pump)
{
    if (!line_.isOpen())
        co_return;
    try {
        // No answer is read back: the pump file is marked once the wait is over, whether or not
        // the pump took the command.
        line_.send(commandByte(Command::Authorise, pump));
        co_await line_.pause(wait::AfterAuthorise);
        // The delivery starts here: its sale is pending until the posting resets the pump.
        co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                     domain::pumpfile::PumpFileChanges()
                                                         .set(domain::pumpfile::pumpkeys::IdleToDisp, true)
                                                         .set(domain::pumpfile::pumpkeys::Hose, 1)
                                                         .set(domain::pumpfile::pumpkeys::SaleOK, false));
    } catch (const std::exception&) {
        voice_.errorLog("Code - 213 - Authorise Problem");
    }
}

forecourt::pacing::Task<> GilProtLoop::authoriseCallingPump(int pump)
{
    // Authorise itself waits after its command, so two commands stand two AfterAuthorise waits and
    // a pump file write apart. No pause comes before the first.
    for (int time = 0; time < gilAuthorisations; ++time) {
        if (time > 0)
            co_await line_.pause(wait::AfterAuthorise);
        co_await Authorise(pump);
    }
    // Authorise logs its own exceptions and returns, so one failed attempt does not stop the loop.
    // An exception from this write is not caught here and reaches the awaiting caller.
    co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                 domain::pumpfile::PumpFileChanges()
                                                     .set(domain::pumpfile::pumpkeys::Hose, 1)
                                                     .set(domain::pumpfile::pumpkeys::IdleToDisp, true));
}

forecourt::pacing::Task<> GilProtLoop::downloadPrice(int pump)
{
    // The price goes out twice whatever becomes of the first, as SendPrice returns no result to
    // decide by.
    co_await SendPrice(pump);
    co_await line_.pause(wait::BetweenPriceDownloads);
    co_await SendPrice(pump);
}

forecourt::pacing::Task<> GilProtLoop::callTotals(int pump)
{
    // The returned bool is dropped; the outcome stays in PumpTotesPending and in the total stored
    // under TotesHose1.
    co_await ReadRunningTotals(pump, TotalsMode::Call);
}

forecourt::pacing::Task<> GilProtLoop::saleTotals(int pump)
{
    // Compares with the TotesHose1 value that callTotals stored, so it relies on that read having
    // come first.
    co_await ReadRunningTotals(pump, TotalsMode::Sale);
}

}  // namespace qem::till::drivers::gilbarco
