// One poll of one pump: its state (a scan over the hoses of a multi-hose pump), the pump's file,
// the price download, and the event the state stands for.

#include "till/drivers/agw/driver/agwprot.h"

#include "till/core/tillsettingsfile.h"
#include "till/drivers/agw/looptiming.h"
#include "till/forecourt/driverkit/errorcount.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <exception>
#include <functional>

namespace qem::till::drivers::agw {

namespace {

namespace k = domain::pumpfile::pumpkeys;
using S = forecourt::DispenserState;

// A stand-alone word from the first two status reads of a poll stands for the pump.
constexpr int agwAloneReads = 2;

// A status word without a matching dispenser state is shown as Error.
S stateOf(Status status)
{
    return forecourt::stateOfWord(statusWord(status)).value_or(S::Error);
}

// These states tie the pump to one hose and end the scan. Idle, Alone and Error let it go on to
// the next hose.
bool holdsHose(Status status)
{
    return status == Status::Money || status == Status::Disp || status == Status::Sale || status == Status::Call;
}

}  // namespace

forecourt::pacing::Task<> AgwSpdLoop::Poll(int pump)
{
    if (context_.polling.StopPolling())
        co_return;
    // The turn is held until the poll ends, pauses included, so a request and its reply are not
    // split by another user of the line. StopPolling is asked before the wait for the turn, not
    // again after it.
    const auto turn = co_await line_.turn();
    pollingPump_ = pump;
    try {
        co_await pollStep(pump);
    } catch (const std::exception& failure) {
        // The next poll starts afresh.
        voice_.errorLogOnce(std::string("agw poll ") + failure.what(),
                            "Pump " + std::to_string(pump) + " AGW poll failed: " + failure.what());
    }
    // Reached after a caught failure as well, so a later line error is not put down to this pump.
    pollingPump_ = 0;
}

// Loads the pump's stored state, reads and settles its status, picks an event, and downloads
// prices before that event is handled. Settling comes before the choice because the file can turn
// an Idle answer into a finished delivery.
forecourt::pacing::Task<> AgwSpdLoop::pollStep(int pump)
{
    auto& state = context_.pumps[pump];
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    const std::string attendant = stored.read(k::Attendant);
    state.PumpTileText = attendant.empty() ? "Pump " + std::to_string(pump) : attendant;
    state.PumpIdleToDisp = stored.read(k::IdleToDisp);
    // For a multi-hose pump onCall stores HoseRaised but not Hose, so this stays 0 and the hoses
    // are scanned at each poll until onDisp records the delivering hose. From then on only that
    // hose is asked.
    state.PumpHose = stored.read(k::Hose, 0);
    // A disabled pump is not addressed, not counted as failing, and shown as disabled.
    if (stored.read(k::Disabled)) {
        co_await forecourt::driverkit::keepInPumpFile(context_.pacer, pump, stored, k::Status,
                                                      std::string(stateWord(S::Disabled)));
        voice_.show(pump, S::Disabled);
        co_return;
    }
    // Comes before the status request, so a clear still owed from an earlier sale is dealt with
    // before this poll judges the pump's state.
    if (stored.read(k::HoseToClear) > 0)
        co_await clearPendingHose(pump);

    const Status status = co_await settleStatus(pump, co_await readPollStatus(pump));
    Event event = Event::None;
    switch (status) {
    case Status::Error: event = Event::Error; break;
    case Status::Idle: event = Event::Idle; break;
    // A call is not answered in the first cycle. The event becomes FirstCycle below, or stays None
    // while a delivery is outstanding.
    case Status::Call: event = context_.firstPollCycle() ? Event::None : Event::Call; break;
    case Status::Disp: event = Event::Disp; break;
    case Status::Money: event = Event::Money; break;
    case Status::Alone: event = Event::Alone; break;
    case Status::Sale: break;
    }
    // A failed read changes neither the tile nor the stored status here. onError does that once
    // enough polls have failed, so one lost reply does not show the pump as broken.
    if (status != Status::Error) {
        voice_.show(pump, stateOf(status));
        // The file is read afresh because the scan and settleStatus may have written to it since
        // `stored` was taken.
        co_await forecourt::driverkit::keepInPumpFile(context_.pacer, pump, domain::pumpfile::PumpFile(pump).contents(),
                                                      k::Status, std::string(statusWord(status)));
    }
    // While a delivery is outstanding no prices are downloaded, and the first-cycle step does not
    // displace the event that leads to its sale.
    if (!state.PumpIdleToDisp) {
        // Replaces whichever event was chosen, Error and Alone included, so the price check below
        // tests FirstCycle instead.
        if (context_.firstPollCycle())
            event = Event::FirstCycle;
        if (event != Event::Alone && event != Event::Error && state.PumpPriceChange)
            co_await downloadPrices(pump);
    }

    switch (event) {
    case Event::None: break;
    case Event::Error: co_await onError(pump); break;
    case Event::Idle: co_await onIdle(pump); break;
    case Event::Call: co_await onCall(pump); break;
    case Event::Disp: co_await onDisp(pump); break;
    case Event::FirstCycle: co_await onFirstCycle(pump); break;
    case Event::Money: co_await onMoney(pump); break;
    // Leaves a download pending, so prices go out once the pump answers again with no delivery
    // outstanding.
    case Event::Alone: state.PumpPriceChange = true; break;
    }
}

// Asks hose 1 of a single-hose pump, the known hose of a multi-hose pump, or scans when no hose is
// known. A stand-alone answer is carried in its own flag because later hoses of a scan overwrite
// the status.
forecourt::pacing::Task<Status> AgwSpdLoop::readPollStatus(int pump)
{
    auto& state = context_.pumps[pump];
    bool alone = false;
    Status status = Status::Error;
    if (singleHose(pump)) {
        status = co_await ReadHoseStatus(pump, FirstHose);
        statusTrace(pump, "Status SPD - " + std::string(statusWord(status)));
        alone = status == Status::Alone;
    } else if (state.PumpHose > 0) {
        status = co_await ReadHoseStatus(pump, state.PumpHose);
        statusTrace(pump, "Hose Used : " + std::to_string(state.PumpHose) + " " + std::string(statusWord(status)));
        alone = status == Status::Alone;
    } else {
        status = co_await scanHoses(pump, alone);
    }
    if (alone) {
        voice_.saleLog(pump, " Pump on Stand-Alone ", 0, 0, 0);
        // Outweighs what the scan ended on: hose 1 Alone and hoses 2 to 4 Idle gives Alone.
        status = Status::Alone;
    }
    co_return status;
}

forecourt::pacing::Task<Status> AgwSpdLoop::scanHoses(int pump, bool& alone)
{
    auto& state = context_.pumps[pump];
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    // Stays Error when every hose is disabled, so such a pump counts as failing although nothing
    // was asked.
    Status status = Status::Error;
    int reads = 0;
    // The first hose in use ends the scan; otherwise the state is that of the last hose asked.
    for (int hose = FirstHose; hose <= LastHose && state.PumpHose == 0; ++hose) {
        if (stored.read(k::DisableHose(hose)))
            continue;
        status = co_await ReadHoseStatus(pump, hose);
        // Only hoses actually asked are counted: with hose 1 disabled, hoses 2 and 3 are the two
        // reads. With all four enabled, Alone at hose 3 followed by Idle at hose 4 gives Idle.
        alone = alone || (++reads <= agwAloneReads && status == Status::Alone);
        statusTrace(pump, "Status Hose " + std::to_string(hose) + " " + std::string(statusWord(status)));
        if (holdsHose(status)) {
            state.PumpHose = hose;
            // Has to be stored before the scan returns, since settleStatus reads HoseRaised from
            // the file and needs it to accept Money from a multi-hose pump.
            co_await forecourt::driverkit::keepInPumpFile(context_.pacer, pump, stored, k::HoseRaised, hose);
        }
    }
    co_return status;
}

// What the file says turns some states into others: a finished delivery whose sale was never
// read is Money, and an idle pump with nothing outstanding is no longer delivering.
forecourt::pacing::Task<Status> AgwSpdLoop::settleStatus(int pump, Status status)
{
    auto& state = context_.pumps[pump];
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    // A missing SaleOK counts as no unread sale, while a missing IdleToDisp counts as a delivery
    // under way. An idle pump with neither key therefore gets IdleToDisp written as false below.
    const bool saleOK = stored.read(k::SaleOK, true);
    const bool idleToDisp = stored.read(k::IdleToDisp, true);
    if (status == Status::Money && !saleOK && (singleHose(pump) || stored.read(k::HoseRaised) > 0)) {
        state.PumpIdleToDisp = true;
        co_await forecourt::driverkit::keepInPumpFile(context_.pacer, pump, stored, k::IdleToDisp, true);
    }
    // Catches a delivery that ended between polls. handleCall stored SaleOK false, onDisp stored
    // Hose 2 and IdleToDisp true, and the pump now says Idle: the result is Money, so the sale is
    // still fetched. If IdleToDisp is false, no delivery was seen and the pump stays Idle.
    if (status == Status::Idle && !saleOK && idleToDisp && state.PumpHose > 0 && stored.read(k::Hose) > 0) {
        state.PumpIdleToDisp = true;
        co_return Status::Money;
    }
    if (status == Status::Idle && saleOK && idleToDisp) {
        state.PumpIdleToDisp = false;
        co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                     domain::pumpfile::PumpFileChanges().set(k::IdleToDisp, false));
    }
    co_return status;
}

forecourt::pacing::Task<bool> AgwSpdLoop::sendPrices(int pump)
{
    if (singleHose(pump))
        co_return co_await SendHosePrice(pump, FirstHose);
    co_return co_await SendHosePrices(pump);
}

forecourt::pacing::Task<> AgwSpdLoop::downloadPrices(int pump)
{
    auto& state = context_.pumps[pump];
    voice_.show(pump, S::Price);
    // A price that could not go keeps the download pending, every hose's price with it.
    const bool first = co_await sendPrices(pump);
    co_await line_.pause(betweenPriceDownloads(dispenserOf(state.PumpHoseCount)));
    // Sent even if the first round failed. Both rounds must succeed to end the download; otherwise
    // PumpPriceChange stays set and a later poll repeats the pair.
    const bool second = co_await sendPrices(pump);
    if (first && second)
        state.PumpPriceChange = false;
    co_await line_.pause(wait::AfterPriceDownloads);
    line_.drain();
}

forecourt::pacing::Task<> AgwSpdLoop::onError(int pump)
{
    auto& state = context_.pumps[pump];
    if (countFailedPoll(state.PumpErrorCount, AgwErrorLimits) != forecourt::driverkit::ErrorStep::GaveUp)
        co_return;
    // The pump may have lost its prices while it was away.
    state.PumpPriceChange = true;
    voice_.errorLog("Pump " + std::to_string(pump) + " Set to Standalone or Damaged");
    voice_.show(pump, S::Error);
    co_await forecourt::driverkit::writePumpFile(
        context_.pacer, pump, domain::pumpfile::PumpFileChanges().set(k::Status, std::string(stateWord(S::Error))));
}

void AgwSpdLoop::clearAccountLine(int pump)
{
    auto& state = context_.pumps[pump];
    if (!state.PumpAccountOK)
        return;
    try {
        if (context_.links.ShowAccountCredit)
            context_.links.ShowAccountCredit(pump, "", "", "", false);
    } catch (...) {
        // The account line is a display only.
    }
    // Cleared even when the display is not linked or throws, so the account line is blanked once
    // and not again at each poll.
    state.PumpAccountOK = false;
}

forecourt::pacing::Task<> AgwSpdLoop::onIdle(int pump)
{
    auto& state = context_.pumps[pump];
    // While a delivery is outstanding, the hose and the file's entries are kept, because they say
    // where the unread sale is.
    if (!state.PumpIdleToDisp) {
        // Shared by both loops and also held during sale handling, so the hose is not reset under
        // a sale being processed. The file is read inside the lock for the same reason, and the
        // lock ends with this block.
        const auto section = co_await shared_.AgwLock.turn();
        state.PumpHose = 0;
        state.SaleStepDone[1] = false;
        const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
        if (stored.read(k::Hose) != 0 || stored.read(k::HoseRaised) != 0)
            co_await forecourt::driverkit::writePumpFile(
                context_.pacer, pump, domain::pumpfile::PumpFileChanges().set(k::Hose, 0).set(k::HoseRaised, 0));
    }
    clearAccountLine(pump);
    countAnswer(state.PumpErrorCount, AgwErrorLimits);
}

forecourt::pacing::Task<> AgwSpdLoop::onCall(int pump)
{
    auto& state = context_.pumps[pump];
    countAnswer(state.PumpErrorCount, AgwErrorLimits);
    voice_.sound(devices::DoCall);
    co_await line_.pause(wait::AfterCallSound);
    if (singleHose(pump)) {
        state.PumpHose = FirstHose;
        co_await handleCall(pump, FirstHose);
        co_return;
    }
    voice_.sound(devices::DoCall);
    co_await line_.pause(wait::AfterCallSound);
    if (state.PumpHose > 0) {
        co_await handleCall(pump, state.PumpHose);
        // Uses fresh contents because handleCall may have written to the file in the meantime.
        co_await forecourt::driverkit::keepInPumpFile(context_.pacer, pump, domain::pumpfile::PumpFile(pump).contents(),
                                                      k::HoseRaised, state.PumpHose);
    }
}

forecourt::pacing::Task<> AgwSpdLoop::onDisp(int pump)
{
    auto& state = context_.pumps[pump];
    countAnswer(state.PumpErrorCount, AgwErrorLimits);
    clearAccountLine(pump);
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    // SaleOK is false after handleCall has authorised a hose, so a delivery without that mark is
    // not recorded. Storing IdleToDisp is what later lets settleStatus turn Idle into Money.
    if (!stored.read(k::SaleOK, true) && state.PumpHose > 0) {
        // Every poll of a delivery restates these; only a change is written.
        if (stored.read(k::Hose) != state.PumpHose || !stored.read(k::IdleToDisp))
            co_await forecourt::driverkit::writePumpFile(
                context_.pacer, pump,
                domain::pumpfile::PumpFileChanges().set(k::Hose, state.PumpHose).set(k::IdleToDisp, true));
        state.PumpIdleToDisp = true;
        voice_.show(pump, S::Disp, state.PumpTileText);
    }
}

forecourt::pacing::Task<> AgwSpdLoop::onFirstCycle(int pump)
{
    auto& state = context_.pumps[pump];
    countAnswer(state.PumpErrorCount, AgwErrorLimits);
    co_await line_.pause(wait::BeforeFirstCyclePrices);
    // One successful round is enough here, unlike downloadPrices. After a failure the flag keeps
    // its value, so a download already pending stays pending.
    if (co_await sendPrices(pump))
        state.PumpPriceChange = false;
}

// A preset waiting for a pump without tag reading goes out at its call, and authorises it.
forecourt::pacing::Task<bool> AgwSpdLoop::presetAtCall(int pump)
{
    auto& state = context_.pumps[pump];
    // False means either that no preset applies or, from SendPreset, that it could not go. In both
    // cases handleCall is left with the call rules alone to permit the delivery.
    if (state.PumpTagEnable || !state.PumpPresetPending)
        co_return false;
    co_await forecourt::driverkit::writePumpFile(
        context_.pacer, pump, domain::pumpfile::PumpFileChanges().set(k::Attendant, "").set(k::TagNumber, ""));
    co_return co_await SendPreset(pump);
}

forecourt::pacing::Task<> AgwSpdLoop::handleCall(int pump, int hose)
{
    auto& state = context_.pumps[pump];
    if (singleHose(pump))
        co_await forecourt::driverkit::keepInPumpFile(context_.pacer, pump, domain::pumpfile::PumpFile(pump).contents(),
                                                      k::Hose, FirstHose);
    // A delivery still outstanding must be settled first, so the call is not authorised again. A
    // single-hose pump has its Hose stored by then.
    if (domain::pumpfile::PumpFile(pump).read(k::IdleToDisp))
        co_return;
    try {
        const forecourt::driverkit::CallSettings settings = forecourt::driverkit::readCallSettings();
        co_await callRules_.forgetPreviousAccount(pump);
        voice_.sound(devices::DoCall);
        const bool preset = co_await presetAtCall(pump);
        // The pump reads the tag itself when its tag type says so; a multi-hose pump goes by the
        // till's [Tagging] Type.
        const bool ownTag = singleHose(pump)
                                ? state.PumpTagType == AgwTagType
                                : core::tillSettingsFile().read(settings::qempos::Tagging::Type) == AgwTagType;
        forecourt::driverkit::OwnTagReader reader;
        if (ownTag)
            reader = forecourt::driverkit::OwnTagReader{state.PumpTagType, std::bind_front(&AgwSpdLoop::ReadTag, this)};
        // callRules_ serves every pump of the loop, so the reader is set at each call. The empty
        // one matters too: it replaces a reader left by a pump that reads its own tags.
        callRules_.setOwnTagReader(std::move(reader));
        // The preset has already been sent, so the pump has its limit before it is authorised.
        // mayAuthorise stands first and therefore runs even when the preset alone would permit the
        // delivery.
        const bool authorise = co_await callRules_.mayAuthorise(pump, settings, {}) || preset;
        // Authorised once, while the stack has room.
        if (authorise && callRules_.stackHasRoom(pump)) {
            // SaleOK becomes false only after the authorise call returns. If that call throws, the
            // file does not claim a sale that was never started.
            co_await AuthoriseHose(pump, hose);
            co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                         domain::pumpfile::PumpFileChanges().set(k::SaleOK, false));
        }
    } catch (const std::exception& failure) {
        voice_.errorLogOnce(std::string("agw call ") + failure.what(),
                            "Pump " + std::to_string(pump) + " AGW call not handled: " + failure.what());
    }
}

}  // namespace qem::till::drivers::agw
