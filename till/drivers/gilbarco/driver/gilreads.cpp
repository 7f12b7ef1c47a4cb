// The answers read at the end of a delivery and at the shift close: the sale, and the pump's
// totalisers. An answer whose length or check character is wrong is asked once more and never
// used.

#include "till/drivers/gilbarco/driver/gilprot.h"

#include "domain/pumpfile/pumpfile.h"
#include "domain/pumpfile/pumpvalues.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/drivers/gilbarco/address.h"
#include "till/drivers/gilbarco/answerframe.h"
#include "till/drivers/gilbarco/looptiming.h"
#include "till/drivers/gilbarco/saleanswer.h"
#include "till/drivers/gilbarco/totalsanswer.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <exception>

namespace qem::till::drivers::gilbarco {

namespace {

constexpr int gilReadPriceLevel = 1;
constexpr int gilReadPriceHose = 1;
constexpr int gilSaleFieldWidth = 6;
constexpr int gilTotalsFieldWidth = 8;
constexpr forecourt::driverkit::CountingWaits countingWaits{wait::BeforeCounting, wait::PerCountingPass,
                                                            wait::AfterCounting};

// A value field as the pump sent it: its digits, most significant first, zeros included.
std::string gilDigitText(std::uint32_t digits, int width)
{
    // Leading zeros are lost in the number and put back here: 1234 at width 6 gives "001234".
    // Digits longer than the width are left uncut.
    std::string text = std::to_string(digits);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

}  // namespace

// One attempt: wait, empty the queue, send, wait, then count and read. The drain must come before
// the send, or late bytes of an earlier answer would be counted towards this one.
forecourt::pacing::Task<Result<Bytes>> GilProtLoop::askOnce(int pump, Command command, std::size_t answerBytes,
                                         std::chrono::milliseconds before, std::chrono::milliseconds afterCommand,
                                         int passes, AnswerArrival& arrival)
{
    co_await line_.pause(before);
    line_.drain();
    line_.send(commandByte(command, pump));
    co_await line_.pause(afterCommand);
    // Running out of passes does not end the attempt. Whatever has come is still read and checked,
    // so arrival tells about timing and length while the returned Result tells whether the bytes
    // were sound.
    arrival.arrived = co_await line_.waitForBytes(answerBytes, passes, countingWaits);
    Bytes received = line_.readWaiting();
    // Filled in before the check, so the caller can trace the count of a rejected answer as well.
    arrival.waiting = received.size();
    const auto checked = checkedAnswer(received, answerBytes - 1);
    if (!checked)
        co_return checked.reason();
    co_return received;
}

// Both attempts write to the same arrival, so after a second attempt it describes that one alone.
// The first rejection is reported here; the second is returned for the caller to report. With a
// closed port nothing is sent and arrival keeps what the caller put in it.
forecourt::pacing::Task<Result<Bytes>> GilProtLoop::askAnswer(int pump, Command command, std::size_t answerBytes,
                                                              AnswerTiming timing, AnswerArrival& arrival)
{
    if (!line_.isOpen())
        co_return Reject::NoAnswer;
    auto first = co_await askOnce(pump, command, answerBytes, timing.beforeFirst, timing.afterCommand,
                                  shared_.settings.WaitLoops1, arrival);
    if (first)
        co_return first;
    refuse(pump, "answer asked again", first.reason());
    co_return co_await askOnce(pump, command, answerBytes, timing.beforeSecond, timing.afterCommand,
                               shared_.settings.WaitLoops2, arrival);
}

// Clears the stored sale, asks the pump for its figures, scales them and, for a pump with
// Mod87Enable set, passes them through mod87Sale with the configured price. Every failure ends in
// nullopt, exceptions included.
forecourt::pacing::Task<std::optional<forecourt::driverkit::PumpSaleData>> GilProtLoop::ReadSaleData(int pump)
{
    namespace k = domain::pumpfile::pumpkeys;
    auto& state = context_.pumps[pump];
    try {
        // The stored figures are zeroed before the pump is asked, so a failed read leaves zeros
        // and not the amounts of the sale before.
        co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                     domain::pumpfile::PumpFileChanges()
                                                         .set(k::Money, text::Currency())
                                                         .set(k::Liter, 0.0)
                                                         .set(k::PPL, text::Currency()));
        const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
        const bool mod87 = stored.read(k::Mod87Enable);
        const bool format = stored.read(k::GilbarcoNew);

        AnswerArrival arrival;
        const auto received = co_await askAnswer(pump, Command::SaleData, SaleAnswerBytes,
                                                 {wait::BeforeSaleRead, wait::BeforeSaleRead, wait::AfterSaleCommand},
                                                 arrival);
        // Says only that enough bytes came in time; the answer may still be rejected below.
        state.PumpSaleTotesOK = arrival.arrived;
        if (!received) {
            refuse(pump, "sale not read", received.reason());
            co_return std::nullopt;
        }
        const auto digits = decodeSaleAnswer(*received);
        if (!digits) {
            refuse(pump, "sale not read", digits.reason());
            co_return std::nullopt;
        }
        Sale sale = scaleSale(*digits, format);
        if (mod87) {
            // Without a configured price the sale cannot be priced: it is read again next poll.
            const text::Currency price = GetPrice(gilReadPriceLevel, pump, gilReadPriceHose).value();
            state.PumpPreset[1] = price.toDouble();
            sale = mod87Sale(sale, price);
        }
        // These are the digits before scaling and before any mod87 change, so the trace can differ
        // from the sale returned.
        if (shared_.settings.DebugGilTok)
            voice_.pumpMessage(pump, "Sale Total : " + gilDigitText(digits->money, gilSaleFieldWidth));
        if (context_.config.DebugSaleInfo)
            voice_.saleLog(pump, " Sale Check ", sale.money.toDouble(), sale.volume, sale.unitPrice.toDouble());
        // All three figures must be above zero. A sale of 50.00 with volume 0 is dropped here,
        // without a refuse entry, although its answer was sound.
        if (!(sale.unitPrice > text::Currency() && sale.volume > 0 && sale.money > text::Currency()))
            co_return std::nullopt;
        co_return forecourt::driverkit::PumpSaleData{sale.money, sale.volume, sale.unitPrice};
    } catch (const std::exception&) {
        voice_.errorLog(" Code(102) - Problem in CallLastDisplayData - Level - 0");
        co_return std::nullopt;
    }
}

// At the call the money total is stored as the starting point; after the sale a fresh total is
// compared with it. False can mean an unread answer, no total at the call, or a total that did not
// move; only the last of these resets the pump.
forecourt::pacing::Task<bool> GilProtLoop::ReadRunningTotals(int pump, TotalsMode mode)
{
    auto& state = context_.pumps[pump];
    try {
        line_.drain();
        AnswerArrival arrival;
        // The first attempt starts without a wait; only the second is held back by
        // AfterRunningTotalsCommand.
        const auto received = co_await askAnswer(
            pump, Command::Totals, TotalsAnswerBytes,
            {std::chrono::milliseconds(0), wait::AfterRunningTotalsCommand, wait::AfterRunningTotalsCommand}, arrival);
        state.PumpToteState = arrival.arrived ? 1 : 0;
        if (shared_.settings.DebugGilTok) {
            voice_.pumpMessage(pump, "Call Totes Inque Count");
            voice_.pumpMessage(pump, std::to_string(arrival.waiting));
        }
        if (!received) {
            refuse(pump, "totals not read", received.reason());
            co_return false;
        }
        const auto digits = decodeTotalsAnswer(*received);
        if (!digits) {
            refuse(pump, "totals not read", digits.reason());
            co_return false;
        }
        const text::Currency value = moneyTotal(*digits);
        if (shared_.settings.DebugGilTok)
            voice_.pumpMessage(pump, domain::pumpfile::formatPumpValue(value));
        const std::string modeText = mode == TotalsMode::Call ? "Call" : "Sale";
        if (context_.config.DebugSaleInfo)
            voice_.saleLog(pump, "Totes on : " + modeText, 0, 0, value.toDouble());

        if (mode == TotalsMode::Call) {
            // NoMoneyTotal means there is nothing to compare with later: the pending flag goes
            // down and TotesHose1 is not overwritten.
            state.PumpTotesPending = value != NoMoneyTotal;
            if (state.PumpTotesPending)
                co_await forecourt::driverkit::writePumpFile(
                    context_.pacer, pump,
                    domain::pumpfile::PumpFileChanges().set(domain::pumpfile::pumpkeys::TotesHose1, value.toDouble()));
            co_return state.PumpTotesPending;
        }
        // The total was stored as a double, so it is turned back into Currency and the comparison
        // is made between two values of the same type.
        const text::Currency atCall = text::Currency::fromDouble(
            domain::pumpfile::PumpFile(pump).read(domain::pumpfile::pumpkeys::TotesHose1, 0.0));
        // Any difference counts as movement, a lower total included. With 1000.00 at the call,
        // 1012.34 now gives true, while 1000.00 again gives false and resets the pump.
        state.PumpCallTotesRead = value != atCall;
        if (!state.PumpCallTotesRead) {
            // The totaliser did not move since the call: nothing was delivered.
            context_.sales.ResetPumpAfterSale(pump, "");
            voice_.errorLog("Reset INI on Equel Totes Pump : " + std::to_string(pump));
            voice_.saleLog(pump, "Reset INI on Equel Totes", value.toDouble(), 0, 0);
        }
        co_return state.PumpCallTotesRead;
    } catch (const std::exception&) {
        voice_.errorLog(" Code (10) - Totaliser Read Error - No Char in commport0");
        co_return false;
    }
}

// Reads the totaliser and stores litres and money in the pump's Totalise row. The line's turn is a
// local, so it lives until the coroutine ends, through the table update too. True is returned only
// when the row was posted.
forecourt::pacing::Task<bool> GilProtLoop::ReadShiftTotalisers(int pump)
{
    auto& state = context_.pumps[pump];
    // A poll in progress on the loop finishes its exchange first.
    const auto turn = co_await line_.turn();
    // Cleared before asking, so an exception during the exchange leaves it false and not at the
    // value of an earlier read.
    state.PumpSaleTotesOK = false;
    std::optional<TotalsDigits> digits;
    try {
        AnswerArrival arrival;
        const auto received = co_await askAnswer(
            pump, Command::Totals, TotalsAnswerBytes,
            {wait::BeforeShiftTotals, wait::BeforeShiftTotals, wait::AfterShiftTotalsCommand}, arrival);
        state.PumpSaleTotesOK = arrival.arrived;
        if (shared_.settings.DebugGilTok) {
            // Counted after the dropped first byte.
            voice_.pumpMessage(pump, "Shift Tote Inque Count");
            // The count is unsigned: taking one from an empty queue's 0 would wrap to a huge
            // number, hence the test. Nine waiting bytes are shown as 8.
            voice_.pumpMessage(pump, std::to_string(arrival.waiting > 0 ? arrival.waiting - 1 : 0));
        }
        // A rejected answer is carried over as a rejected decode, so both kinds of failure go
        // through the one refuse below.
        const auto decoded = received ? decodeTotalsAnswer(*received) : Result<TotalsDigits>(received.reason());
        if (!decoded) {
            refuse(pump, "shift totals not read", decoded.reason());
            co_return false;
        }
        digits = *decoded;
    } catch (const std::exception&) {
        voice_.errorLog(" Code (10) - Totaliser Read Error - No Char in commport0");
        co_return false;
    }

    // digits is set whenever this point is reached, as each failing path above has returned.
    const double litres = totalLitres(*digits, newFormat(pump));
    const text::Currency money = moneyTotal(*digits);
    if (shared_.settings.DebugGilTok) {
        voice_.pumpMessage(pump, "Liter Tote" + gilDigitText(digits->volume, gilTotalsFieldWidth));
        voice_.pumpMessage(pump, "Rand  Tote" + gilDigitText(digits->money, gilTotalsFieldWidth));
    }
    bool stored = false;
    try {
        db::Table totalise("ConfigData", "Totalise");
        totalise.open();
        // A pump without a row is no exception: nothing is written, no row is added, and the
        // method returns false.
        if (totalise.findKey({pump})) {
            totalise.edit();
            totalise.fieldByName(field::Totalise::CloseEToteL1).setAsFloat(litres);
            // Money is handed over in its raw units without passing through a double, unlike the
            // litres.
            totalise.fieldByName(field::Totalise::CloseEToteC1).setAsMoney(db::MoneyUnits{money.raw()});
            totalise.post();
            state.PumpTotesRead = true;
            // Set only after post has succeeded. An exception before that is logged below and the
            // method still runs on to its trace, returning false.
            stored = true;
        }
        totalise.close();
    } catch (const std::exception&) {
        voice_.errorLog("Code - 217 - Update Problem");
    }
    if (shared_.settings.DebugGilTok) {
        voice_.pumpMessage(pump, "Liter Tote :-> " + domain::pumpfile::formatPumpValue(litres));
        voice_.pumpMessage(pump, "Rands Tote :-> " + domain::pumpfile::formatPumpValue(money));
    }
    co_return stored;
}

}  // namespace qem::till::drivers::gilbarco
