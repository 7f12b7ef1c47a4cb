/*
 * Books a drop or payout as one unit of work on the shift's tables. The two public functions open
 * the transaction, raise the Drop total of a pay type row, append the detail records and commit
 * last. The helpers in between open and close their own tables and know nothing of the
 * transaction, so they must be called while it is open. An exception from a helper passes the
 * commit by.
 */
#include "till/shift/cash/cashbooking.h"

#include "platform/db/errors.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/convert.h"
#include "tables/fieldnames.h"
#include "tables/fieldnames/numberedfields.h"
#include "tables/rows/appendrow.h"
#include "tables/rows/cashpay.h"
#include "tables/rows/droplog.h"

#include <chrono>

namespace qem::till::shift::cash {

namespace {

constexpr const char* kShiftFolder = "TempData";

namespace denomination = field::numbered::DropType;
// The loop in appendDropType fills one Type and TypeCount pair per counted denomination, so the
// table's columns and the count must agree in number.
static_assert(denomination::Denominations == kDenominations);

void raisePayTypeDrop(int position, text::Currency amount)
{
    db::Table payType(kShiftFolder, "PayType");
    payType.open();
    payType.setRecNo(position);
    // A position past the last row throws here, before anything is edited.
    if (payType.eof())
        throw db::DbError("The shift's pay types have no row " + std::to_string(position));
    payType.edit();
    db::Field drop = payType.fieldByName(field::PayType::Drop);
    // Adds to what is there: a Drop of 200.00 with 50.00 booked becomes 250.00.
    drop.setValue(db::moneyValue(db::moneyOf(drop) + amount));
    payType.post();
    payType.close();
}

// Both tables of bookings name their day and time alike.
template <typename Row>
void stamp(Row& row, clock::LocalDateTime when)
{
    const auto day = std::chrono::floor<std::chrono::days>(when);
    row.Date = db::Date{day};
    row.Time = when - day;
}

int appendDropLog(const DropBooking& drop)
{
    row::DropLog logRow{.Till = tenderText(drop.tender),
                        .Shift = text::tryStrToFloat(drop.shiftNumber),
                        .Cashier = drop.bagNumber,
                        .Amount = drop.amount};
    stamp(logRow, drop.when);
    db::Table dropLog(kShiftFolder, "DropLog");
    dropLog.open();
    dropLog.append();
    logRow.write(dropLog);
    dropLog.post();
    // Counted after the post, so the new row is included: with three drops logged before, this one
    // is number 4.
    const int number = dropLog.recordCount();
    dropLog.close();
    return number;
}

void appendDropType(const std::string& bagNumber, const DenominationCount& count)
{
    db::Table dropType(kShiftFolder, "DropType");
    dropType.open();
    dropType.append();
    dropType.fieldByName(field::DropType::description).setAsString(bagNumber);
    for (std::size_t k = 0; k < count.size(); ++k) {
        const int column = static_cast<int>(k) + 1;
        // Type holds the column's money, not its face value: three notes of 50 give 150.00 here
        // and 3 in TypeCount. A blank count stores 0 in both.
        dropType.fieldByName(denomination::Type(column)).setValue(db::moneyValue(count[k].total()));
        dropType.fieldByName(denomination::TypeCount(column)).setAsInteger(count[k].count().value_or(0));
    }
    dropType.post();
    dropType.close();
}

void appendCashPay(const PayoutBooking& payout)
{
    row::CashPay payRow{.Till = payout.till,
                        .Description = payout.description,
                        .Type = payout.type,
                        .Cashier = payout.cashier,
                        .Amount = payout.amount};
    stamp(payRow, payout.when);
    tables::rows::appendRow(kShiftFolder, "CashPay", payRow);
}

}  // namespace

const char* tenderText(DropTender tender) { return tender == DropTender::Cheque ? "Cheque" : "Cash"; }

int bookDrop(const DropBooking& drop)
{
    db::Transaction work({db::Database::fromAlias(kShiftFolder)});
    raisePayTypeDrop(drop.tender == DropTender::Cheque ? kChequeRow : kCashRow, drop.amount);
    const int number = appendDropLog(drop);
    if (drop.count)
        appendDropType(drop.bagNumber, *drop.count);
    work.commit();
    return number;
}

void bookPayout(const PayoutBooking& payout)
{
    db::Transaction work({db::Database::fromAlias(kShiftFolder)});
    // Payouts add to the same Drop total as cash drops; the CashPay row tells them apart.
    raisePayTypeDrop(kCashRow, payout.amount);
    appendCashPay(payout);
    work.commit();
}

}  // namespace qem::till::shift::cash
