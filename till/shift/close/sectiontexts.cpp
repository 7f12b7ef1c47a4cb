/*
 * Turns numbers and amounts into report text. Both closing lines build on amountText, so they
 * write money alike.
 */
#include "till/shift/close/sectiontexts.h"

#include "platform/text/floatformat.h"
#include "platform/text/numbertext.h"
#include "platform/text/padding.h"
#include "platform/text/regionalsettings.h"

namespace qem::till::shift::close {

namespace {
// Enough significant digits for any amount the money type holds.
constexpr int MoneyDigits = 18;
}  // namespace

std::string amountText(text::Currency value) { return moneyText(value, MoneyDigits); }

std::string wholeNumber(double value, int precision) { return text::numberText(value, 0, precision); }

std::string plainAmount(text::Currency value) { return text::floatToStr(value.toDouble()); }

// "Total " takes 6 columns and the padded amount 34, which together make the 40 of a report line.
std::string totalLine(text::Currency sum) { return "Total " + text::ReportPadLeft(amountText(sum), 34); }

std::string symbolTotalLine(std::string_view label, text::Currency amount, int width, int gap)
{
    // `gap` must not be negative: the cast to an unsigned size would turn -1 into an enormous
    // count of blanks.
    const std::string text = std::string(label) + text::RegionalSettings::current().currencySymbol +
                             std::string(static_cast<std::size_t>(gap), ' ') + amountText(amount);
    return text::ReportPadLeft(text, width);
}

}  // namespace qem::till::shift::close
