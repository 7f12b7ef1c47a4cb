// Loop A's poll: the pump's model, its status with the loop's retries, and the handling the
// status asks for.

#include "till/drivers/tokheim/driver/tokaprot.h"

#include "till/core/tillsettingsfile.h"
#include "till/drivers/tokheim/looptiming.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <array>
#include <functional>

namespace qem::till::drivers::tokheim {

namespace {

namespace k = domain::pumpfile::pumpkeys;
namespace wa = wait::loopA;
using S = forecourt::DispenserState;

// Carries one loop A pump one step further per poll: its model is made known, its status asked,
// one handling chosen and then run. The pump file is read afresh at the start of a step and
// replaces the delivery flag and lifted hose held in memory, so the cycle resumes from what the
// file says. The status alone does not decide: a pending reset, a due price and an uncollected
// delivery override it, the later of these winning. The handlers leave flags in the file and in
// the shared pump state, and those flags steer the next poll.
constexpr const char* tokVarianceText = "VTote Init";

// A status whose word has no matching dispenser state is shown as Error, so the tile and the
// stored status always get a valid state.
forecourt::DispenserState tokShownState(Status status)
{
    return forecourt::stateOfWord(statusWord(status)).value_or(S::Error);
}

// A type without a layout, such as one not yet asked, counts as not multi-hose.
bool tokIsMpdType(int type)
{
    const auto layout = dispenserLayout(type);
    return layout && layout->mpd;
}

}  // namespace

// The helpers are built on voice_, which must therefore stay declared before them in the class:
// members are initialised in declaration order. The limits 30 and 101 are used by countFailedPoll,
// whose steps onError acts on.
TFrmTokA::TFrmTokA(forecourt::driverkit::DriverContext& context, TokheimShared& shared)
    : context_(context),
      shared_(shared),
      voice_(context),
      callRules_(context, voice_),
      totes_(context, voice_),
      line_(context, voice_, Loop::A),
      errors_{.warnAt = 30, .giveUpAt = 101, .afterGiveUp = 0, .afterAnswer = 0}
{
    // The callback holds this, so the driver must stay at one address for as long as callRules_
    // may call it.
    callRules_.setOwnTagReader({"Tokheim", [this](int pump) {
                                    return line_.askTag(pump, wa::BeforeTagRequest, wa::AfterTagRequest);
                                }});
    // Pumps are numbered from 1. A configured count above LastPump is cut to it, so the loop stays
    // within the pumps the driver knows.
    for (int pump = 1; pump <= std::min(context.settings.PumpCount, LastPump); ++pump)
        context.pumps[pump].PumpAuthorised = false;
}

void TFrmTokA::show(int pump, forecourt::DispenserState state, const std::string& text)
{
    voice_.show(pump, state, text);
}

void TFrmTokA::showVariance(int pump)
{
    show(pump, S::Var, tokVarianceText);
}

forecourt::pacing::Task<> TFrmTokA::writeFile(int pump, domain::pumpfile::PumpFileChanges changes)
{
    co_await forecourt::driverkit::writePumpFile(context_.pacer, pump, std::move(changes));
}

// The step is handed to the line as a callback bound to this object, so the driver must outlive
// the returned task.
forecourt::pacing::Task<> TFrmTokA::Poll(int pump)
{
    return line_.pollOnTurn(pump, std::bind_front(&TFrmTokA::pollStep, this));
}

// The model is asked only while a price download is due. A type never asked gets up to two
// requests in one poll, because a first failure leaves NoTypeAnswer and falls into the second
// test; a type that already failed gets one. A known type is stored again on each such poll.
forecourt::pacing::Task<bool> TFrmTokA::knowDispenser(int pump, bool disabled)
{
    auto& state = context_.pumps[pump];
    if (!disabled && state.PumpPriceChange) {
        if (state.PumpDispenserType == TypeNotAsked)
            state.PumpDispenserType = co_await line_.askDispenserType(pump, wa::AfterTypeRequest, wa::AfterTypeRequest);
        if (state.PumpDispenserType == NoTypeAnswer)
            state.PumpDispenserType = co_await line_.askDispenserType(pump, wa::AfterTypeRequest, wa::AfterTypeRequest);
        if (state.PumpDispenserType != NoTypeAnswer) {
            co_await writeFile(pump, domain::pumpfile::PumpFileChanges().set(k::PumpType, state.PumpDispenserType));
            co_await line_.line().pause(wa::AfterTypeStored);
        }
    }
    // Without a model there is no layout to read replies by, so the pump shows Error and the poll
    // ends here. As long as PumpPriceChange stays set, the next poll of an enabled pump asks
    // again.
    if (state.PumpDispenserType == NoTypeAnswer) {
        show(pump, S::Error);
        state.PumpStatus = S::Error;
        if (context_.links.ShowPumpErrorCode)
            context_.links.ShowPumpErrorCode(pump, state.PumpErrorCount);
    }
    if (disabled || state.PumpDispenserType == NoTypeAnswer)
        co_return false;
    const auto layout = dispenserLayout(state.PumpDispenserType);
    // The pointer refers to the local layout and is valid for this call only; addressUsable must
    // not keep it. A type without a layout is passed as null and treated as single-hose.
    co_return addressUsable(pump, layout ? &*layout : nullptr);
}

bool TFrmTokA::addressUsable(int pump, const DispenserLayout* layout)
{
    const int protocol = context_.pumps[pump].PumpProtocol;
    // Another pump matters only if it runs the same protocol and is multi-hose, since such a pump
    // occupies a second address. For example, pump 20 is refused with a message naming pump 4 (20
    // - 16) when pump 4 takes both addresses.
    const AddressUse use = addressUse(Loop::A, pump, layout && layout->mpd, [&](int other) {
        const auto& state = context_.pumps[other];
        return state.PumpProtocol == protocol && tokIsMpdType(state.PumpDispenserType);
    });
    if (use == AddressUse::Own)
        return true;
    const std::string number = std::to_string(pump);
    const std::string why =
        use == AddressUse::NoSecondAddress
            ? "Pump " + number + " is a multi-hose dispenser, which loop A drives on pumps 1 to 16 only - not polled"
            : "Pump " + number + " answers at the second address of multi-hose pump " + std::to_string(pump - 16) +
                  " - not polled";
    voice_.errorLogOnce(why, why);
    show(pump, S::Error);
    return false;
}

// Empty means either that no byte has arrived or that the byte stands for no known status.
// ReadStatus retries in both cases.
std::optional<Status> TFrmTokA::lookStatus()
{
    const std::optional<std::uint8_t> byte = line_.statusByte();
    return byte ? loopAStatus(*byte) : std::nullopt;
}

// Asks up to three times, and a fourth time for a pump with an open delivery, stopping at the
// first status understood. An empty result is not an error here; chooseHandling turns it into one.
forecourt::pacing::Task<std::optional<Status>> TFrmTokA::ReadStatus(int pump, bool delivering)
{
    const std::uint8_t address = line_.address(pump);
    line_.sendStatusRequest(address);
    co_await line_.line().pause(wa::StatusFirstLook);
    std::optional<Status> status = lookStatus();
    // The loop variable is the wait after the repeated request, so the second and third looks can
    // have different lengths. The pause before the request is the same for both.
    for (const milliseconds retryLook : {wa::StatusSecondLook, wa::StatusThirdLook}) {
        if (status)
            break;
        co_await line_.line().pause(wa::BeforeStatusRetry);
        line_.sendStatusRequest(address);
        co_await line_.line().pause(retryLook);
        status = lookStatus();
    }
    if (!status && delivering) {
        line_.sendStatusRequest(address);
        co_await line_.line().pause(wa::StatusDeliveringLook);
        status = lookStatus();
    }
    if (context_.settings.DebugTokheim1)
        voice_.pumpMessage(pump, status ? std::string(statusWord(*status)) : "");
    co_return status;
}

// Settles the handling in layers, later ones replacing earlier ones. With status Idle and a price
// due, the result is Price if no delivery is open; with a delivery open it becomes Reset, and then
// Money if a hose is recorded. The order of the tests is therefore part of the rule.
TFrmTokA::Handling TFrmTokA::chooseHandling(int pump, std::optional<Status> status, forecourt::DispenserState& shown)
{
    auto& state = context_.pumps[pump];
    const Status word = status.value_or(Status::Error);
    const bool firstCycle = context_.firstPollCycle();
    shown = tokShownState(word);
    Handling handling = Handling::Nothing;
    switch (word) {
    case Status::Init: handling = Handling::Price; break;
    case Status::Error: handling = Handling::Error; break;
    case Status::Idle: handling = Handling::Idle; break;
    // A lifted nozzle is not served during the first poll cycle; the call waits for a later poll.
    case Status::Call: handling = firstCycle ? Handling::Nothing : Handling::Call; break;
    case Status::Disp: handling = Handling::Delivering; break;
    case Status::Dispens: handling = Handling::EndedByPump; break;
    case Status::Sale: break;
    }
    // In the first cycle neither a reset nor a due price is acted on here, though a pump reporting
    // Init still gets its price.
    if (!firstCycle) {
        if (state.PumpResetFlag)
            handling = Handling::Reset;
        if (state.PumpPriceChange) {
            handling = Handling::Reset;
            // A new price must not go to a pump whose delivery is still uncollected, so Price is
            // chosen only when PumpIdleToDisp is false.
            if (!state.PumpIdleToDisp) {
                handling = Handling::Price;
                shown = S::Price;
            }
        }
    }
    if (word != Status::Error)
        countAnswer(state.PumpErrorCount, errors_);
    if (state.PumpResetFlag || state.PumpVariance) {
        showVariance(pump);
        if (word == Status::Error && context_.links.ShowPumpErrorCode)
            context_.links.ShowPumpErrorCode(pump, state.PumpErrorCount);
    }
    // Back at Idle with a hose lifted and the delivery not collected: the delivery has ended.
    if (word == Status::Idle && state.PumpIdleToDisp && state.PumpCallHose > 0) {
        // Being last, this wins over a pending reset or price and also applies in the first cycle,
        // so a delivery left open by a restart is still collected.
        handling = Handling::Money;
        shown = S::Money;
        state.PumpStatus = S::Money;
        show(pump, S::Money, "Before");
    }
    return handling;
}

forecourt::pacing::Task<> TFrmTokA::pollStep(int pump)
{
    auto& state = context_.pumps[pump];
    // One snapshot serves the whole step. Changes written to the file after this point are seen by
    // the next poll, unless a handler opens the file itself.
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    state.PumpDisabled = stored.read(k::Disabled);
    const bool polled = co_await knowDispenser(pump, state.PumpDisabled);
    if (!polled)
        co_return;

    // Must be set before ReadStatus and chooseHandling: the first uses the flag for its extra
    // request, the second uses flag and hose to recognise an ended delivery.
    state.PumpIdleToDisp = stored.read(k::IdleToDisp);
    state.PumpCallHose = stored.read(k::Hose, 0);
    const std::string attendant = stored.read(k::Attendant);
    state.PumpTileText = attendant.empty() ? "Pump " + std::to_string(pump) : attendant;
    const bool debtor = stored.read(k::Debtor);
    co_await line_.line().pause(wa::AfterPumpFileRead);

    const std::optional<Status> status = co_await ReadStatus(pump, state.PumpIdleToDisp);
    forecourt::DispenserState shown = S::Error;
    const Handling handling = chooseHandling(pump, status, shown);
    // Stored before the handling runs, so the file already holds the new status word while a long
    // handling such as a sale collection is under way.
    co_await forecourt::driverkit::keepInPumpFile(context_.pacer, pump, stored, k::Status,
                                                  std::string(stateWord(shown)));

    const std::optional<DispenserLayout> layout = line_.layout(pump);
    switch (handling) {
    case Handling::Nothing: countAnswer(state.PumpErrorCount, errors_); break;
    case Handling::Reset:
        if (layout)
            co_await onReset(pump, *layout);
        break;
    case Handling::Price:
        line_.purge();
        state.PumpErrorCount = 1;
        state.PumpStatus = S::Price;
        if (layout)
            co_await onPrice(pump, *layout);
        break;
    case Handling::Error: co_await onError(pump); break;
    case Handling::Idle: co_await onIdle(pump, debtor); break;
    case Handling::Call:
        countAnswer(state.PumpErrorCount, errors_);
        // A call that arrives while a delivery is still open is counted as an answer but not
        // handled, so no second authorisation starts on top of the uncollected one.
        if (!state.PumpIdleToDisp) {
            state.PumpStatus = S::Call;
            show(pump, S::Call);
            co_await HandleCall(pump);
        }
        break;
    case Handling::Delivering: co_await onDelivering(pump); break;
    case Handling::EndedByPump: co_await onEndedByPump(pump); break;
    case Handling::Money:
        countAnswer(state.PumpErrorCount, errors_);
        if (layout)
            co_await CollectSale(pump, *layout);
        break;
    }
}

// Compares the totaliser with what the till holds before the pump returns to normal use. A reading
// is requested only when none is pending, and a pending one is tested straight away. The reset and
// variance flags fall only when the test finds the totals equal.
forecourt::pacing::Task<> TFrmTokA::onReset(int pump, const DispenserLayout& layout)
{
    auto& state = context_.pumps[pump];
    countAnswer(state.PumpErrorCount, errors_);
    if (!state.PumpIdleToDisp)
        showVariance(pump);
    else
        show(pump, S::Disp, state.PumpTileText);
    if (state.PumpResetFlag && !state.PumpTotesPending) {
        line_.purge();
        line_.sendTotalsRequest(pump);
        co_await line_.line().pause(wa::AfterTotalsRequest);
        co_await line_.line().pause(wa::AfterInitTotalsRequest);
        co_await line_.line().pause(layout.mpd || layout.priceDigits == 6 ? wa::InitTotalsMpd : wa::InitTotalsSingle);
        // Hose 1 is enough for both kinds of pump: an initial reading of a multi-hose pump stores
        // all its hoses whatever number is passed.
        co_await readRunningTotals(pump, layout, 1, TotesKind::Init);
    }
    if (state.PumpTotesPending) {
        const forecourt::driverkit::ToteMatch match =
            layout.mpd ? totes_.TestInitTotesMpd(pump) : totes_.TestInitTotes(pump);
        if (match == forecourt::driverkit::ToteMatch::Equal) {
            state.PumpResetFlag = false;
            state.PumpVariance = false;
            // The initial reading is used up: a call right after must take its own.
            state.PumpTotesPending = false;
        }
    }
}

// The due flag is cleared only after sendPrice reports success, so a price that could not go stays
// due for a later poll.
forecourt::pacing::Task<> TFrmTokA::onPrice(int pump, const DispenserLayout& layout)
{
    const bool sent = co_await sendPrice(pump, layout, 1);
    if (!sent)
        co_return;
    show(pump, S::Price);
    context_.pumps[pump].PumpPriceChange = false;
}

forecourt::pacing::Task<> TFrmTokA::onError(int pump)
{
    auto& state = context_.pumps[pump];
    // The count is passed on before countFailedPoll runs, so it does not yet include this failed
    // poll.
    if (context_.links.ShowPumpErrorCode)
        context_.links.ShowPumpErrorCode(pump, state.PumpErrorCount);
    switch (countFailedPoll(state.PumpErrorCount, errors_)) {
    case forecourt::driverkit::ErrorStep::Counted: break;
    case forecourt::driverkit::ErrorStep::Warned:
        show(pump, S::Error);
        voice_.errorLog("Pump " + std::to_string(pump) + " Small Error!  Set to Standalone or Damaged ");
        break;
    case forecourt::driverkit::ErrorStep::GaveUp:
        // Asked its model again at the next price download, which it is due.
        state.PumpPriceChange = true;
        show(pump, S::Error);
        state.PumpStatus = S::Error;
        // This stops normal polling, because knowDispenser ends the poll for such a pump.
        // PumpPriceChange, set above, is what lets the model be asked again; without it the pump
        // would stay in Error. The reset flag below then has the totaliser checked once the pump
        // is back.
        state.PumpDispenserType = NoTypeAnswer;
        co_await writeFile(pump, domain::pumpfile::PumpFileChanges().set(k::PumpType, NoTypeAnswer));
        co_await line_.line().pause(wa::AfterPumpSetBack);
        state.PumpResetFlag = true;
        voice_.errorLog("Pump " + std::to_string(pump) + " Set to Standalone or Damaged ");
        break;
    }
}

forecourt::pacing::Task<> TFrmTokA::onIdle(int pump, bool debtor)
{
    auto& state = context_.pumps[pump];
    countAnswer(state.PumpErrorCount, errors_);
    {
        // Held to the end of the block, across the file write, so idle handling under this shared
        // lock cannot interleave with another holder.
        const auto section = co_await shared_.TokheimLock.turn();
        if (!state.PumpIdleToDisp) {
            // Written only when the call left something behind, so an idle pump costs no write.
            const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
            constexpr std::array callKeys{k::TagNumber, k::Driver,   k::DriverNum, k::AccNum,   k::AccName,
                                          k::VechNum,   k::FleetNum, k::OrderNum,  k::OdoMeter, k::Attendant};
            // Nothing is written unless some key still holds a value, but then all keys are
            // cleared in one write, so no half-cleared call stays in the file.
            bool left = stored.read(k::Hose, 0) != 0 || stored.read(k::Debtor);
            domain::pumpfile::PumpFileChanges changes;
            changes.set(k::Hose, 0).set(k::Debtor, false);
            for (const auto& key : callKeys) {
                left = left || !stored.read(key).empty();
                changes.set(key, "");
            }
            if (left)
                co_await writeFile(pump, std::move(changes));
            state.PumpStatus = S::Idle;
            // A pump in variance keeps the text set by showVariance instead of being painted idle.
            if (!state.PumpVariance)
                show(pump, S::Idle);
            state.PumpTotesPending = false;
            state.PumpToteState = 0;
            state.PumpSaleTotesOK = false;
            state.PumpTagNumber.clear();
            state.PumpCallHose = 0;
            // The argument comes from the snapshot taken before the keys were cleared above. The
            // next poll reads Debtor as false, so the reset is not repeated.
            if (debtor) {
                context_.sales.ResetPumpAfterSale(pump, "Execute Commands Status 3");
                voice_.saleLogText("Reset In Idle Debtor Tag Datail");
            }
        } else {
            // Reached when a delivery is marked open but no hose is recorded; with a hose,
            // chooseHandling would have picked Money.
            state.PumpStatus = S::Disp;
            show(pump, S::Disp, state.PumpTileText);
        }
        if (state.PumpAccountOK) {
            if (context_.links.ShowAccountCredit)
                context_.links.ShowAccountCredit(pump, "", "", "", false);
            state.PumpAccountOK = false;
        }
        if (context_.settings.DepoTagging)
            state.TagRequirement.fill(false);
    }
}

forecourt::pacing::Task<> TFrmTokA::onDelivering(int pump)
{
    auto& state = context_.pumps[pump];
    countAnswer(state.PumpErrorCount, errors_);
    state.PumpStatus = S::Disp;
    show(pump, S::Disp, state.PumpTileText);
    // Marks the delivery open in the file, which the next poll reads; that mark later turns Idle
    // into Money. The hose is read from the file again, and a delivery without a recorded hose is
    // not marked.
    if (!state.PumpIdleToDisp && domain::pumpfile::PumpFile(pump).read(k::Hose, 0) > 0)
        co_await writeFile(pump, domain::pumpfile::PumpFileChanges().set(k::IdleToDisp, true));
    if (state.PumpAccountOK) {
        if (context_.links.ShowAccountCredit)
            context_.links.ShowAccountCredit(pump, "", "", "", false);
        state.PumpAccountOK = false;
    }
}

// Here the delivery is marked open whether or not a hose is recorded, together with ForceSale.
// Collection itself waits for a later poll that finds the pump Idle.
forecourt::pacing::Task<> TFrmTokA::onEndedByPump(int pump)
{
    auto& state = context_.pumps[pump];
    countAnswer(state.PumpErrorCount, errors_);
    state.PumpStatus = S::Disp;
    show(pump, S::Disp);
    co_await writeFile(pump, domain::pumpfile::PumpFileChanges().set(k::IdleToDisp, true).set(k::ForceSale, true));
    co_await line_.line().pause(wa::AfterDeliveryEndedByPump);
}

}  // namespace qem::till::drivers::tokheim
