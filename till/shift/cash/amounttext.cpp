#include "till/shift/cash/amounttext.h"

#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "till/core/receipt/receiptmoney.h"

#include <charconv>

namespace qem::till::cash {

namespace {

// Rounded by the decimals alone, never by a count of significant digits.
constexpr int EveryDigit = 18;

}  // namespace

bool nothingTyped(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

TypedAmount countedAmount(Currency amount)
{
    return {amount > Currency{} ? TypedAmount::Verdict::Amount : TypedAmount::Verdict::NotAboveZero, amount};
}

TypedAmount readTypedAmount(std::string_view text)
{
    const auto amount = tryStrToCurr(text);
    return amount ? countedAmount(*amount) : TypedAmount{};
}

std::optional<std::int64_t> wholeNumber(std::string_view text)
{
    std::int64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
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

std::string plainAmount(Currency amount) { return floatToStrF(amount, FloatFormat::Fixed, EveryDigit, 2); }

std::string currencyAmount(Currency amount, std::string_view gap)
{
    const auto& regional = RegionalSettings::current();
    return regional.currencySymbol + std::string(gap) + receiptMoney(amount, regional);
}

}  // namespace qem::till::cash
