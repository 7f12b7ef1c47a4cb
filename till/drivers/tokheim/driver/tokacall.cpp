// Loop A at a lifted nozzle: whether the pump may deliver, the lifted hose, the call reading of
// its totaliser and its test, and the authorisation with the price and limits; also the price
// downloads.

#include "till/drivers/tokheim/driver/tokaprot.h"

#include "till/core/tillsettingsfile.h"
#include "till/drivers/tokheim/authorise.h"
#include "till/drivers/tokheim/looptiming.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <exception>

namespace qem::till::drivers::tokheim {

namespace {

namespace k = domain::pumpfile::pumpkeys;
namespace wa = wait::loopA;
using S = forecourt::DispenserState;

constexpr int tokPriceRounds = 3;
constexpr int tokRepeatingType = 156;  // with 149: each round sends its price twice
constexpr int tokRepeatingType6 = 149;

// Hoses count from 1, so 0 stands for a hose that is not known yet.
bool tokHoseKnown(int hose) { return hose >= 1 && hose <= MaxHoses; }

}  // namespace

// The limit goes by hose when MaxDelGradesEnabled is set; otherwise one limit holds for the whole
// pump.
double TFrmTokA::deliveryLimit(int pump, int hose)
{
    return context_.settings.MaxDelGradesEnabled ? line_.hoseMaxDel(pump, hose) : line_.pumpMaxDel(pump);
}

// Keeps the three preset values in step: price in 1, volume in 3 and their product, the money
// limit, in 4. A limit of 80 litres at 12.34 gives 987.20.
void TFrmTokA::setLimits(int pump, double volumeLimit, text::Currency price)
{
    auto& preset = context_.pumps[pump].PumpPreset;
    preset[1] = price.toDouble();
    preset[3] = volumeLimit;
    preset[4] = preset[3] * preset[1];
}

// Decides first whether the pump may deliver, then finds the hose, reads its totaliser and
// authorises only if that reading matches. The reading is taken even when the answer is no. A call
// can span several polls: the hose and a pending reading stay in the pump's state, so a later poll
// continues from there.
forecourt::pacing::Task<> TFrmTokA::HandleCall(int pump)
{
    auto& state = context_.pumps[pump];
    try {
        state.PumpAttendant.clear();
        const forecourt::driverkit::CallSettings settings = forecourt::driverkit::readCallSettings();
        const bool depoTagging = core::tillSettingsFile().read(settings::qempos::Depo::Tagging);
        voice_.sound(devices::DoCall);

        // Only a preset that waits without tags or automatic authorisation keeps its own volume.
        // In any other case the normal limit replaces it, so a preset of 30 litres stays 30 here
        // but becomes 80 under AutoAuth if 80 is the limit.
        const bool presetOnly = state.PumpPresetPending && !state.PumpTagEnable && !settings.AutoAuth;
        const double limit = deliveryLimit(pump, 1);
        if (!presetOnly)
            state.PumpPreset[3] = limit;
        bool authorise = co_await callRules_.mayAuthorise(pump, settings, wa::BeforeOtherTagRead);
        // A manual authorisation is used up here, so it serves one call only. It counts only with
        // depot tagging on and tags off for this pump.
        if (!authorise && !state.PumpTagEnable && depoTagging && state.PumpManualAuth) {
            authorise = true;
            state.PumpManualAuth = false;
        }
        // A waiting preset is itself the permission to deliver, whatever the rules answered,
        // unless the pump works with tags.
        if (!state.PumpTagEnable && state.PumpPresetPending)
            authorise = true;
        if (context_.settings.DebugTokheim4 && !state.PumpTagNumber.empty())
            voice_.pumpMessage(pump, "Tag Nu : " + lastFourDigits(state.PumpTagNumber));

        const std::optional<DispenserLayout> layout = line_.layout(pump);
        if (!layout)
            co_return;
        int hose = 1;
        if (layout->mpd) {
            hose = state.PumpCallHose;
            const std::optional<std::uint8_t> second = line_.second(pump);
            // The pump is asked only while the hose is unknown, because the answer is kept in
            // PumpCallHose for later polls of the same call. An answer of 0 is given one second
            // try within this poll.
            if (!tokHoseKnown(hose) && second) {
                hose = co_await line_.askHose(*second, wa::AfterHoseRequest);
                if (hose == 0)
                    hose = co_await line_.askHose(*second, wa::AfterHoseRequest);
                state.PumpCallHose = hose;
                if (tokHoseKnown(hose))
                    co_await writeFile(pump, domain::pumpfile::PumpFileChanges().set(k::Hose, hose));
            }
            if (context_.config.DebugSaleInfo)
                voice_.pumpHoseLog(pump, hose, " Hose Raised");
        } else {
            state.PumpCallHose = 1;
        }
        // Without a hose there is neither a totaliser to compare nor a price to send, so the call
        // waits for a later poll.
        if (!tokHoseKnown(hose))
            co_return;

        co_await line_.line().pause(wa::BeforeCallTotals);
        // A reading left pending by an earlier poll is tested as it stands and not requested
        // again. If the new reading does not arrive, nothing is pending and the test is skipped.
        if (!state.PumpTotesPending)
            co_await callTotals(pump, *layout, hose);
        if (state.PumpTotesPending) {
            const forecourt::driverkit::ToteMatch match = co_await totes_.TestCallTotes(pump, hose);
            // All three must hold: the totaliser equals the one the till remembers, the call is
            // allowed, and the pump's stack has room for another sale.
            if (match == forecourt::driverkit::ToteMatch::Equal && authorise && callRules_.stackHasRoom(pump))
                co_await this->authorise(pump, *layout, hose);
        }
        if (state.PumpVariance)
            showVariance(pump);
    } catch (const std::exception&) {
        voice_.errorLog("Pump " + std::to_string(pump) + " call not handled");
    }
}

// Asks for the totals and waits for a reply of the length the layout expects. PumpToteState
// records whether it came: 1 for arrived, 0 for not.
forecourt::pacing::Task<bool> TFrmTokA::callTotals(int pump, const DispenserLayout& layout, int hose)
{
    auto& state = context_.pumps[pump];
    // Reply bytes are only counted while waiting, so leftovers from an earlier answer would be
    // taken for part of this one.
    line_.purge();
    line_.sendTotalsRequest(pump);
    co_await line_.line().pause(wa::AfterTotalsRequest);
    co_await line_.line().pause(wa::AfterCallTotalsRequest);
    const bool arrived = co_await line_.line().waitForBytes(
        layout.totalsReplyBytes, layout.mpd ? wa::CallTotalsPassesMpd : wa::CallTotalsPassesSingle,
        {wait::BeforeCounting, wait::PerCountingPass, wait::AfterCounting});
    state.PumpToteState = arrived ? 1 : 0;
    if (!arrived)
        co_return false;
    co_return co_await readRunningTotals(pump, layout, hose, TotesKind::Call);
}

forecourt::pacing::Task<> TFrmTokA::authorise(int pump, const DispenserLayout& layout, int hose)
{
    if (layout.mpd)
        co_await authoriseMpd(pump, layout, hose);
    else
        co_await authoriseSingle(pump, layout);
}

// Runs only after an authorisation was sent. IdleToDisp marks the delivery as open in the pump
// file, in the same write as the hose, so the one is not stored without the other. The tag is
// cleared so that it cannot count for the next call.
forecourt::pacing::Task<> TFrmTokA::markCallHose(int pump, int hose)
{
    auto& state = context_.pumps[pump];
    state.PumpTagNumber.clear();
    state.PumpCallHose = hose;
    co_await writeFile(pump, domain::pumpfile::PumpFileChanges().set(k::Hose, hose).set(k::IdleToDisp, true));
    co_await line_.line().pause(wa::BeforeRepeatedHoseWrites);
}

forecourt::pacing::Task<> TFrmTokA::authoriseMpd(int pump, const DispenserLayout& layout, int hose)
{
    auto& state = context_.pumps[pump];
    const std::optional<text::Currency> price = line_.hosePrice(1, pump, hose);
    // A hose without a price is refused before anything is purged or sent, and a waiting preset
    // stays as it was.
    if (!price) {
        line_.refused(pump, "not authorised", Reject::NoPrice);
        co_return;
    }
    const bool preset = state.PumpPresetPending;
    // A pre-paid amount was worked out at one price: another hose's price would deliver other litres.
    if (preset && text::Currency::fromDouble(state.PumpPreset[1]) != *price)
        co_return;
    // The price comparison above has to come first, because setLimits overwrites PumpPreset[1],
    // the price the preset was worked out at.
    setLimits(pump, line_.hoseMaxDel(pump, hose), *price);
    if (!preset)
        co_await line_.line().pause(wa::BeforeAuthorise);
    line_.purge();
    if (preset)
        co_await line_.line().pause(wa::BeforeAuthorise);
    const auto& limits = state.PumpPreset;
    if (!line_.sendAuthorise(pump, layout, *price, text::Currency::fromDouble(limits[4]), limits[3]))
        co_return;
    // The preset is given up only once the authorisation has gone out; if sending fails, it still
    // waits for the next call.
    state.PumpPresetPending = false;
    co_await markCallHose(pump, hose);
}

forecourt::pacing::Task<> TFrmTokA::authoriseSingle(int pump, const DispenserLayout& layout)
{
    auto& state = context_.pumps[pump];
    state.PumpPresetPending = false;
    // A truck preset brings its own price, which must not be replaced by the configured one. Other
    // deliveries take the level 1 price of hose 1.
    if (!state.PumpTruckPreset) {
        const std::optional<text::Currency> price = line_.hosePrice(1, pump, 1);
        state.PumpPreset[1] = price ? price->toDouble() : 0;
    }
    state.PumpPreset[4] = state.PumpPreset[3] * state.PumpPreset[1];
    line_.purge();
    state.PumpCallHose = 1;
    co_await writeFile(pump, domain::pumpfile::PumpFileChanges().set(k::Hose, 1));
    co_await line_.line().pause(wa::BeforeAuthorise);
    // Purged a second time, since bytes may have come in during the file write and the pause.
    line_.purge();
    // Bulk delivery needs both a four-digit price layout and the flag in the pump file. The fixed
    // bulk price and limits are then sent in place of those in PumpPreset.
    const bool bulk = layout.priceDigits == 4 && domain::pumpfile::PumpFile(pump).read(k::BulkEnable);
    const bool sent = bulk ? line_.sendAuthorise(pump, layout, BulkPrice, BulkMoneyLimit, BulkVolumeLimit)
                           : line_.sendAuthorise(pump, layout, text::Currency::fromDouble(state.PumpPreset[1]),
                                                 text::Currency::fromDouble(state.PumpPreset[4]), state.PumpPreset[3]);
    // Cleared whether or not the authorisation went out, so a truck preset applies to one attempt
    // only.
    state.PumpTruckPreset = false;
    if (sent)
        co_await markCallHose(pump, 1);
}

// Returns false before sending anything if a needed price is missing, so a pump does not get half
// a download. True means that the frames were sent, not that the pump accepted them.
forecourt::pacing::Task<bool> TFrmTokA::sendPrice(int pump, const DispenserLayout& layout, int level)
{
    if (layout.mpd) {
        const std::optional<HosePrices> table = line_.priceTable(pump, layout);
        std::optional<std::uint64_t> unit;
        if (layout.type == 150)
            unit = line_.unitPriceDigits(pump, layout, level);
        // Type 150 needs its unit price as well as the price table, while other multi-hose types
        // do with the table alone.
        if (!table || (layout.type == 150 && !unit))
            co_return false;
        line_.purge();
        line_.sendPriceTable(pump, layout, *table);
        co_await line_.line().pause(wa::BetweenPriceTableSteps);
        if (unit)
            line_.sendUnitPrice(pump, layout, *unit);
        co_await line_.line().pause(wa::BetweenPriceTableSteps);
        // The whole sequence is sent a second time with pauses between the steps; for type 150
        // that is table, unit price, table, unit price.
        line_.sendPriceTable(pump, layout, *table);
        co_await line_.line().pause(wa::BetweenPriceTableSteps);
        if (unit)
            line_.sendUnitPrice(pump, layout, *unit);
        co_return true;
    }
    const std::optional<std::uint64_t> unit = line_.unitPriceDigits(pump, layout, level);
    if (!unit)
        co_return false;
    co_await sendUnitPriceRounds(pump, layout, *unit);
    co_return true;
}

// Types 149 and 156 get two frames in each of the three rounds, six in all; the others get three.
// The pauses are the same for both, so a download takes equally long in waiting time.
forecourt::pacing::Task<> TFrmTokA::sendUnitPriceRounds(int pump, const DispenserLayout& layout, std::uint64_t digits)
{
    const bool twice = layout.type == tokRepeatingType || layout.type == tokRepeatingType6;
    for (int round = 0; round < tokPriceRounds; ++round) {
        line_.sendUnitPrice(pump, layout, digits);
        co_await line_.line().pause(wa::AfterUnitPrice);
        if (twice)
            line_.sendUnitPrice(pump, layout, digits);
        co_await line_.line().pause(wa::AfterUnitPrice);
        co_await line_.line().pause(wa::AfterUnitPrice);
    }
}

forecourt::pacing::Task<> TFrmTokA::PresetPump(int pump, int priceLevel)
{
    // Held until the coroutine ends, so that other users of the line who wait for their turn
    // cannot put frames between the price rounds.
    const auto turn = co_await line_.line().turn();
    const std::optional<DispenserLayout> layout = line_.layout(pump);
    // Only single-hose pumps are served here, and a pump with an unknown layout or no price at
    // this level is left alone without a message.
    if (!layout || layout->mpd)
        co_return;
    const std::optional<std::uint64_t> unit = line_.unitPriceDigits(pump, *layout, priceLevel);
    if (unit)
        co_await sendUnitPriceRounds(pump, *layout, *unit);
}

}  // namespace qem::till::drivers::tokheim
