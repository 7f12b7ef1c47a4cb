// The end of a delivery, under the family's lock: the sale read from the pump (or its hose),
// stored with step One and the hose still to clear, handed to the posting, then the hose
// cleared; and a sale the till does not expect, logged and cleared.

#include "till/drivers/agw/driver/agwprot.h"

#include "platform/text/floatformat.h"
#include "till/drivers/agw/looptiming.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <functional>

namespace qem::till::drivers::agw {

namespace {

namespace k = domain::pumpfile::pumpkeys;

constexpr int agwLogPrecision = 10;

std::string twoDecimals(double value)
{
    return floatToStrF(value, text::FloatFormat::Fixed, agwLogPrecision, 2);
}

// The pump reports its price with every sale, also when no fuel went out.
bool nothingIn(const Sale& sale)
{
    return sale.volume == 0 && sale.money == text::Currency();
}

}  // namespace

forecourt::pacing::Task<> AgwSpdLoop::onMoney(int pump)
{
    auto& state = context_.pumps[pump];
    const auto section = co_await shared_.AgwLock.turn();
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    const bool saleOK = stored.read(k::SaleOK, true);
    const bool idleToDisp = stored.read(k::IdleToDisp);
    if (!saleOK && idleToDisp) {
        countAnswer(state.PumpErrorCount, AgwErrorLimits);
        if (singleHose(pump)) {
            co_await takeFinishedSale(pump, FirstHose);
            co_return;
        }
        state.PumpHose = stored.read(k::Hose);
        if (state.PumpHose == 0 && stored.read(k::HoseRaised) > 0) {
            state.PumpHose = stored.read(k::HoseRaised);
            co_await forecourt::driverkit::writePumpFile(
                context_.pacer, pump, domain::pumpfile::PumpFileChanges().set(k::Hose, state.PumpHose));
        }
        if (state.PumpHose == 0)
            state.PumpHose = co_await findMoneyHose(pump);
        if (state.PumpHose > 0)
            co_await takeFinishedSale(pump, state.PumpHose);
    } else if (saleOK && !idleToDisp && !singleHose(pump)) {
        co_await clearStaleSales(pump);
    }
}

// The hose whose delivery ended, asked of every hose that is not disabled; the highest wins.
forecourt::pacing::Task<int> AgwSpdLoop::findMoneyHose(int pump)
{
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    int found = 0;
    for (int hose = FirstHose; hose <= LastHose; ++hose)
        if (!stored.read(k::DisableHose(hose)) && co_await ReadHoseStatus(pump, hose) == Status::Money)
            found = hose;
    if (found > 0)
        co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                     domain::pumpfile::PumpFileChanges().set(k::Hose, found));
    co_return found;
}

forecourt::pacing::Task<> AgwSpdLoop::takeFinishedSale(int pump, int hose)
{
    nothingDelivered_ = false;
    co_await handOverFinishedDelivery(context_, pump, std::bind_front(&AgwSpdLoop::readStoredSale, this, pump, hose));
    if (nothingDelivered_) {
        // The hose was authorised and hung up without fuel: there is no sale to keep.
        voice_.saleLog(pump, "No fuel delivered", 0, 0, 0);
        co_await ResetHose(pump, hose);
        context_.sales.ResetPumpAfterSale(pump, "No Sale");
        co_return;
    }
    co_await clearPendingHose(pump);
}

forecourt::pacing::Task<std::optional<forecourt::driverkit::PumpSaleData>> AgwSpdLoop::readStoredSale(int pump,
                                                                                                      int hose)
{
    const auto sale = co_await readSaleReply(pump, hose);
    if (!sale)
        co_return std::nullopt;
    if (context_.config.DebugSaleInfo)
        voice_.saleLog(pump, " Sale Check ", sale->money.toDouble(), sale->volume, sale->unitPrice.toDouble());
    if (!sale->hasAllValues()) {
        nothingDelivered_ = nothingIn(*sale);
        if (!nothingDelivered_)
            voice_.pumpMessage(pump, "Pump " + std::to_string(pump) + " hose " + std::to_string(hose) +
                                         ": a sale with a value of 0 is read again");
        co_return std::nullopt;
    }
    co_return forecourt::driverkit::PumpSaleData{sale->money, sale->volume, sale->unitPrice,
                                                 domain::pumpfile::PumpFileChanges().set(k::HoseToClear, hose)};
}

forecourt::pacing::Task<> AgwSpdLoop::clearPendingHose(int pump)
{
    const int hose = domain::pumpfile::PumpFile(pump).read(k::HoseToClear);
    if (hose < FirstHose || hose > LastHose || !line_.isOpen())
        co_return;
    co_await ResetHose(pump, hose);
    co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                 domain::pumpfile::PumpFileChanges().set(k::HoseToClear, 0));
}

// A multi-hose pump shows a sale the till does not expect: each hose is read and cleared from
// hose 4 down, and what a hose held goes to Error.Log and the sale trace, never to the posting.
forecourt::pacing::Task<> AgwSpdLoop::clearStaleSales(int pump)
{
    for (int hose = LastHose; hose >= FirstHose; --hose) {
        const auto sale = co_await readSaleReply(pump, hose);
        if (sale && !nothingIn(*sale)) {
            voice_.errorLog("Pump " + std::to_string(pump) + " Hose " + std::to_string(hose) +
                            " stale sale cleared - Money : " + twoDecimals(sale->money.toDouble()) +
                            "  Liter : " + twoDecimals(sale->volume) +
                            "  PPL : " + twoDecimals(sale->unitPrice.toDouble()));
            voice_.saleLog(pump, "Stale sale cleared, hose " + std::to_string(hose), sale->money.toDouble(),
                           sale->volume, sale->unitPrice.toDouble());
        }
        if (sale)
            co_await ResetHose(pump, hose);
        if (hose > FirstHose)
            co_await line_.pause(hose > 2 ? wait::AfterStaleHoseHigh : wait::AfterStaleHose2);
    }
    context_.pumps[pump].SaleStepDone[1] = false;
    co_await forecourt::driverkit::writePumpFile(
        context_.pacer, pump, domain::pumpfile::PumpFileChanges().set(k::Step(1), false).set(k::SaleOK, true));
}

}  // namespace qem::till::drivers::agw
