// The answers read at the end of a delivery and at the shift close: the sale, and the pump's
// totalisers. An answer whose length or check character is wrong is asked once more and never
// used.

#include "till/drivers/gilbarco/driver/gilprot.h"

#include "platform/db/table.h"
#include "till/drivers/gilbarco/address.h"
#include "till/drivers/gilbarco/answerframe.h"
#include "till/drivers/gilbarco/looptiming.h"
#include "till/drivers/gilbarco/saleanswer.h"
#include "till/drivers/gilbarco/totalsanswer.h"
#include "till/forecourt/pumpfile.h"
#include "till/forecourt/pumpvalues.h"

#include <exception>

namespace qem::gilbarco {

namespace {

constexpr int gilReadPriceLevel = 1;
constexpr int gilReadPriceHose = 1;
constexpr int gilSaleFieldWidth = 6;
constexpr int gilTotalsFieldWidth = 8;

// A value field as the pump sent it: its digits, most significant first, zeros included.
std::string gilDigitText(std::uint32_t digits, int width)
{
    std::string text = std::to_string(digits);
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

}  // namespace

Result<Bytes> GilProtLoop::askAnswer(int pump, Command command, std::size_t answerBytes, const AnswerTiming& timing,
                                     AnswerArrival& arrival)
{
    const auto attempt = [&](std::chrono::milliseconds before, int passes) -> Result<Bytes> {
        if (before.count() > 0)
            line_.pause(before);
        line_.FlushInput();
        line_.send(commandByte(command, pump));
        line_.pause(timing.afterCommand);
        arrival.arrived = line_.WaitForBytes(answerBytes, passes);
        Bytes received = line_.readWaiting();
        arrival.waiting = received.size();
        const auto checked = checkedAnswer(received, answerBytes - 1);
        if (!checked)
            return checked.reason();
        return received;
    };
    if (!line_.isOpen())
        return Reject::NoAnswer;
    auto first = attempt(timing.beforeFirst, context_.settings.GilWaitLoops1);
    if (first)
        return first;
    refuse(pump, "answer asked again", first.reason());
    return attempt(timing.beforeSecond, context_.settings.GilWaitLoops2);
}

std::optional<PumpSaleData> GilProtLoop::ReadSaleData(int pump)
{
    namespace k = pumpkeys;
    auto& state = context_.pumps[pump];
    try {
        PumpFile file(pump);
        file.apply(PumpFileChanges().set(k::Money, Currency()).set(k::Liter, 0.0).set(k::PPL, Currency()));
        const bool mod87 = file.read(k::Mod87Enable);
        const bool format = file.read(k::GilbarcoNew);

        AnswerArrival arrival;
        const auto received = askAnswer(pump, Command::SaleData, SaleAnswerBytes,
                                        {wait::BeforeSaleRead, wait::BeforeSaleRead, wait::AfterSaleCommand}, arrival);
        state.PumpSaleTotesOK = arrival.arrived;
        if (!received) {
            refuse(pump, "sale not read", received.reason());
            return std::nullopt;
        }
        const auto digits = decodeSaleAnswer(*received);
        if (!digits) {
            refuse(pump, "sale not read", digits.reason());
            return std::nullopt;
        }
        Sale sale = scaleSale(*digits, format);
        if (mod87) {
            // Without a configured price the sale cannot be priced: it is read again next poll.
            const Currency price = GetPrice(gilReadPriceLevel, pump, gilReadPriceHose).value();
            state.PumpPreset[1] = price.toDouble();
            sale = mod87Sale(sale, price);
        }
        if (context_.settings.DebugGilTok)
            context_.screen.LogPumpMessage(pump, "Sale Total : " + gilDigitText(digits->money, gilSaleFieldWidth));
        if (context_.config.DebugSaleInfo)
            saleLog_.WriteSaleLog(pump, " Sale Check ", sale.money.toDouble(), sale.volume, sale.unitPrice.toDouble());
        if (!(sale.unitPrice > Currency() && sale.volume > 0 && sale.money > Currency()))
            return std::nullopt;
        return PumpSaleData{sale.money, sale.volume, sale.unitPrice};
    } catch (const std::exception&) {
        writeErrorLog(" Code(102) - Problem in CallLastDisplayData - Level - 0");
        return std::nullopt;
    }
}

bool GilProtLoop::ReadRunningTotals(int pump, TotalsMode mode)
{
    auto& state = context_.pumps[pump];
    try {
        line_.FlushInput();
        AnswerArrival arrival;
        const auto received =
            askAnswer(pump, Command::Totals, TotalsAnswerBytes,
                      {std::chrono::milliseconds(0), wait::AfterRunningTotalsCommand, wait::AfterRunningTotalsCommand},
                      arrival);
        state.PumpToteState = arrival.arrived ? 1 : 0;
        if (context_.settings.DebugGilTok) {
            context_.screen.LogPumpMessage(pump, "Call Totes Inque Count");
            context_.screen.LogPumpMessage(pump, std::to_string(arrival.waiting));
        }
        if (!received) {
            refuse(pump, "totals not read", received.reason());
            return false;
        }
        const auto digits = decodeTotalsAnswer(*received);
        if (!digits) {
            refuse(pump, "totals not read", digits.reason());
            return false;
        }
        const Currency value = moneyTotal(*digits);
        if (context_.settings.DebugGilTok)
            context_.screen.LogPumpMessage(pump, formatPumpValue(value));
        const std::string modeText = mode == TotalsMode::Call ? "Call" : "Sale";
        if (context_.config.DebugSaleInfo)
            saleLog_.WriteSaleLog(pump, "Totes on : " + modeText, 0, 0, value.toDouble());

        PumpFile file(pump);
        if (mode == TotalsMode::Call) {
            state.PumpTotesPending = value != NoMoneyTotal;
            if (state.PumpTotesPending)
                file.write(pumpkeys::TotesHose1, value.toDouble());
            return state.PumpTotesPending;
        }
        const Currency atCall = Currency::fromDouble(file.read(pumpkeys::TotesHose1, 0.0));
        state.PumpCallTotesRead = value != atCall;
        if (!state.PumpCallTotesRead) {
            // The totaliser did not move since the call: nothing was delivered.
            context_.sales.ResetPumpAfterSale(pump, "");
            writeErrorLog("Reset INI on Equel Totes Pump : " + std::to_string(pump));
            saleLog_.WriteSaleLog(pump, "Reset INI on Equel Totes", value.toDouble(), 0, 0);
        }
        return state.PumpCallTotesRead;
    } catch (const std::exception&) {
        writeErrorLog(" Code (10) - Totaliser Read Error - No Char in commport0");
        return false;
    }
}

bool GilProtLoop::ReadShiftTotalisers(int pump)
{
    auto& state = context_.pumps[pump];
    state.PumpSaleTotesOK = false;
    std::optional<TotalsDigits> digits;
    try {
        AnswerArrival arrival;
        const auto received = askAnswer(pump, Command::Totals, TotalsAnswerBytes,
                                        {wait::BeforeShiftTotals, wait::BeforeShiftTotals, wait::AfterShiftTotalsCommand},
                                        arrival);
        state.PumpSaleTotesOK = arrival.arrived;
        if (context_.settings.DebugGilTok) {
            // Counted after the dropped first byte.
            context_.screen.LogPumpMessage(pump, "Shift Tote Inque Count");
            context_.screen.LogPumpMessage(pump, std::to_string(arrival.waiting > 0 ? arrival.waiting - 1 : 0));
        }
        const auto decoded = received ? decodeTotalsAnswer(*received) : Result<TotalsDigits>(received.reason());
        if (!decoded) {
            refuse(pump, "shift totals not read", decoded.reason());
            return false;
        }
        digits = *decoded;
    } catch (const std::exception&) {
        writeErrorLog(" Code (10) - Totaliser Read Error - No Char in commport0");
        return false;
    }

    const double litres = totalLitres(*digits, newFormat(pump));
    const Currency money = moneyTotal(*digits);
    if (context_.settings.DebugGilTok) {
        context_.screen.LogPumpMessage(pump, "Liter Tote" + gilDigitText(digits->volume, gilTotalsFieldWidth));
        context_.screen.LogPumpMessage(pump, "Rand  Tote" + gilDigitText(digits->money, gilTotalsFieldWidth));
    }
    bool stored = false;
    try {
        db::Table totalise("ConfigData", "Totalise");
        totalise.open();
        if (totalise.findKey({pump})) {
            totalise.edit();
            totalise.fieldByName("CloseEToteL1").setAsFloat(litres);
            totalise.fieldByName("CloseEToteC1").setAsMoney(db::MoneyUnits{money.raw()});
            totalise.post();
            state.PumpTotesRead = true;
            stored = true;
        }
        totalise.close();
    } catch (const std::exception&) {
        writeErrorLog("Code - 217 - Update Problem");
    }
    if (context_.settings.DebugGilTok) {
        context_.screen.LogPumpMessage(pump, "Liter Tote :-> " + formatPumpValue(litres));
        context_.screen.LogPumpMessage(pump, "Rands Tote :-> " + formatPumpValue(money));
    }
    return stored;
}

}  // namespace qem::gilbarco
