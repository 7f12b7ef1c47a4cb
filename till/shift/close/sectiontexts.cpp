#include "till/shift/close/sectiontexts.h"

#include "platform/text/floatformat.h"
#include "platform/text/numbertext.h"
#include "platform/text/padding.h"
#include "platform/text/regionalsettings.h"

namespace qem::shift {

namespace {
// Enough significant digits for any amount the money type holds.
constexpr int MoneyDigits = 18;
}  // namespace

std::string amountText(Currency value) { return moneyText(value, MoneyDigits); }

std::string wholeNumber(double value, int precision) { return numberText(value, 0, precision); }

std::string plainAmount(Currency value) { return floatToStr(value.toDouble()); }

std::string totalLine(Currency sum) { return "Total " + ReportPadLeft(amountText(sum), 34); }

std::string symbolTotalLine(std::string_view label, Currency amount, int width, int gap)
{
    const std::string text = std::string(label) + RegionalSettings::current().currencySymbol +
                             std::string(static_cast<std::size_t>(gap), ' ') + amountText(amount);
    return ReportPadLeft(text, width);
}

}  // namespace qem::shift
