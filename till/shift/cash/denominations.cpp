/*
 * Holds the arithmetic of a counted drop: reading the denominations, multiplying them by the typed
 * counts and stopping at the first column that cannot be accepted.
 */
#include "till/shift/cash/denominations.h"

#include "platform/text/convert.h"
#include "till/core/tillsettingsfile.h"
#include "till/shift/cash/amounttext.h"

#include <stdexcept>

namespace qem::till::shift::cash {

text::Currency DenominationColumn::value() const { return text::tryStrToCurr(valueText).value_or(text::Currency{}); }

std::optional<std::int64_t> DenominationColumn::count() const { return wholeNumber(countText); }

// Fifty with a count of 3 gives 150; unreadable text on either side gives 0.
text::Currency DenominationColumn::total() const { return value() * text::Currency::fromUnits(count().value_or(0)); }

DenominationCount readDenominations()
{
    const settings::QemPosIniFile settings = core::tillSettingsFile();
    DenominationCount count;
    for (int k = 1; k <= kDenominations; ++k)
        count[k - 1].valueText = settings.read(settings::qempos::Drop::Type(k));
    return count;
}

CountCheck checkCount(const DenominationCount& count, text::Currency available)
{
    CountCheck check;
    for (int k = 1; k <= kDenominations; ++k) {
        const DenominationColumn& column = count[k - 1];
        // Tested before adding, as a negative count would lower the running total and make room
        // for later columns.
        if (column.count().value_or(0) < 0)
            return {CountCheck::Verdict::NegativeCount, check.total, k};
        text::Currency next;
        try {
            next = check.total + column.total();
        } catch (const std::overflow_error&) {
            // A total too large to represent is certainly above what is available, so it gets the
            // same verdict.
            return {CountCheck::Verdict::NotEnoughMoney, check.total, k};
        }
        if (next > available)
            return {CountCheck::Verdict::NotEnoughMoney, check.total, k};
        check.total = next;
    }
    return check;
}

text::Currency countedTotal(const DenominationCount& count)
{
    text::Currency total;
    for (const DenominationColumn& column : count)
        total += column.total();
    return total;
}

}  // namespace qem::till::shift::cash
