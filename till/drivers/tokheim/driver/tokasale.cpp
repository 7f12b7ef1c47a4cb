// Loop A after a delivery: the sale from the pump's display, the reading of its totaliser after
// the sale and its test, then the posting; and the running and shift totals.

#include "till/drivers/tokheim/driver/tokaprot.h"

#include "domain/pumpfile/pumpvalues.h"
#include "till/drivers/tokheim/looptiming.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

namespace qem::till::drivers::tokheim {

namespace {

namespace k = domain::pumpfile::pumpkeys;
namespace wa = wait::loopA;
using S = forecourt::DispenserState;

// Turns an ended delivery into a posted sale in stages that can be resumed: the display is read,
// the totaliser is read, and the two readings before and after are tested. Finished stages are
// marked in the pump file or the pump state, so a poll that fails midway leaves the rest to a
// later one. A good test commits the sale, equal totals discard it, and a bad test clears the
// marks so that both readings are taken again. Reading totals is shared with the polling code,
// which uses it for the initial check.
constexpr forecourt::driverkit::CountingWaits tokCounting{wait::BeforeCounting, wait::PerCountingPass,
                                                          wait::AfterCounting};

// Each kind has its own key per hose, so the reading after a sale leaves the one before it intact
// for the comparison in testSale.
domain::pumpfile::PumpKey<text::Currency> tokTotalKey(TotesKind kind, int hose)
{
    switch (kind) {
    case TotesKind::Call: return forecourt::driverkit::callTotal(hose);
    case TotesKind::Init: return forecourt::driverkit::initTotal(hose);
    case TotesKind::Sale: return forecourt::driverkit::saleTotal(hose);
    }
    return forecourt::driverkit::saleTotal(hose);
}

}  // namespace

// The caller must already have sent the totals request and waited for the reply. Success means the
// reading is in the file and the matching flag is raised; a refused reply changes neither.
forecourt::pacing::Task<bool> TFrmTokA::readRunningTotals(int pump, const DispenserLayout& layout, int hose,
                                                          TotesKind kind)
{
    auto& state = context_.pumps[pump];
    const Result<Totals> totals = line_.readTotals(layout);
    line_.purge();
    if (!totals) {
        // A damaged reply stores nothing: the reading is taken again at the next poll.
        line_.refused(pump, "totals not read", totals.reason());
        co_return false;
    }
    if (!layout.mpd) {
        co_await line_.line().pause(wa::AfterRunningTotalsRead);
        line_.purge();
    }
    const PumpScaling scale = line_.scaling(pump, layout);
    domain::pumpfile::PumpFileChanges changes;
    // An initial reading of a multi-hose pump stores all hoses. A call or sale reading stores one:
    // with hose 2 of a multi-hose layout, passes for the other hoses are skipped.
    const bool everyHose = layout.mpd && kind == TotesKind::Init;
    for (int each = 1; each <= layout.hoses(); ++each) {
        if (!everyHose && each != hose)
            continue;
        // Hoses count from 1 but the readings from 0, so hose 1 is entry 0.
        const HoseTotals& reading = totals->at(static_cast<std::size_t>(each - 1));
        const text::Currency money = scale.parseMoney(reading.money);
        changes.set(tokTotalKey(kind, each), money);
        if (context_.settings.ProtocolCommsError)
            voice_.saleLogText(std::to_string(pump) + " Hose " + std::to_string(each) + "  Totes Data Receive  RX = " +
                               " Money Tote = " + domain::pumpfile::formatPumpValue(money) + " Liter Tote : " +
                               domain::pumpfile::formatPumpValue(scale.parseTotalVolume(reading.volume)));
    }
    co_await writeFile(pump, std::move(changes));
    // Raised after the write, so whoever sees the flag finds the totals in the file. Call and
    // initial readings share PumpTotesPending, which is why onReset clears it after a match.
    if (kind == TotesKind::Sale)
        state.PumpCallTotesRead = true;
    else
        state.PumpTotesPending = true;
    co_return true;
}

// Returns what the display shows, corrected for pumps that do not show everything. Nothing is
// stored here; the caller writes the result to the file.
forecourt::pacing::Task<std::optional<forecourt::driverkit::PumpSaleData>> TFrmTokA::readSaleData(
    int pump, const DispenserLayout& layout)
{
    auto& state = context_.pumps[pump];
    state.PumpSaleDataRead = false;
    bool arrived = false;
    // At most two requests, each on a purged line so that leftover bytes cannot be counted towards
    // the expected reply length.
    for (int attempt = 0; attempt < 2 && !arrived; ++attempt) {
        line_.purge();
        co_await line_.line().pause(wa::BeforeDisplayDataRequest);
        line_.sendDisplayDataRequest(pump);
        arrived = co_await line_.line().waitForBytes(layout.displayReplyBytes, wa::DisplayDataPasses, tokCounting);
    }
    state.PumpSaleDataRead = arrived;
    const Result<DisplayDigits> digits = line_.readDisplayData(layout);
    if (!digits) {
        line_.refused(pump, "sale not read", digits.reason());
        co_return std::nullopt;
    }
    const PumpScaling scale = line_.scaling(pump, layout);
    const common::Sale shown = displayedSale(scale, *digits);
    // Zero money digits give an empty amount instead of the scaled one.
    forecourt::driverkit::PumpSaleData sale{digits->money > 0 ? shown.money : text::Currency(), shown.volume,
                                            shown.unitPrice};
    if (layout.priceDigits == 4) {
        const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
        const bool bulk = stored.read(k::BulkEnable);
        const bool mod87 = stored.read(k::Mod87Enable);
        const text::Currency presetPrice = text::Currency::fromDouble(state.PumpPreset[1]);
        // The volume is scaled before the money is worked out from it. A bulk pump showing 12.5 at
        // a preset price of 2.00 becomes 125, and the money 250.00.
        if (bulk)
            sale.liter *= 10;
        if (bulk || mod87) {
            // These pumps show volume alone: the price is the one they were authorised at.
            sale.ppl = presetPrice;
            sale.money = text::Currency::fromDouble(sale.liter * presetPrice.toDouble());
        }
        // A price that is still zero is replaced by the preset one; the money is left as
        // displayed.
        if (sale.ppl == text::Currency())
            sale.ppl = presetPrice;
    }
    if (context_.settings.DebugTokheim3)
        voice_.pumpMessage(pump, "M " + domain::pumpfile::formatPumpValue(sale.money) + " L " +
                                     domain::pumpfile::formatPumpValue(sale.liter) + " PPL " +
                                     domain::pumpfile::formatPumpValue(sale.ppl) + " ->Sale Data");
    co_return sale;
}

// Safe to enter again: a sale already in the file is not read from the display twice, and a
// totaliser reading already taken is not requested twice.
forecourt::pacing::Task<> TFrmTokA::CollectSale(int pump, const DispenserLayout& layout)
{
    auto& state = context_.pumps[pump];
    const int hose = layout.mpd ? state.PumpCallHose : 1;
    // The file, not memory, says whether the sale was read: it survives a restart.
    if (!domain::pumpfile::PumpFile(pump).read(k::Step(1))) {
        const std::optional<forecourt::driverkit::PumpSaleData> sale = co_await readSaleData(pump, layout);
        co_await line_.line().pause(wa::AfterSaleDataRead);
        if (sale)
            co_await writeFile(pump, domain::pumpfile::saleDataChanges(sale->money, sale->liter, sale->ppl));
    }
    // Read back from the file instead of assumed from the write, and mirrored in memory. If it is
    // false, the open-delivery mark and hose are left alone, so a later Idle poll comes here
    // again.
    const bool saleRead = domain::pumpfile::PumpFile(pump).read(k::Step(1));
    state.SaleStepDone[1] = saleRead;
    if (!saleRead)
        co_return;

    context_.sales.ReadPumpSale(pump);
    show(pump, S::Money, domain::pumpfile::formatPumpValue(domain::pumpfile::PumpFile(pump).read(k::Money)));
    co_await line_.line().pause(layout.mpd ? wa::BeforeSaleTotalsMpd : wa::BeforeSaleTotalsSingle);
    if (!state.PumpCallTotesRead) {
        show(pump, S::Money, "Tote");
        line_.purge();
        line_.sendTotalsRequest(pump);
        co_await line_.line().pause(wa::AfterTotalsRequest);
        co_await line_.line().pause(layout.mpd ? wa::AfterSaleTotalsRequestMpd : wa::AfterSaleTotalsRequestSingle);
        const bool arrived = co_await line_.line().waitForBytes(
            layout.totalsReplyBytes, layout.mpd ? wa::SaleTotalsPassesMpd : wa::SaleTotalsPassesSingle, tokCounting);
        // Without a full reply no totals are stored and the test below is skipped, leaving the
        // sale uncommitted until a later poll gets the reading.
        state.PumpSaleTotesOK = arrived;
        if (arrived)
            co_await readRunningTotals(pump, layout, hose, TotesKind::Sale);
    }
    if (state.PumpCallTotesRead)
        co_await testSale(pump, layout, hose);
    if (layout.mpd)
        line_.sendStatusRequest(line_.address(pump));
}

// Decides the fate of the sale from the totaliser readings before and after it. Nothing happens if
// ReadPumpSale fails.
forecourt::pacing::Task<> TFrmTokA::testSale(int pump, const DispenserLayout& layout, int hose)
{
    auto& state = context_.pumps[pump];
    if (!context_.sales.ReadPumpSale(pump))
        co_return;
    show(pump, S::Money, "Test");
    const forecourt::driverkit::SaleTotes result =
        layout.mpd ? totes_.TestSaleTotesMpd(pump, hose) : totes_.TestSaleTotes(pump, 1);
    // Taken before the branches change anything, so the log lines show the values as tested even
    // after the sale has been reset.
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    switch (result) {
    case forecourt::driverkit::SaleTotes::Unchanged:
        context_.sales.ResetPumpAfterSale(pump, layout.mpd ? "Equal Totes Tok a mpd" : "Equel Totes Tok a single");
        voice_.saleLog(pump, layout.mpd ? "Reset On Equal Totes" : "Reset On Equel Totes",
                       stored.read(k::Money).toDouble(), stored.read(k::Liter), stored.read(k::PPL).toDouble());
        show(pump, S::Money, "=");
        break;
    case forecourt::driverkit::SaleTotes::Advanced:
        co_await context_.sales.CommitSale(pump);
        show(pump, S::Money, ">");
        break;
    case forecourt::driverkit::SaleTotes::Bad:
        // Read again from the start at the next poll.
        state.SaleStepDone[1] = false;
        state.PumpCallTotesRead = false;
        co_await writeFile(pump, domain::pumpfile::PumpFileChanges().set(k::Step(1), false));
        show(pump, S::Money, "Bad Tote");
        voice_.pumpHoseLog(pump, hose,
                           "TEST SALE RESULT = BAD  After Sale Tote = " +
                               domain::pumpfile::formatPumpValue(stored.read(forecourt::driverkit::saleTotal(hose))) +
                               " Before Sale Tote = " +
                               domain::pumpfile::formatPumpValue(stored.read(forecourt::driverkit::callTotal(hose))));
        break;
    }
}

forecourt::pacing::Task<bool> TFrmTokA::ReadShiftTotalisers(int pump)
{
    // The turn is held until the method returns, so this exchange and others that take the line's
    // turn do not mix their replies.
    const auto turn = co_await line_.line().turn();
    auto& state = context_.pumps[pump];
    const std::optional<DispenserLayout> layout = line_.layout(pump);
    // Without a layout the reply length is unknown, so nothing is sent.
    if (!layout)
        co_return false;
    co_await line_.line().pause(wa::AroundShiftTotalsRequest);
    line_.purge();
    state.PumpToteState = 0;
    line_.sendTotalsRequest(pump);
    co_await line_.line().pause(wa::AroundShiftTotalsRequest);
    const bool arrived = co_await line_.line().waitForBytes(
        layout->totalsReplyBytes, layout->mpd ? wa::ShiftTotalsPassesMpd : wa::ShiftTotalsPassesSingle, tokCounting);
    // Records only whether enough bytes came. The result returned is that of fileShiftTotals,
    // which is called in either case.
    state.PumpToteState = arrived ? 1 : 0;
    co_return line_.fileShiftTotals(pump, *layout, false);
}

}  // namespace qem::till::drivers::tokheim
