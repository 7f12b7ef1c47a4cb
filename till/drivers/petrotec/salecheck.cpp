#include "till/drivers/petrotec/salecheck.h"

#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "till/drivers/petrotec/scaling.h"

namespace qem::petrotec {
namespace {

const Currency AllowedDifference = Currency::fromUnits(1);
constexpr int DifferencePrecision = 3;
constexpr int DifferenceDecimals = 2;

bool roundsDifference(MessageKind kind)
{
    return kind == MessageKind::SixDigitSale || kind == MessageKind::SixDigitSaleT;
}

// Written with three significant digits and two decimals, and read back.
Currency roundedDifference(Currency difference)
{
    const RegionalSettings plain;
    const std::string text =
        floatToStrF(difference, FloatFormat::Fixed, DifferencePrecision, DifferenceDecimals, plain);
    return tryStrToCurr(text, plain).value_or(difference);
}

}  // namespace

drivers::Sale amountsOf(const Message& sale, char region, char commaLit, Currency ppl)
{
    return drivers::Sale{ppl, LitresOf(commaLit, sale.litres), MoneyOf(region, sale.money)};
}

Result<Currency> checkSale(MessageKind kind, const drivers::Sale& sale)
{
    if (!sale.hasAllValues()) return Reject::MissingValue;
    Currency difference = sale.unitPrice * sale.volume - sale.money;
    if (roundsDifference(kind)) difference = roundedDifference(difference);
    const Currency magnitude = difference < Currency() ? -difference : difference;
    if (magnitude > AllowedDifference) return Reject::AmountsDisagree;
    return difference;
}

}  // namespace qem::petrotec
