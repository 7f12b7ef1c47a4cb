// The box's sales and shift totalisers. A sale whose amounts agree is stored with step One and
// handed to the posting before the box hears "!"; one that disagrees is answered "?" and the box
// sends it again.

#include "till/drivers/petrotec/driver/petroprot.h"

#include "domain/pumpfile/pumpfile.h"
#include "domain/totes/totetables.h"
#include "platform/text/floatformat.h"
#include "till/drivers/petrotec/linetiming.h"
#include "till/drivers/petrotec/salecheck.h"
#include "till/drivers/petrotec/scaling.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <exception>
#include <functional>

namespace qem::till::drivers::petrotec {

namespace k = domain::pumpfile::pumpkeys;

namespace {

// The hose digit a command can carry; 0 for anything else.
int lineHose(int hose) { return hose >= 0 && hose <= 9 ? hose : 0; }

bool isLostSale(MessageKind kind)
{
    return kind == MessageKind::SixDigitLostSale || kind == MessageKind::SixDigitLostSaleLong;
}

bool saleNamesHose(MessageKind kind)
{
    return kind == MessageKind::SixDigitSale || kind == MessageKind::SixDigitSaleT ||
           kind == MessageKind::StandAloneSale;
}

forecourt::pacing::Task<std::optional<forecourt::driverkit::PumpSaleData>> saleAsSent(
    forecourt::driverkit::PumpSaleData sale)
{
    co_return sale;
}

std::string amountsText(const common::Sale& sale)
{
    return "Amount : " + currToStr(sale.money) + " Liters : " + text::floatToStr(sale.volume) +
           " PPL : " + currToStr(sale.unitPrice);
}

}  // namespace

int TFrmPetroTecMuliplexer::saleHose(const Message& message) const
{
    const int pump = message.pump;
    int hose = saleNamesHose(message.kind) ? message.hose.value_or(0) : PetroPumpHose[pump];
    // After a restart nothing is remembered: the pump file keeps the hose of the call.
    if (hose == 0)
        hose = domain::pumpfile::PumpFile(pump).read(k::Hose);
    return hose;
}

forecourt::pacing::Task<bool> TFrmPetroTecMuliplexer::onSale(const Message& message, const std::string& frameText)
{
    const int pump = message.pump;
    const int hose = saleHose(message);
    if (!domain::pumpfile::PumpFile(pump).read(k::IdleToDisp)) {
        if (message.kind == MessageKind::StandAloneSale) {
            answer(Acknowledge);
            saleTrace("Stand alone Tote data received" + frameText);
            voice_.errorLog("Stand Alone Tote Received" + frameText);
            co_return true;
        }
        // No delivery pending: a sale already taken, sent again. Taken once is enough.
        co_await acknowledgeThen(isLostSale(message.kind) ? wait::BeforeStrayLostSaleClear
                                                         : std::chrono::milliseconds(0));
        co_await ClearToIdle(pump, lineHose(hose));
        saleTrace("Sale data Received  Idle to disp =0 " + frameText);
        co_return true;
    }

    if (message.kind != MessageKind::SixDigitLostSaleLong)
        PetroPumpState[pump] = forecourt::DispenserState::Money;
    const auto& state = context_.pumps[pump];
    const text::Currency ppl = hosePrice(pump, hose);
    const common::Sale sale = amountsOf(message, state.PumpRegion, state.PumpCommaLit, ppl);
    const bool amountLines = context_.config.ErrorPumpEnabled;
    if (amountLines)
        voice_.errorLog(" " + amountsText(sale));
    const auto difference = checkSale(message.kind, sale);
    if (!difference) {
        if (amountLines)
            voice_.errorLog("Failed " + amountsText(sale));
        lastRefusedSale_ = RefusedSale{pump, message.litres, message.money};
        co_return false;
    }
    if (amountLines)
        voice_.errorLog("Diff : " + currToStr(*difference));

    // The posting books the hose's grade from the pump file.
    co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                 domain::pumpfile::PumpFileChanges().set(k::Hose, hose));
    co_await handOverFinishedDelivery(
        context_, pump, std::bind_front(&saleAsSent, forecourt::driverkit::PumpSaleData{sale.money, sale.volume, ppl}));
    // Stored with step One: the box may forget it now. Until the clear, the file says the box
    // holds the pump (the posting's reset of the file says Idle), for a till stopped in between.
    PetroPumpHose[pump] = hose;
    co_await forecourt::driverkit::writePumpFile(
        context_.pacer, pump,
        domain::pumpfile::PumpFileChanges().set(k::Status, std::string(stateWord(forecourt::DispenserState::Money))));
    co_await acknowledgeThen(wait::BeforeSaleClear);
    co_await ClearToIdle(pump, lineHose(hose));
    co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                 domain::pumpfile::PumpFileChanges().set(k::SaleLoop, 0));
    saleTrace("Sale data Received " + frameText);
    trace("Pump Nu : " + std::to_string(pump) + "  Hose Nu : " + std::to_string(hose) + "  Litres : " +
          message.litres + "  Money : " + message.money);
    co_return true;
}

forecourt::pacing::Task<> TFrmPetroTecMuliplexer::onShiftTotaliser(const Message& message)
{
    const int pump = message.pump;
    const int hose = message.hose.value_or(0);
    trace("Pump Nu : " + std::to_string(pump) + "  Hose Nu : " + std::to_string(hose) +
          "  LitresTote For shift :" + message.totaliser);
    const auto litres = shiftTotaliserLitres(message.totaliser);
    if (!litres) {
        voice_.errorLog("Pump " + std::to_string(pump) + " shift totaliser not read: " +
                        std::string(describe(litres.reason())));
        co_return;
    }
    try {
        domain::totes::storeClosingReading(pump, hose, *litres, text::Currency());
        answer(Acknowledge);
    } catch (const std::exception&) {
        // Not acknowledged: the box sends the reading again.
        voice_.errorLog("Code - 217 - Update Problem");
    }
}

}  // namespace qem::till::drivers::petrotec
