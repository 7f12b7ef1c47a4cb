// Loop B's poll and its timer.

#include "till/drivers/tokheim/driver/tokbprot.h"

#include "till/drivers/tokheim/looptiming.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <functional>

namespace qem::till::drivers::tokheim {

namespace {

namespace k = domain::pumpfile::pumpkeys;
namespace wb = wait::loopB;
using S = forecourt::DispenserState;

// A status whose word has no matching forecourt state shows as Error, so the caller gets a state
// to show for whatever the pump answered.
forecourt::DispenserState tokbShownState(Status status)
{
    return forecourt::stateOfWord(statusWord(status)).value_or(S::Error);
}

}  // namespace

// The members are built in their declared order, and that order matters: callRules_ and line_ take
// voice_, and timer_ takes the port inside line_. The timer calls back into this object, so the
// driver must stay at one address while the timer runs.
TfrmTokB::TfrmTokB(forecourt::driverkit::DriverContext& context, TokheimShared& shared)
    : context_(context),
      shared_(shared),
      voice_(context),
      callRules_(context, voice_),
      line_(context, voice_, Loop::B),
      errors_{.warnAt = 0, .giveUpAt = 16, .afterGiveUp = 0, .afterAnswer = 0},
      timer_(line_.line(), context.pacer, wb::TimerInterval, std::bind_front(&TfrmTokB::TokBTimerTimer, this))
{
    // The call rules ask for tags through this callback during HandleCall, when the poll already
    // has the line's turn. That is why it goes straight to askTag and takes no turn of its own.
    callRules_.setOwnTagReader({"Tokheim", [this](int pump) {
                                    return line_.askTag(pump, milliseconds(0), wb::AfterTagRequest);
                                }});
}

// The turn is held until the coroutine ends, so the request cannot fall between another exchange's
// question and its answer.
forecourt::pacing::Task<> TfrmTokB::SendStatusRequest(std::uint8_t address)
{
    const auto turn = co_await line_.line().turn();
    line_.sendStatusRequest(address);
}

forecourt::pacing::Task<> TfrmTokB::Poll(int pump)
{
    return line_.pollOnTurn(pump, std::bind_front(&TfrmTokB::pollStep, this));
}

// Reads only what has already arrived: the caller must have sent the status request and paused.
// With no readable byte, or one that loopBStatus does not know, it returns nothing and leaves the
// pump's flags as they were.
forecourt::pacing::Task<std::optional<Status>> TfrmTokB::ReadStatus(int pump)
{
    auto& state = context_.pumps[pump];
    const std::optional<std::uint8_t> byte = line_.statusByte();
    const std::optional<LoopBStatus> read = byte ? loopBStatus(*byte, state.PumpIdleToDisp) : std::nullopt;
    if (!read)
        co_return std::nullopt;
    // A status that says nothing about authorisation carries no value here, and the flag keeps its
    // earlier setting.
    if (read->authorised)
        state.PumpAuthorised = *read->authorised;
    // Every poll of a delivery says F0: the file is written at the first.
    if (read->startsDelivery && !state.PumpIdleToDisp) {
        // Memory is set before the file write is awaited, so code that runs during the write
        // already sees the delivery.
        state.PumpIdleToDisp = true;
        co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                     domain::pumpfile::PumpFileChanges().set(k::IdleToDisp, true));
    }
    co_return read->status;
}

// One poll with the turn held: refresh the type if a price change is pending, ask the status,
// choose what to show and how to handle it, then run that handler. What is shown and what is
// handled are kept apart because later checks change one without the other.
forecourt::pacing::Task<> TfrmTokB::pollStep(int pump)
{
    auto& state = context_.pumps[pump];
    // A pending price change asks the type again first, because the layout that shapes the price
    // message is derived from it.
    if (state.PumpPriceChange) {
        state.PumpDispenserType = co_await line_.askDispenserType(pump, wb::AfterTypeRequest, std::nullopt);
        co_await forecourt::driverkit::writePumpFile(
            context_.pacer, pump, domain::pumpfile::PumpFileChanges().set(k::PumpType, state.PumpDispenserType));
    }
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    // The file overrides memory at the start of the poll, so a delivery marked before a restart is
    // still known. ReadStatus compares the pump's byte against this value.
    state.PumpIdleToDisp = stored.read(k::IdleToDisp);
    // A disabled pump is sent no status request; its stored status is kept at Disabled and the
    // poll ends.
    if (stored.read(k::Disabled)) {
        co_await forecourt::driverkit::keepInPumpFile(context_.pacer, pump, stored, k::Status,
                                                      std::string(stateWord(S::Disabled)));
        co_return;
    }

    line_.sendStatusRequest(line_.address(pump));
    co_await line_.line().pause(wb::StatusLook);
    const std::optional<Status> read = co_await ReadStatus(pump);
    // Silence and an unreadable answer are both handled as Error.
    Status status = read.value_or(Status::Error);
    forecourt::DispenserState shown = tokbShownState(status);
    Handling handling = Handling::Error;
    switch (status) {
    case Status::Init: handling = Handling::Init; break;
    case Status::Error: handling = Handling::Error; break;
    case Status::Idle: handling = Handling::Idle; break;
    case Status::Call: handling = Handling::Call; break;
    case Status::Disp:
    case Status::Dispens: handling = Handling::Disp; break;
    case Status::Sale: handling = Handling::Sale; break;
    }
    // Idle has three meanings here. After a marked delivery it means a sale waits to be read, so a
    // pump that said F0 and then Idle goes to Money. With only PumpAuthorised set, the
    // authorisation lapsed unused. Otherwise the pump is simply at rest.
    if (status == Status::Idle && state.PumpIdleToDisp) {
        shown = S::Money;
        handling = Handling::Money;
    } else if (status == Status::Idle && state.PumpAuthorised) {
        // Authorised but never delivered.
        state.PumpAuthorised = false;
    }
    // The first cycle sends prices whatever the status was. A finished delivery is not lost by
    // this: its mark stays in the pump file and a later Idle poll picks Money.
    if (context_.firstPollCycle())
        handling = Handling::Init;
    const std::optional<DispenserLayout> layout = line_.layout(pump);
    // Prices go only to a pump at rest with no sale waiting. The handling stays Idle, so onIdle
    // still runs after the download.
    if (handling == Handling::Idle && state.PumpPriceChange && layout) {
        const bool sent = co_await sendPrice(pump, *layout);
        if (sent)
            shown = S::Price;
    }
    // A failed poll changes neither the shown nor the stored state here; onError does that once
    // the failures reach the limit.
    if (status != Status::Error) {
        countAnswer(state.PumpErrorCount, errors_);
        voice_.show(pump, shown);
        state.PumpStatus = shown;
        co_await forecourt::driverkit::keepInPumpFile(context_.pacer, pump, stored, k::Status,
                                                      std::string(stateWord(shown)));
    }
    // Without a known type there is no handling at all, even if the status was answered.
    if (state.PumpDispenserType == NoTypeAnswer) {
        voice_.show(pump, S::Error);
        co_return;
    }

    switch (handling) {
    // The pointer is into this coroutine's own layout, which lives until onInit has been awaited.
    case Handling::Init: co_await onInit(pump, layout ? &*layout : nullptr); break;
    case Handling::Error: co_await onError(pump); break;
    case Handling::Idle: co_await onIdle(pump); break;
    case Handling::Call:
        line_.purge();
        // A call with a delivery still marked is not authorised, and the steps of that sale are
        // not cleared.
        if (!state.PumpIdleToDisp) {
            state.SaleStepDone.fill(false);
            co_await HandleCall(pump);
        }
        break;
    case Handling::Disp:
        state.PumpErrorCount = 1;
        clearAccountLine(pump);
        break;
    case Handling::Money:
        if (layout)
            co_await onMoney(pump, *layout);
        break;
    case Handling::Sale:
        if (layout)
            co_await CheckSaleDelivery(pump, *layout);
        break;
    }
}

// Sends the prices once at start-up. PumpPriceChange is left alone, so a pending change still gets
// the full download from sendPrice at a later Idle poll.
forecourt::pacing::Task<> TfrmTokB::onInit(int pump, const DispenserLayout* layout)
{
    line_.purge();
    context_.pumps[pump].PumpErrorCount = 1;
    if (!layout)
        co_return;
    if (layout->mpd) {
        const std::optional<HosePrices> table = line_.priceTable(pump, *layout);
        if (!table)
            co_return;
        sendStatusRequestMpd(pump);
        line_.purge();
        co_await sendMpdPrices(pump, *layout, *table);
        sendStatusRequestMpd(pump);
        co_return;
    }
    const std::optional<std::uint64_t> unit = line_.unitPriceDigits(pump, *layout, 1);
    if (unit)
        line_.sendUnitPrice(pump, *layout, *unit);
}

// Gives the pump a second status look within the same poll before the failure is counted.
forecourt::pacing::Task<> TfrmTokB::onError(int pump)
{
    auto& state = context_.pumps[pump];
    line_.sendStatusRequest(line_.address(pump));
    co_await line_.line().pause(wb::StatusLook);
    const std::optional<Status> retried = co_await ReadStatus(pump);
    // An answered retry is counted as an answer, yet the poll still goes on to be counted as
    // failed.
    if (retried)
        countAnswer(state.PumpErrorCount, errors_);
    if (countFailedPoll(state.PumpErrorCount, errors_) != forecourt::driverkit::ErrorStep::GaveUp)
        co_return;
    // Forces a new type request and price download when the pump comes back.
    state.PumpPriceChange = true;
    voice_.show(pump, S::Error);
    state.PumpStatus = S::Error;
    co_await forecourt::driverkit::writePumpFile(
        context_.pacer, pump, domain::pumpfile::PumpFileChanges().set(k::Status, std::string(stateWord(S::Error))));
    voice_.errorLog("Pump " + std::to_string(pump) + " Set to Standalone or Damaged");
}

// PumpAccountOK makes the clearing happen once per shown account, not at each poll.
void TfrmTokB::clearAccountLine(int pump)
{
    auto& state = context_.pumps[pump];
    if (!state.PumpAccountOK)
        return;
    if (context_.links.ShowAccountCredit)
        context_.links.ShowAccountCredit(pump, "", "", "", false);
    state.PumpAccountOK = false;
}

forecourt::pacing::Task<> TfrmTokB::onIdle(int pump)
{
    const auto section = co_await shared_.TokheimLock.turn();
    auto& state = context_.pumps[pump];
    clearAccountLine(pump);
    if (context_.settings.DepoTagging)
        state.TagRequirement.fill(false);
    countAnswer(state.PumpErrorCount, errors_);
}

// Uses ReadStatus, so a delivery that starts between polls is also marked in the file. With
// PumpCount 20 it covers pumps 17 to 20; with 12 the loop does not run.
forecourt::pacing::Task<> TfrmTokB::TokBTimerTimer()
{
    if (context_.polling.StopPolling())
        co_return;
    // Every loop-B pump up to the last configured one.
    for (int pump = FirstLoopBPump; pump <= std::min(context_.settings.PumpCount, LastPump); ++pump) {
        // Polling may be stopped during a pause, so it is checked again for each pump.
        if (!context_.pumps[pump].PumpAuthorised || context_.polling.StopPolling())
            continue;
        line_.sendStatusRequest(line_.address(pump));
        co_await line_.line().pause(wb::TimerStatusLook);
        const std::optional<Status> status = co_await ReadStatus(pump);
        // Only the start of delivery is shown from here; stored status and error counts are left
        // to the poll.
        if (status == Status::Disp)
            voice_.show(pump, S::Disp);
    }
}

}  // namespace qem::till::drivers::tokheim
