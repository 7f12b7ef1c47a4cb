/*
 * Lists, edits and adds rows of the configured pay types. An edit goes through post, which checks
 * the number, and then write, which touches the table; errors the table raises come back to post
 * as messages. The row's position decides what may change, and the number typed in it has no part
 * in that. Each operation opens the table for itself, so no state is kept between calls.
 */
#include "till/shift/cash/paytypesetup.h"

#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "till/core/sale/paytypenumbers.h"
#include "till/shift/cash/amounttext.h"
#include "tables/fieldnames.h"

#include <limits>
#include <set>

namespace qem::till::shift::cash {

namespace {

constexpr const char* kConfigFolder = "ConfigData";
namespace payTypeField = field::PayType;

std::string flagText(const db::Field& flag)
{
    // A flag not yet set stays distinct from False and shows as nothing.
    if (flag.isNull())
        return {};
    return flag.asBoolean() ? "True" : "False";
}

// Collects the numbers in use, then counts up from 1 to the first gap: 1, 2 and 4 give 3. The
// caller has fewer than 15 rows, so one of 1 to 15 is free and the result cannot pass 15.
int lowestFreeNumber(db::Table& payType)
{
    std::set<std::int64_t> used;
    for (payType.first(); !payType.eof(); payType.next())
        used.insert(payType.fieldByName(payTypeField::Number).asInteger());
    int number = 1;
    while (used.contains(number))
        ++number;
    return number;
}

}  // namespace

std::vector<ConfiguredPayType> PayTypeSetup::rows() const
{
    db::Table payType(kConfigFolder, "PayType");
    payType.open();
    std::vector<ConfiguredPayType> rows;
    for (payType.first(); !payType.eof(); payType.next())
        rows.push_back({payType.fieldByName(payTypeField::Number).asString(),
                        payType.fieldByName(payTypeField::Description).asString(),
                        flagText(payType.fieldByName(payTypeField::CDrop)),
                        flagText(payType.fieldByName(payTypeField::CardType))});
    payType.close();
    return rows;
}

bool PayTypeSetup::post(int recordNumber, const ConfiguredPayType& row)
{
    const auto number = wholeNumber(row.number);
    // Checked on the 64-bit value before it is narrowed to int, so a huge number is refused
    // instead of wrapping into range.
    const bool fits =
        number && *number >= std::numeric_limits<int>::min() && *number <= std::numeric_limits<int>::max();
    if (editable(recordNumber) && !fits)
        return refuse(NumberNotWhole);
    const bool inRange =
        fits && *number >= core::sale::LowestPayTypeNumber && *number <= core::sale::HighestPayTypeNumber;
    if (editable(recordNumber) && !inRange)
        return refuse(NumberOutOfRange);
    try {
        // A fixed row skips both checks above and may arrive with an unusable number; the 0 passed
        // for it is ignored by write.
        return write(recordNumber, row, fits ? static_cast<int>(*number) : 0);
    } catch (const db::KeyViolation&) {
        return refuse("Pay type number " + row.number + " is already in use. Please choose another number.");
    } catch (const db::ValueError& failure) {
        return refuse(failure.what());
    }
}

bool PayTypeSetup::write(int recordNumber, const ConfiguredPayType& row, int number)
{
    db::Table payType(kConfigFolder, "PayType");
    payType.open();
    payType.setRecNo(recordNumber);
    if (payType.eof())
        return false;
    payType.edit();
    payType.fieldByName(payTypeField::CDrop).setAsString(row.cashDrop);
    // Everything but the cash flag is left alone in rows 1 to 6, whatever the grid sends.
    if (editable(recordNumber)) {
        payType.fieldByName(payTypeField::Number).setAsInteger(number);
        payType.fieldByName(payTypeField::Description).setAsString(row.description);
        payType.fieldByName(payTypeField::CardType).setAsString(row.card);
    }
    payType.post();
    payType.close();
    return true;
}

std::optional<int> PayTypeSetup::BitBtn3Click()
{
    db::Table payType(kConfigFolder, "PayType");
    payType.open();
    if (payType.recordCount() >= MostPayTypes) {
        refuse(TooMany);
        return std::nullopt;
    }
    const int number = lowestFreeNumber(payType);
    payType.append();
    payType.fieldByName(payTypeField::Number).setAsInteger(number);
    // A new row starts as not droppable; its description and card flag are left for a later post.
    payType.fieldByName(payTypeField::CDrop).setAsBoolean(false);
    payType.post();
    payType.close();
    return number;
}

// Returns false so that post can tell the cashier and refuse in one statement.
bool PayTypeSetup::refuse(const std::string& reason)
{
    prompter_.error(reason);
    return false;
}

}  // namespace qem::till::shift::cash
