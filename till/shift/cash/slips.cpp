/*
 * Turns a cash drop or a payout into the text lines of its slip, without printing anything. Both
 * slips are put together from the same heading, stamp, amount and signature blocks, so a change to
 * one of those helpers shows on both. A counted drop gets a table of denominations as well.
 */
#include "till/shift/cash/slips.h"

#include "platform/text/dateformat.h"
#include "platform/text/padding.h"
#include "till/shift/cash/amounttext.h"

namespace qem::till::shift::cash {

namespace {

const std::string kDashes(40, '-');
constexpr const char* kBlankLine = "  ";

void addHeading(std::vector<std::string>& lines, const char* title)
{
    lines.insert(lines.end(), {title, kDashes, kBlankLine});
}

void addStamp(std::vector<std::string>& lines, const SlipStamp& stamp)
{
    lines.push_back("Till Number: " + stamp.till);
    lines.push_back("Shift Number : " + stamp.shift);
    lines.push_back("Cashier Name : " + stamp.cashier);
    lines.push_back("Date : " + text::dateToStr(stamp.when) + "   Time :" + text::timeToStr(stamp.when));
    lines.push_back(kDashes);
}

// The amount comes from the slip as the caller set it. It is not added up from the count, so the
// two must already agree.
std::string amountLine(text::Currency amount) { return "Cash Drop Amount : " + currencyAmount(amount, "  "); }

void addSignature(std::vector<std::string>& lines)
{
    lines.insert(lines.end(), 4, kBlankLine);
    lines.push_back("Cashier : ______________________________");
    lines.insert(lines.end(), 3, kBlankLine);
}

// Only the denominations the till has; a count that is no whole number prints as typed and
// counts nothing.
void addCount(std::vector<std::string>& lines, const DenominationCount& count)
{
    lines.push_back("Unit Type         Count            Total");
    lines.push_back(kDashes);
    for (const DenominationColumn& column : count) {
        // An empty value text marks a column for which the till has no denomination.
        if (column.valueText.empty())
            continue;
        // The widths 6 + 7 + 6 + 8 + 10 come to 37 characters, which stays within the 40 dashes as
        // long as the texts fit their columns.
        lines.push_back(text::PadLeft(" " + column.valueText, 6) + std::string(7, ' ') +
                        text::PadLeft(column.countText, 6) + std::string(8, ' ') +
                        text::PadLeft(plainAmount(column.total()), 10));
    }
    lines.push_back(kDashes);
}

}  // namespace

// slip.count is only read here and not owned, so the count must outlive the call. A null pointer
// means a drop typed as one amount.
std::vector<std::string> dropSlipLines(const DropSlip& slip)
{
    std::vector<std::string> lines;
    addHeading(lines, "               CASH DROP ");
    lines.push_back("Cash Drop Number : " + std::to_string(slip.number));
    lines.push_back("Cash Drop Ref/Bag Number : " + slip.bagNumber);
    addStamp(lines, slip.stamp);
    if (slip.count)
        addCount(lines, *slip.count);
    lines.push_back(amountLine(slip.amount));
    // addCount closes its table with dashes above the amount. Without a count the dashes go below
    // the amount instead.
    if (!slip.count)
        lines.push_back(kDashes);
    addSignature(lines);
    return lines;
}

std::vector<std::string> payoutSlipLines(const PayoutSlip& slip)
{
    std::vector<std::string> lines;
    addHeading(lines, "               CASH PAYMENT");
    lines.push_back("Payment Number : " + slip.number);
    addStamp(lines, slip.stamp);
    lines.push_back(amountLine(slip.amount));
    lines.push_back("Company : " + slip.description);
    lines.push_back("Drop Type : " + slip.type);
    lines.push_back(kDashes);
    addSignature(lines);
    return lines;
}

}  // namespace qem::till::shift::cash
