// Loop B at a lifted nozzle, its price downloads, and its sale and shift totals.

#include "till/drivers/tokheim/driver/tokbprot.h"

#include "till/core/tillsettingsfile.h"
#include "till/drivers/tokheim/looptiming.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <exception>

namespace qem::till::drivers::tokheim {

namespace {

namespace k = domain::pumpfile::pumpkeys;
namespace wb = wait::loopB;
using S = forecourt::DispenserState;

// Each round sends the price twice, so a download is 3 x 2 = 6 messages, each followed by a pause.
constexpr int tokbPriceRounds = 3;

}  // namespace

// Runs at every poll of a lifted nozzle until the pump is authorised or its status changes. It
// must be called with the line's turn held, since the tag, hose and authorise exchanges below take
// none.
forecourt::pacing::Task<> TfrmTokB::HandleCall(int pump)
{
    auto& state = context_.pumps[pump];
    try {
        // The file is asked again here: a delivery marked there has not been finished as a sale,
        // and a new authorisation would run over it.
        if (domain::pumpfile::PumpFile(pump).read(k::IdleToDisp))
            co_return;
        state.PumpAttendant.clear();
        const forecourt::driverkit::CallSettings settings = forecourt::driverkit::readCallSettings();
        const bool depoTagging = core::tillSettingsFile().read(settings::qempos::Depo::Tagging);
        voice_.sound(devices::DoCall);
        // In PumpPreset, slot 1 is the unit price, slot 3 the volume limit and slot 4 the money
        // limit. Slot 3 has to be filled before authorise multiplies it by the price. The limit
        // comes from the grade of hose 1 or from the pump's own record, depending on the setting.
        state.PumpPreset[3] = context_.settings.MaxDelGradesEnabled ? line_.hoseMaxDel(pump, 1) : line_.pumpMaxDel(pump);
        bool authorise = co_await callRules_.mayAuthorise(pump, settings, wb::BeforeOtherTagRead);
        // Loop B keeps no tag: each poll of the call asks again.
        state.PumpTagNumber.clear();
        // A manual authorisation counts only with depot tagging on and no tag needed at the pump,
        // and it is used up here, so the next call needs a new one.
        if (!authorise && !state.PumpTagEnable && depoTagging && state.PumpManualAuth) {
            authorise = true;
            state.PumpManualAuth = false;
        }
        // A waiting preset authorises the call by itself, but not on a pump that requires a tag.
        if (!state.PumpTagEnable && state.PumpPresetPending)
            authorise = true;
        const std::optional<DispenserLayout> layout = line_.layout(pump);
        // Permission is not enough: the pump's layout must be known and the stack must have room
        // for another sale. Otherwise nothing is sent and the next poll of the call tries again.
        if (authorise && layout && callRules_.stackHasRoom(pump))
            co_await this->authorise(pump, *layout);
    } catch (const std::exception&) {
        voice_.errorLog("Pump " + std::to_string(pump) + " call not handled");
    }
}

// A single-hose pump is authorised directly for hose 1. A multi-hose pump must first say which
// hose is lifted, because the price depends on it. In both cases the money limit is the volume
// limit times the price: 50 litres at 1.20 gives 60.00.
forecourt::pacing::Task<> TfrmTokB::authorise(int pump, const DispenserLayout& layout)
{
    auto& state = context_.pumps[pump];
    auto& preset = state.PumpPreset;
    if (!layout.mpd) {
        state.PumpPresetPending = false;
        // A truck preset has already put its own price in slot 1, so the hose price must not
        // overwrite it.
        if (!state.PumpTruckPreset)
            preset[1] = line_.hosePrice(1, pump, 1).value_or(text::Currency()).toDouble();
        preset[4] = preset[3] * preset[1];
        line_.purge();
        // The hose is in the file before the pump is released, so a delivery cannot start with an
        // earlier hose still recorded.
        co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                     domain::pumpfile::PumpFileChanges().set(k::Hose, 1));
        const bool sent = line_.sendAuthorise(pump, layout, text::Currency::fromDouble(preset[1]),
                                              text::Currency::fromDouble(preset[4]), preset[3]);
        state.PumpTruckPreset = false;
        if (sent) {
            state.PumpAuthorised = true;
            state.PumpCallHose = 1;
        }
        co_return;
    }
    const std::optional<std::uint8_t> second = line_.second(pump);
    const int hose = second ? co_await line_.askHose(*second, wb::AfterHoseRequest) : 0;
    // Zero stands for no second address or no readable answer. Nothing has been changed yet, so
    // the next poll of the call can ask again.
    if (hose < 1 || hose > MaxHoses)
        co_return;
    co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                 domain::pumpfile::PumpFileChanges().set(k::Hose, hose));
    const std::optional<text::Currency> price = line_.hosePrice(1, pump, hose);
    if (!price) {
        line_.refused(pump, "not authorised", Reject::NoPrice);
        co_return;
    }
    // A pre-paid amount was worked out at one price: another hose's price would deliver other litres.
    if (state.PumpPresetPending && text::Currency::fromDouble(preset[1]) != *price)
        co_return;
    preset[1] = price->toDouble();
    preset[4] = preset[3] * preset[1];
    line_.purge();
    // On a refusal the waiting preset is kept, so a later poll of the same call can still use it.
    if (!line_.sendAuthorise(pump, layout, *price, text::Currency::fromDouble(preset[4]), preset[3]))
        co_return;
    state.PumpAuthorised = true;
    state.PumpPresetPending = false;
    co_await line_.line().pause(wb::AfterMpdAuthorise);
    state.PumpCallHose = hose;
}

// Does nothing for a pump with one hose or without a second address. The answer is not read.
void TfrmTokB::sendStatusRequestMpd(int pump)
{
    const std::optional<std::uint8_t> second = line_.second(pump);
    if (context_.pumps[pump].PumpHoseCount <= 1 || !second)
        return;
    line_.sendStatusRequest(*second);
    line_.purge();
}

// The table goes out twice because no answer is read that would show the first one arrived.
forecourt::pacing::Task<> TfrmTokB::sendMpdPrices(int pump, const DispenserLayout& layout, const HosePrices& prices)
{
    line_.sendPriceTable(pump, layout, prices);
    co_await line_.line().pause(wb::BetweenPriceTables);
    line_.sendPriceTable(pump, layout, prices);
}

forecourt::pacing::Task<> TfrmTokB::sendUnitPriceRounds(int pump, const DispenserLayout& layout, std::uint64_t digits,
                                                        int rounds)
{
    for (int round = 0; round < rounds; ++round) {
        for (int time = 0; time < 2; ++time) {
            line_.sendUnitPrice(pump, layout, digits);
            co_await line_.line().pause(wb::AfterUnitPrice);
        }
    }
}

// Returns false when a price is missing or does not fit, leaving PumpPriceChange set so a later
// Idle poll tries again. True means the messages were handed to the line, not that the pump
// confirmed them. A multi-hose pump gets four tables: two pairs from sendMpdPrices.
forecourt::pacing::Task<bool> TfrmTokB::sendPrice(int pump, const DispenserLayout& layout)
{
    line_.purge();
    if (layout.mpd) {
        const std::optional<HosePrices> table = line_.priceTable(pump, layout);
        if (!table)
            co_return false;
        co_await sendMpdPrices(pump, layout, *table);
        co_await line_.line().pause(wb::BetweenPriceTables);
        co_await sendMpdPrices(pump, layout, *table);
    } else {
        const std::optional<std::uint64_t> unit = line_.unitPriceDigits(pump, layout, 1);
        if (!unit)
            co_return false;
        co_await sendUnitPriceRounds(pump, layout, *unit, tokbPriceRounds);
    }
    voice_.show(pump, S::Price);
    context_.pumps[pump].PumpPriceChange = false;
    co_return true;
}

forecourt::pacing::Task<std::optional<DisplayDigits>> TfrmTokB::readDisplayOnce(int pump, const DispenserLayout& layout)
{
    // Old bytes are dropped first, so that what is read after the pause belongs to this request.
    line_.purge();
    line_.sendDisplayDataRequest(pump);
    co_await line_.line().pause(wb::AfterDisplayDataRequest);
    const Result<DisplayDigits> digits = line_.readDisplayData(layout);
    if (!digits) {
        line_.refused(pump, "sale not read", digits.reason());
        co_return std::nullopt;
    }
    co_return *digits;
}

forecourt::pacing::Task<bool> TfrmTokB::ReadSaleData(int pump, const DispenserLayout& layout)
{
    const std::optional<DisplayDigits> first = co_await readDisplayOnce(pump, layout);
    co_await line_.line().pause(wb::BetweenDisplayDataReads);
    const std::optional<DisplayDigits> second = co_await readDisplayOnce(pump, layout);
    // The raw digits are compared before any scaling. If the volume reads 1234 and then 1235,
    // nothing is stored and the next Money poll reads both again.
    if (!first || !second || first->price != second->price || first->money != second->money ||
        first->volume != second->volume)
        co_return false;
    const common::Sale sale = displayedSale(line_.scaling(pump, layout), *first);
    if (!sale.hasAllValues())
        co_return false;
    co_await forecourt::driverkit::writePumpFile(
        context_.pacer, pump, domain::pumpfile::saleDataChanges(sale.money, sale.volume, sale.unitPrice));
    // Memory follows the file write, so a write that throws does not leave the step marked as
    // done.
    context_.pumps[pump].SaleStepDone[1] = true;
    co_return true;
}

forecourt::pacing::Task<> TfrmTokB::onMoney(int pump, const DispenserLayout& layout)
{
    // The file, not memory, says whether the sale was read: it survives a restart.
    if (!domain::pumpfile::PumpFile(pump).read(k::Step(1)))
        co_await ReadSaleData(pump, layout);
    // The file is looked at again because ReadSaleData may have stored nothing. The delivery mark
    // is still there, so the next Idle poll returns here.
    if (!domain::pumpfile::PumpFile(pump).read(k::Step(1)))
        co_return;
    context_.pumps[pump].SaleStepDone[1] = true;
    // A sale that cannot be loaded is not committed; the stored figures wait for another poll.
    if (!context_.sales.ReadPumpSale(pump))
        co_return;
    co_await context_.sales.CommitSale(pump);
    sendStatusRequestMpd(pump);
}

// Decides whether a Sale status hides a delivery the polls missed. Volume on the display marks the
// delivery, and the sale itself is taken later, when the pump says Idle and pollStep picks Money.
// A zero volume or unreadable display changes nothing.
forecourt::pacing::Task<> TfrmTokB::CheckSaleDelivery(int pump, const DispenserLayout& layout)
{
    auto& state = context_.pumps[pump];
    line_.purge();
    line_.sendDisplayDataRequest(pump);
    co_await line_.line().pause(wb::AfterDisplayDataRequest);
    // Only complete silence earns a second request; a partial answer goes on to the reader.
    if (line_.line().waiting() == 0) {
        line_.purge();
        line_.sendDisplayDataRequest(pump);
        co_await line_.line().pause(wb::DisplayDataRetry);
    }
    const Result<DisplayDigits> digits = line_.readDisplayData(layout);
    if (!digits || digits->volume == 0)
        co_return;
    // Both copies are needed: pollStep reloads PumpIdleToDisp from the file at the next poll, so a
    // mark in memory alone would be lost.
    state.PumpIdleToDisp = true;
    state.PumpAuthorised = false;
    state.PumpStatus = S::Disp;
    co_await forecourt::driverkit::writePumpFile(
        context_.pacer, pump,
        domain::pumpfile::PumpFileChanges().set(k::IdleToDisp, true).set(k::Status, std::string(stateWord(S::Disp))));
}

// Called outside the poll, so it takes the line's turn itself and keeps it until the totals are
// filed.
forecourt::pacing::Task<bool> TfrmTokB::ReadShiftTotalisers(int pump)
{
    const auto turn = co_await line_.line().turn();
    const std::optional<DispenserLayout> layout = line_.layout(pump);
    if (!layout)
        co_return false;
    line_.purge();
    line_.sendTotalsRequest(pump);
    co_await line_.line().pause(layout->mpd ? wb::AfterShiftTotalsRequestMpd : wb::AfterShiftTotalsRequestSingle);
    if (line_.line().waiting() == 0) {
        line_.purge();
        line_.sendTotalsRequest(pump);
        co_await line_.line().pause(layout->mpd ? wb::ShiftTotalsRetryMpd : wb::ShiftTotalsRetrySingle);
    }
    // The last argument makes a multi-hose pump skip hoses that read zero litres; a single-hose
    // pump has even a zero stored.
    co_return line_.fileShiftTotals(pump, *layout, layout->mpd);
}

}  // namespace qem::till::drivers::tokheim
