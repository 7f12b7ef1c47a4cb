#include "till/core/receipt/receiptmoney.h"

#include "platform/text/floatformat.h"

namespace qem {
namespace {

// The rounding is the currency decimals', never the precision's.
constexpr int AllDigits = 18;

}  // namespace

std::string receiptMoney(Currency value, const RegionalSettings& regional)
{
    return floatToStrF(value, FloatFormat::Number, AllDigits, regional.currencyDecimals, regional);
}

std::string receiptMoney(double value, const RegionalSettings& regional)
{
    return floatToStrF(value, FloatFormat::Number, AllDigits, regional.currencyDecimals, regional);
}

}  // namespace qem
