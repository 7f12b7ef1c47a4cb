/*
 * Reads the typed amount, gives up early when there is none, then compares it with the sale total
 * and works out the change.
 */
#include "till/core/payment/tendercheck.h"

#include "platform/text/convert.h"

namespace qem::till::core::payment {

TenderCheck checkTender(std::string_view tenderedText, text::Currency saleTotal, TenderComparison comparison,
                        const text::RegionalSettings& regional)
{
    TenderCheck check;
    const auto read = tryStrToCurr(tenderedText, regional);
    if (tenderedText.empty() || !read)
        return check;
    const bool rounded = comparison == TenderComparison::Rounded;
    const int decimals = regional.currencyDecimals;
    check.tendered = rounded ? read->roundedTo(decimals) : *read;
    const text::Currency total = rounded ? saleTotal.roundedTo(decimals) : saleTotal;
    if (total > check.tendered) {
        check.verdict = TenderVerdict::TooSmall;
        return check;
    }
    check.verdict = TenderVerdict::Accepted;
    // The unrounded total is taken off even after a rounded comparison, so a total of 47.3049 paid
    // with 47.30 leaves -0.0049.
    check.change = check.tendered - saleTotal;
    return check;
}

}  // namespace qem::till::core::payment
