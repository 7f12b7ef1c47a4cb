#pragma once
// Counting a drop note by note and coin by coin: the denominations the configuration program
// writes to [Drop] Type1 to Type19 and the count typed under each.

#include "platform/text/currency.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace qem::till::shift::cash {

inline constexpr int kDenominations = 19;

struct DenominationColumn {
    std::string valueText;  // as written in the settings: ".01" to "200"
    std::string countText;  // as typed

    // 0 when the setting is no number.
    text::Currency value() const;
    // The count when it is a whole number.
    std::optional<std::int64_t> count() const;
    // count × value; a count that is no whole number adds nothing. Throws std::overflow_error.
    text::Currency total() const;
};

using DenominationCount = std::array<DenominationColumn, kDenominations>;

// The denominations of the till's settings, with no counts.
DenominationCount readDenominations();

struct CountCheck {
    enum class Verdict { Counted, NotEnoughMoney, NegativeCount };
    Verdict verdict = Verdict::Counted;
    text::Currency total;  // of the columns before a refused one, or of all
    int refusedColumn = 0;  // 1 to 19 when refused
};

// Column by column, the running total may not exceed `available`; a count below zero is refused.
CountCheck checkCount(const DenominationCount& count, text::Currency available);

// The sum of the columns' totals. Throws std::overflow_error.
text::Currency countedTotal(const DenominationCount& count);

}  // namespace qem::till::shift::cash
