// The capture of a finished Wayne Dir or iGem sale: its litres, price and money, checked before
// they go to the posting.

#include "till/drivers/wayne/driver/waynedirect.h"

#include "domain/pumpfile/pumpfile.h"
#include "till/drivers/wayne/readings.h"

namespace qem::till::drivers::wayne {

namespace {

// An iGem pump's money above what its litres cost by more than this is not believed.
const text::Currency igemMoneySlack = text::Currency::fromUnits(1);

// A dash marks a read that failed, so that it is not mistaken for a value of 0.
std::string digitsText(const std::optional<std::uint32_t>& digits)
{
    return digits ? std::to_string(*digits) : std::string("-");
}

}  // namespace

// The last check for both families: litres, money and price must all be above zero, or no sale is
// returned. The trace text goes to the sale log only and has no part in the decision.
std::optional<forecourt::driverkit::PumpSaleData> WayneDirectDriver::takeSale(int pump, double litres,
                                                                              text::Currency money, text::Currency ppl,
                                                                              const char* trace)
{
    const bool taken = litres > 0 && money > text::Currency() && ppl > text::Currency();
    const std::string comment = taken ? "Call Sale Data Passed" : "Call Sale Data Failed";
    if (context_.config.DebugSaleInfo)
        voice_.saleLog(pump, comment + "  " + trace, money.toDouble(), litres, ppl.toDouble());
    if (context_.settings.DebugWayneDirectSale)
        voice_.pumpMessage(pump, comment);
    if (!taken)
        return std::nullopt;
    return forecourt::driverkit::PumpSaleData{money, litres, ppl};
}

// Captures a Dir sale from volume alone. The litres come from the status replies and the price
// from the till, and the money is worked out from the two.
forecourt::pacing::Task<std::optional<forecourt::driverkit::PumpSaleData>> WayneDirectDriver::ReadDirectSale(int pump)
{
    // Stored by onMoney from the status reply that opened this poll, so only one more exchange is
    // needed here.
    const double litresA = WayneSaleVolume[pump];
    const auto reply = co_await askStatus(pump, wait::AfterSaleCheckStatusRequest);
    // A missing reply becomes 0, which fails the comparison below. The exact comparison of doubles
    // works because an unchanged count goes through the same conversion both times.
    const double litresB = reply ? reply->litres : 0;
    if (context_.config.DebugSaleInfo) {
        voice_.saleLog(pump, "Sale Check Var A", 0, litresA, 0);
        voice_.saleLog(pump, "Sale Check Var B", 0, litresB, 0);
    }
    // Two status replies 200 ms apart must agree: the volume has stopped.
    if (!(litresB > 0 && litresB == litresA))
        co_return std::nullopt;
    // The hose comes from the pump file, where onMoney has already replaced a 0 with 1.
    const auto ppl = salePrice(pump, domain::pumpfile::PumpFile(pump).read(domain::pumpfile::pumpkeys::Hose, 1));
    if (!ppl)
        co_return std::nullopt;
    // The volumes are compared as read; the pump's decimal setting is applied only afterwards.
    const auto litres = saleLitres(litresA, context_.pumps[pump].PumpCommaLit);
    if (!litres) {
        cannotCapture(pump, std::string(describe(litres.reason())));
        co_return std::nullopt;
    }
    // 10 litres at 12.34 give 123.40; the product is rounded to four decimals.
    co_return takeSale(pump, *litres, (*ppl * *litres).roundedTo(4), *ppl, "Dir");
}

forecourt::pacing::Task<std::optional<std::uint32_t>> WayneDirectDriver::readIGemValue(const Bytes& request)
{
    const auto reply = co_await line_.exchange(request, wait::AfterIGemSaleRequest);
    // The pause comes before the reply is judged, so the next request keeps its distance even
    // after a failed read.
    co_await line_.pause(port_.betweenIGemSaleReads);
    if (!reply)
        co_return std::nullopt;
    const auto digits = igemSaleDigits(*reply);
    if (!digits)
        co_return std::nullopt;
    co_return *digits;
}

// Captures an iGem sale, where the pump reports money as well as litres. Both are read twice,
// checked against each other and against the till's price, and passed to takeSale.
forecourt::pacing::Task<std::optional<forecourt::driverkit::PumpSaleData>> WayneDirectDriver::ReadIGemSale(int pump)
{
    const auto& state = context_.pumps[pump];
    // Looked up before the line is used: without a price the four reads would be wasted.
    const auto ppl = salePrice(pump, domain::pumpfile::PumpFile(pump).read(domain::pumpfile::pumpkeys::Hose, 1));
    if (!ppl)
        co_return std::nullopt;
    const LinePump onLine = *LinePump::of(pump);
    // Money and litres alternate, so the two reads of one value have another exchange between them
    // and a figure that is still changing shows up as a difference.
    const auto moneyA = co_await readIGemValue(igemSaleMoneyRequest(onLine));
    const auto litresA = co_await readIGemValue(igemSaleVolumeRequest(onLine));
    const auto moneyB = co_await readIGemValue(igemSaleMoneyRequest(onLine));
    const auto litresB = co_await readIGemValue(igemSaleVolumeRequest(onLine));
    if (context_.settings.DebugWayneDirectSale) {
        voice_.pumpMessage(pump, "Litres A : " + digitsText(litresA));
        voice_.pumpMessage(pump, "Rands A  : " + digitsText(moneyA));
        voice_.pumpMessage(pump, "Litres B : " + digitsText(litresB));
        voice_.pumpMessage(pump, "Rands  B : " + digitsText(moneyB));
    }
    // A value counts only when both reads gave it; a read that failed agrees with nothing.
    const double litres = litresA && litresA == litresB ? igemSaleLitres(*litresB, state.PumpCommaLit) : 0.0;
    // Two different money reads, or a failed one, leave zero here, and takeSale refuses a sale
    // with zero money.
    text::Currency money = moneyA && moneyA == moneyB ? igemSaleMoney(*moneyB, state.PumpRegion) : text::Currency();
    if (moneyB && litresB) {
        // What the litres cost at the till's price, taken from the second reads alone.
        const text::Currency computed = (*ppl * igemSaleLitres(*litresB, state.PumpCommaLit)).roundedTo(4);
        // Only money that is too high is replaced. When 10 litres at 12.34 compute to 123.40, a
        // reading above that plus the slack becomes 123.40, while one below it is kept as read.
        if (igemSaleMoney(*moneyB, state.PumpRegion) > computed + igemMoneySlack)
            money = computed;
    }
    co_return takeSale(pump, litres, money, *ppl, "iGem");
}

}  // namespace qem::till::drivers::wayne
