/*
 * Names the common choices of format, precision and decimals for floatToStrF, which does the
 * rounding and layout.
 */
#include "platform/text/numbertext.h"

#include "platform/text/floatformat.h"

namespace qem::text {
namespace {

// Enough significant digits for any amount the tables hold.
constexpr int AllMoneyDigits = 18;

}  // namespace

std::string numberText(double value, int decimals, int precision, const RegionalSettings& settings)
{
    return floatToStrF(value, FloatFormat::Number, precision, decimals, settings);
}

std::string moneyText(Currency value, int precision, const RegionalSettings& settings)
{
    return floatToStrF(value, FloatFormat::Number, precision, settings.currencyDecimals, settings);
}

std::string cashierAmountText(Currency value, const RegionalSettings& settings)
{
    // The symbol goes in front whatever currencyFormat says, so a negative amount has its sign
    // after the symbol: "R  -1,234.50".
    return settings.currencySymbol + "  " + moneyText(value, AllMoneyDigits, settings);
}

}  // namespace qem::text
