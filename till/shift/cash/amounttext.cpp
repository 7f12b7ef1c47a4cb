/*
 * Turns typed text into judged amounts and amounts back into text. Typed and calculated amounts
 * both pass through countedAmount, so the rule of above zero stands in one place. A refused result
 * then goes to refusalText together with the text as typed.
 */
#include "till/shift/cash/amounttext.h"

#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "till/core/receipt/receiptmoney.h"

#include <charconv>

namespace qem::till::shift::cash {

namespace {

// Rounded by the decimals alone, never by a count of significant digits.
constexpr int EveryDigit = 18;

}  // namespace

// Only the space counts as blank; a tab is typed text.
bool nothingTyped(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

TypedAmount countedAmount(text::Currency amount)
{
    return {amount > text::Currency{} ? TypedAmount::Verdict::Amount : TypedAmount::Verdict::NotAboveZero, amount};
}

TypedAmount readTypedAmount(std::string_view text)
{
    const auto amount = text::tryStrToCurr(text);
    // The default result carries NotANumber.
    return amount ? countedAmount(*amount) : TypedAmount{};
}

std::optional<std::int64_t> wholeNumber(std::string_view text)
{
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Text left over is refused, so "12a" is not 12; a number too large for 64 bits sets error.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size())
        return std::nullopt;
    return number;
}

std::string refusalText(const TypedAmount& typed, std::string_view text)
{
    if (typed.verdict == TypedAmount::Verdict::NotAboveZero)
        return "Please enter an amount above 0.";
    return "'" + std::string(text) + "' is not a valid floating point value";
}

// 1234.5 gives 1234.50 where the decimal sign is a point.
std::string plainAmount(text::Currency amount) { return floatToStrF(amount, text::FloatFormat::Fixed, EveryDigit, 2); }

std::string currencyAmount(text::Currency amount, std::string_view gap)
{
    const auto& regional = text::RegionalSettings::current();
    return regional.currencySymbol + std::string(gap) + core::receipt::receiptMoney(amount, regional);
}

}  // namespace qem::till::shift::cash
