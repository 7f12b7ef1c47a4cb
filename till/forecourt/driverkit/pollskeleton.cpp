#include "till/forecourt/driverkit/pollskeleton.h"

#include "domain/pumpfile/pumpfile.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <exception>
#include <functional>

namespace qem::till::forecourt::driverkit {

namespace {

namespace k = domain::pumpfile::pumpkeys;
using S = DispenserState;

std::string word(DispenserState state)
{
    return std::string(stateWord(state));
}

}  // namespace

PollSkeleton::PollSkeleton(DriverContext& context, LineShape line, PollShape shape, pacing::AsyncLock& familyLock)
    : context_(context),
      voice_(context),
      callRules_(context, voice_),
      line_(context.pacer, context.serialLines, line),
      shape_(std::move(shape)),
      familyLock_(familyLock)
{
}

pacing::Task<> PollSkeleton::Poll(int pump)
{
    if (context_.polling.StopPolling())
        co_return;
    const auto turn = co_await line_.turn();
    try {
        co_await pollStep(pump);
    } catch (const std::exception&) {
        voice_.errorLog(shape_.failedPollLine);
    }
}

pacing::Task<> PollSkeleton::pollStep(int pump)
{
    auto& state = context_.pumps[pump];
    // One read of the file serves the whole poll; only a change is written back.
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    // Every poll restates these keys; writing only a change keeps a flushed write off most polls.
    if (shape_.dispenserCode != 0)
        co_await keepInPumpFile(context_.pacer, pump, stored, k::PumpType, shape_.dispenserCode);
    state.PumpIdleToDisp = stored.read(k::IdleToDisp);
    state.PumpHose = stored.read(k::Hose, 0);
    if (stored.read(k::Disabled)) {
        co_await keepInPumpFile(context_.pacer, pump, stored, k::Status, word(S::Disabled));
        co_return;
    }
    const std::string attendant = stored.read(k::Attendant);
    state.PumpTileText = attendant.empty() ? "Pump " + std::to_string(pump) : attendant;

    DispenserState status = co_await readPumpStatus(pump, state.PumpIdleToDisp);
    if (status == S::None) {
        voice_.show(pump, S::Error);
        co_return;
    }
    const bool act = actsOn(status, state);
    // Back at Idle with its delivery not posted: the delivery ended between two polls.
    if (status == S::Idle && state.PumpIdleToDisp && state.PumpHose > 0)
        status = S::Money;

    if (status != S::Error) {
        countAnswer(state.PumpErrorCount, shape_.errors);
        voice_.show(pump, status);
        co_await keepInPumpFile(context_.pacer, pump, stored, k::Status, word(status));
    }

    if (status == S::Idle && state.PumpPriceChange && !state.PumpIdleToDisp) {
        voice_.show(pump, S::Price);
        co_await downloadPrice(pump);
        state.PumpPriceChange = false;
    }

    if (context_.config.DebugSaleInfo)
        voice_.saleLog(pump, "Status := " + word(status) + " & IdleToDisp := " + (state.PumpIdleToDisp ? "-1" : "0"),
                       0, 0, 0);

    if (!act)
        co_return;
    switch (status) {
    case S::Error: co_await onError(pump); break;
    case S::Idle: co_await onIdle(pump); break;
    case S::Call: co_await onCall(pump); break;
    case S::Disp: co_await onDisp(pump); break;
    case S::Money: co_await onMoney(pump); break;
    default: break;
    }
}

bool PollSkeleton::actsOn(DispenserState status, const PumpState& pump) const
{
    if (status == S::Stop || status == S::Error || status == S::Idle || status == S::Money)
        return true;
    // A calling pump waits for its pending price download, which it gets at Idle.
    return (status == S::Call || status == S::Disp) && !pump.PumpPriceChange;
}

pacing::Task<> PollSkeleton::onError(int pump)
{
    auto& state = context_.pumps[pump];
    voice_.show(pump, S::Error);
    switch (countFailedPoll(state.PumpErrorCount, shape_.errors)) {
    case ErrorStep::Counted: break;
    case ErrorStep::Warned: voice_.errorLog("Pump " + std::to_string(pump) + shape_.warningText); break;
    case ErrorStep::GaveUp:
        // The pump may have lost its price while it was away.
        state.PumpPriceChange = true;
        voice_.errorLog("Pump " + std::to_string(pump) + shape_.givenUpText);
        co_await writePumpFile(context_.pacer, pump,
                               domain::pumpfile::PumpFileChanges().set(k::Status, word(S::Error)));
        break;
    }
}

pacing::Task<> PollSkeleton::onIdle(int pump)
{
    auto& state = context_.pumps[pump];
    {
        const auto section = co_await familyLock_.turn();
        countAnswer(state.PumpErrorCount, shape_.errors);
        state.PumpTagNumber.clear();
        state.PumpTotesPending = false;
        state.PumpCallTotesRead = false;
        // The hose as this poll read it from the file.
        if (state.PumpHose != 0)
            co_await writePumpFile(context_.pacer, pump, domain::pumpfile::PumpFileChanges().set(k::Hose, 0));
    }
    // A preset waits for a pending price download, so the pump never delivers at the old price.
    if (state.PumpPresetPending && !state.PumpPriceChange)
        co_await downloadPreset(pump);
}

pacing::Task<> PollSkeleton::onCall(int pump)
{
    auto& state = context_.pumps[pump];
    if (state.PumpIdleToDisp)
        co_return;
    if (state.PumpPresetPending)
        co_await downloadPreset(pump);
    voice_.sound(devices::DoCall);
    co_await handleCall(pump);
}

pacing::Task<> PollSkeleton::handleCall(int pump)
{
    auto& state = context_.pumps[pump];
    try {
        const CallSettings settings = readCallSettings();
        co_await callRules_.forgetPreviousAccount(pump, domain::pumpfile::PumpFileChanges().set(k::Hose, 1));
        voice_.sound(devices::DoCall);
        const bool authorise = co_await callRules_.mayAuthorise(pump, settings, shape_.beforeTagRead);
        if (callRules_.stackHasRoom(pump)) {
            if (!state.PumpTotesPending) {
                co_await callTotals(pump);
                co_await line_.pause(shape_.afterCallTotals);
            }
            if (state.PumpTotesPending && authorise) {
                state.PumpTotesPending = false;
                co_await authoriseCallingPump(pump);
            }
        }
    } catch (const std::exception&) {
        voice_.errorLog(shape_.failedCallLine);
    }
    if (state.PumpTagType == "IMDScan" && context_.links.ReadImdTag)
        context_.links.ReadImdTag(pump);
}

pacing::Task<> PollSkeleton::onDisp(int pump)
{
    auto& state = context_.pumps[pump];
    countAnswer(state.PumpErrorCount, shape_.errors);
    if (state.PumpHose > 0) {
        // Every poll of a delivery restates these; writing only a change keeps the file write
        // (the most costly step of a poll) off all but the first.
        const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
        if (!stored.read(k::IdleToDisp) || stored.read(k::SaleOK, true))
            co_await writePumpFile(context_.pacer, pump,
                                   domain::pumpfile::PumpFileChanges().set(k::IdleToDisp, true).set(k::SaleOK, false));
    }
    voice_.show(pump, S::Disp, state.PumpTileText);
}

pacing::Task<> PollSkeleton::onMoney(int pump)
{
    auto& state = context_.pumps[pump];
    line_.drain();
    if (!state.PumpIdleToDisp)
        co_return;
    if (!state.PumpCallTotesRead)
        co_await saleTotals(pump);
    if (state.PumpCallTotesRead)
        // Bound, not a lambda: a lambda's type in a coroutine's frame has no linkage for GCC.
        co_await handOverFinishedDelivery(context_, pump, std::bind_front(&PollSkeleton::readSale, this, pump));
}

pacing::Task<> PollSkeleton::callTotals(int pump)
{
    context_.pumps[pump].PumpTotesPending = true;
    co_return;
}

pacing::Task<> PollSkeleton::saleTotals(int pump)
{
    context_.pumps[pump].PumpCallTotesRead = true;
    co_return;
}

}  // namespace qem::till::forecourt::driverkit
