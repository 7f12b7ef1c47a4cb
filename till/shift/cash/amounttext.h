#pragma once
// Amounts of the cash office as the cashier types them and as its windows and slips show them,
// in the regional format and always as Currency.

#include "platform/text/currency.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qem::till::shift::cash {

struct TypedAmount {
    enum class Verdict { Amount, NotANumber, NotAboveZero };
    Verdict verdict = Verdict::NotANumber;
    text::Currency amount;
};

// An empty box, or blanks only: nothing happens.
bool nothingTyped(std::string_view text);

// Money leaves the drawer only in amounts above zero.
TypedAmount readTypedAmount(std::string_view text);
// The same verdict of an amount worked out rather than typed.
TypedAmount countedAmount(text::Currency amount);

// A whole number as typed: digits after an optional minus sign, nothing else.
std::optional<std::int64_t> wholeNumber(std::string_view text);

// What the cashier is told of a refused amount.
std::string refusalText(const TypedAmount& typed, std::string_view text);

// Two decimals, no thousands separators: the amount boxes and the available labels.
std::string plainAmount(text::Currency amount);

// The currency symbol, `gap` and the amount in the regional number format: "R  1,234.50".
std::string currencyAmount(text::Currency amount, std::string_view gap);

}  // namespace qem::till::shift::cash
