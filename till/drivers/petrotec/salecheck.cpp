/*
 * Turns a sale's digit strings into amounts, then compares litres at the price with the money,
 * handing back the signed difference or a reason for refusal.
 */
#include "till/drivers/petrotec/salecheck.h"

#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "till/drivers/petrotec/scaling.h"

namespace qem::till::drivers::petrotec {
namespace {

// The limit itself still passes: 10 litres at 1.50 against 14.00 differ by 1.00 and are taken,
// against 13.99 they are refused.
const text::Currency AllowedDifference = text::Currency::fromUnits(1);
constexpr int DifferencePrecision = 3;
constexpr int DifferenceDecimals = 2;

bool roundsDifference(MessageKind kind)
{
    return kind == MessageKind::SixDigitSale || kind == MessageKind::SixDigitSaleT;
}

// Written with three significant digits and two decimals, and read back.
text::Currency roundedDifference(text::Currency difference)
{
    // One settings object both writes and reads the text, so the decimal separator matches
    // whatever the till's region is.
    const text::RegionalSettings plain;
    const std::string text =
        floatToStrF(difference, text::FloatFormat::Fixed, DifferencePrecision, DifferenceDecimals, plain);
    return tryStrToCurr(text, plain).value_or(difference);
}

}  // namespace

common::Sale amountsOf(const Message& sale, char region, char commaLit, text::Currency ppl)
{
    return common::Sale{ppl, LitresOf(commaLit, sale.litres), MoneyOf(region, sale.money)};
}

Result<text::Currency> checkSale(MessageKind kind, const common::Sale& sale)
{
    if (!sale.hasAllValues()) return Reject::MissingValue;
    text::Currency difference = sale.unitPrice * sale.volume - sale.money;
    // Rounding must come before the comparison: a difference of 1.004 becomes 1.00 and passes for
    // a 6-digit sale, but is refused for the other kinds.
    if (roundsDifference(kind)) difference = roundedDifference(difference);
    const text::Currency magnitude = difference < text::Currency() ? -difference : difference;
    if (magnitude > AllowedDifference) return Reject::AmountsDisagree;
    return difference;
}

}  // namespace qem::till::drivers::petrotec
