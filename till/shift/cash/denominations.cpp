#include "till/shift/cash/denominations.h"

#include "platform/text/convert.h"
#include "till/core/tillsettingsfile.h"
#include "till/shift/cash/amounttext.h"

#include <stdexcept>

namespace qem::till::cash {

Currency DenominationColumn::value() const { return tryStrToCurr(valueText).value_or(Currency{}); }

std::optional<std::int64_t> DenominationColumn::count() const { return wholeNumber(countText); }

Currency DenominationColumn::total() const { return value() * Currency::fromUnits(count().value_or(0)); }

DenominationCount readDenominations()
{
    const QemPosIniFile settings = tillSettingsFile();
    DenominationCount count;
    for (int k = 1; k <= kDenominations; ++k)
        count[k - 1].valueText = settings.read(qempos::Drop::Type(k));
    return count;
}

CountCheck checkCount(const DenominationCount& count, Currency available)
{
    CountCheck check;
    for (int k = 1; k <= kDenominations; ++k) {
        const DenominationColumn& column = count[k - 1];
        if (column.count().value_or(0) < 0)
            return {CountCheck::Verdict::NegativeCount, check.total, k};
        Currency next;
        try {
            next = check.total + column.total();
        } catch (const std::overflow_error&) {
            return {CountCheck::Verdict::NotEnoughMoney, check.total, k};
        }
        if (next > available)
            return {CountCheck::Verdict::NotEnoughMoney, check.total, k};
        check.total = next;
    }
    return check;
}

Currency countedTotal(const DenominationCount& count)
{
    Currency total;
    for (const DenominationColumn& column : count)
        total += column.total();
    return total;
}

}  // namespace qem::till::cash
