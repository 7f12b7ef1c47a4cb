#include "till/core/receipt/receiptmoney.h"

#include "platform/text/floatformat.h"

namespace qem::till::core::receipt {
namespace {

// The rounding is the currency decimals', never the precision's.
constexpr int AllDigits = 18;

}  // namespace

std::string receiptMoney(text::Currency value, const text::RegionalSettings& regional)
{
    return floatToStrF(value, text::FloatFormat::Number, AllDigits, regional.currencyDecimals, regional);
}

std::string receiptMoney(double value, const text::RegionalSettings& regional)
{
    return floatToStrF(value, text::FloatFormat::Number, AllDigits, regional.currencyDecimals, regional);
}

}  // namespace qem::till::core::receipt
