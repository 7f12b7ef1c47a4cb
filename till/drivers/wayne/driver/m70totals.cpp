// The M70 pump's finished sale, proven by its volume totaliser, and its totalisers read into
// Totalise and the totaliser log.

#include "till/drivers/wayne/driver/waynem70.h"

#include "domain/pumpfile/pumpfile.h"
#include "domain/pumpfile/pumpvalues.h"
#include "domain/totes/totetables.h"
#include "platform/text/regionalsettings.h"
#include "till/core/tillsettingsfile.h"
#include "till/drivers/wayne/readings.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <exception>

namespace qem::till::drivers::wayne {

namespace {

namespace k = domain::pumpfile::pumpkeys;

const LineHose m70TotalsHose = *LineHose::of(1);

// Pads with zeros to eight places: 1234 becomes 00001234. size() is unsigned, so without the test
// a longer text would make the subtraction wrap to a huge count.
std::string digitsText(std::uint32_t digits)
{
    std::string text = std::to_string(digits);
    return std::string(text.size() < 8 ? 8 - text.size() : 0, '0') + text;
}

}  // namespace

// The sale is worked out from the status reply's volume count and the hose's price, then released
// only when two totaliser readings agree. The early returns leave PumpIdleToDisp standing, so the
// whole step is repeated at the next poll that finds the pump at rest.
forecourt::pacing::Task<> TfrmWayneM70::saleStep(int pump, std::uint32_t count)
{
    auto& state = context_.pumps[pump];
    // Zeroed first so that an early return below leaves no figures of the previous sale in the
    // file.
    co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                 domain::pumpfile::PumpFileChanges()
                                                     .set(k::Money, text::Currency())
                                                     .set(k::Liter, 0.0)
                                                     .set(k::PPL, text::Currency()));
    const double volume = volumeLitres(count, Family::M70);
    const auto price = salePrice(pump, 1);
    if (!price)
        co_return;
    const text::Currency ppl = *price;
    const auto litres = saleLitres(volume, state.PumpCommaLit);
    if (!litres) {
        cannotCapture(pump, std::string(describe(litres.reason())));
        co_return;
    }
    if (context_.settings.DebugWayneDirectSale)
        voice_.pumpMessage(pump, std::string(state.PumpCommaLit == '1' ? "Sale1-" : "Sale2-") +
                                     domain::pumpfile::formatPumpValue(*litres));
    // The money is computed, not read from the pump: 1.999 litres at 12.34 give 24.66766, stored
    // as 24.67 with two currency decimals. It starts from the litres that saleLitres returned, not
    // the raw volume, so the stored volume, price and money fit together.
    const text::Currency money = (ppl * *litres).roundedTo(text::RegionalSettings::current().currencyDecimals);
    co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                 domain::pumpfile::PumpFileChanges()
                                                     .set(k::Liter, *litres)
                                                     .set(k::PPL, ppl)
                                                     .set(k::Money, money)
                                                     .set(k::Hose, 1));
    state.PumpHose = 1;

    const auto toteA = co_await ReadSaleTotaliser(pump);
    // The pause is taken twice, putting two waits between the readings; a totaliser that is still
    // moving then has time to show a different value.
    co_await line_.pause(wait::M70BetweenSaleReadings);
    co_await line_.pause(wait::M70BetweenSaleReadings);
    const auto toteB = co_await ReadSaleTotaliser(pump);
    co_await line_.pause(wait::M70BetweenSaleReadings);
    co_await line_.pause(wait::M70BetweenSaleReadings);
    if (context_.config.DebugSaleInfo) {
        voice_.pumpMessage(pump, "OldTote" + domain::pumpfile::formatPumpValue(
                                                 domain::pumpfile::PumpFile(pump).read(k::LiterTote, 0.0)));
        voice_.pumpMessage(pump, "ToteA" + (toteA ? domain::pumpfile::formatPumpValue(*toteA) : std::string("-")));
        voice_.pumpMessage(pump, "ToteB" + (toteB ? domain::pumpfile::formatPumpValue(*toteB) : std::string("-")));
    }
    // Two readings that both came and agree: the totaliser has stopped. A failed reading agrees
    // with nothing, so the sale waits for the next idle poll.
    if (toteA && toteB && *toteA == *toteB) {
        // Comparing doubles for exact equality holds here because both went through the same
        // conversion of whole digits. LiterTote is on file before VerifySaleByTotes runs.
        co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                     domain::pumpfile::PumpFileChanges().set(k::LiterTote, *toteB));
        co_await context_.sales.VerifySaleByTotes(pump);
    }
    // Taken from the file because this step does not clear the flag itself; pollPump looks at it
    // next to decide whether prices may go out.
    state.PumpIdleToDisp = domain::pumpfile::PumpFile(pump).read(k::IdleToDisp);
}

// An empty result keeps a failed reading apart from a totaliser that stands at zero.
forecourt::pacing::Task<std::optional<double>> TfrmWayneM70::ReadSaleTotaliser(int pump)
{
    WriteProtocolLog("TX", pump, "Ask Volume Totalisers");
    const auto digits = co_await line_.readTotaliser(*LinePump::of(pump), m70TotalsHose, Family::M70,
                                                     Totaliser::Litres, wait::M70SaleTotaliser, true);
    if (!digits) {
        WriteProtocolLog("RX", pump, "Volume Tote " + std::string(describe(digits.reason())));
        co_return std::nullopt;
    }
    WriteProtocolLog("RX", pump, "Volume Tote " + digitsText(*digits));
    if (context_.config.DebugSaleInfo)
        voice_.pumpMessage(pump, "Pump Tote : " + digitsText(*digits));
    co_return totaliserLitres(*digits);
}

// Both totalisers are needed: with one missing nothing is stored and the result is false. Standard
// exceptions also end as false, so neither the poll nor the shift close is broken off by a failed
// store.
forecourt::pacing::Task<bool> TfrmWayneM70::readTotalisersIntoTables(int pump)
{
    try {
        if (!domain::totes::hasTotaliseRow(pump))
            co_return false;
        const LinePump onLine = *LinePump::of(pump);
        WriteProtocolLog("TX", pump, "Ask Volume Totalisers");
        const auto litres = co_await line_.readTotaliser(onLine, m70TotalsHose, Family::M70, Totaliser::Litres,
                                                         wait::M70LitreTotaliser, true);
        if (litres)
            WriteProtocolLog("RX", pump, "Volume Tote " + digitsText(*litres));
        const auto money = co_await line_.readTotaliser(onLine, m70TotalsHose, Family::M70, Totaliser::Money,
                                                        wait::M70MoneyTotaliser, false);
        voice_.errorLog(
            "Liters - " + (litres ? domain::pumpfile::formatPumpValue(totaliserLitres(*litres)) : std::string("-")) +
            " Currency - " + (money ? domain::pumpfile::formatPumpValue(totaliserMoney(*money)) : std::string("-")));
        if (!litres || !money)
            co_return false;
        // The log row first: it holds the reading stored before this one.
        domain::totes::WriteToteLog(pump, 1, totaliserLitres(*litres), context_.clock.now());
        co_return domain::totes::storeClosingReading(pump, 1, totaliserLitres(*litres), totaliserMoney(*money));
    } catch (const std::exception&) {
        co_return false;
    }
}

// Unlike pollPump, which gives up on a closed line, this connects the pump's interface port itself
// and closes the line at the end.
forecourt::pacing::Task<bool> TfrmWayneM70::ReadShiftTotalisers(int pump)
{
    if (!LinePump::of(pump))
        co_return false;
    const auto turn = co_await line_.turn();
    // The shift reading does not pass through pollStep, so the trace setting is loaded here.
    protocolLog_ = core::tillSettingsFile().read(settings::qempos::Protocol::ProtLog);
    // The other driver's port is shut before this one connects, and the wait that follows depends
    // on the pump's protocol, M70DCode having its own.
    if (directPort_.portOpen())
        directPort_.ClosePort();
    co_await line_.pause(context_.pumps[pump].PumpProtocol == M70DCode ? wait::M70DShiftReadAfterDirectClosed
                                                                      : wait::M70ShiftReadAfterDirectClosed);
    if (const auto port = interfacePortOfPump(context_, pump))
        line_.connect(*port);
    // Standard exceptions are caught inside, which is what lets the close below run after a failed
    // reading.
    const bool read = co_await readTotalisersIntoTables(pump);
    line_.close();
    co_return read;
}

}  // namespace qem::till::drivers::wayne
