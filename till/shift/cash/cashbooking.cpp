#include "till/shift/cash/cashbooking.h"

#include "platform/db/errors.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/convert.h"
#include "tables/fieldnames.h"
#include "tables/fieldnames/numberedfields.h"

#include <chrono>

namespace qem::till::shift::cash {

namespace {

constexpr const char* kShiftFolder = "TempData";

namespace denomination = field::numbered::DropType;
static_assert(denomination::Denominations == kDenominations);

void raisePayTypeDrop(int position, text::Currency amount)
{
    db::Table payType(kShiftFolder, "PayType");
    payType.open();
    payType.setRecNo(position);
    if (payType.eof())
        throw db::DbError("The shift's pay types have no row " + std::to_string(position));
    payType.edit();
    db::Field drop = payType.fieldByName(field::PayType::Drop);
    drop.setValue(db::moneyValue(db::moneyOf(drop) + amount));
    payType.post();
    payType.close();
}

// Both tables of bookings name their day and time alike.
void stamp(db::Table& row, db::FieldName date, db::FieldName time, clock::LocalDateTime when)
{
    const auto day = std::chrono::floor<std::chrono::days>(when);
    row.fieldByName(date).setAsDate(db::Date{day});
    row.fieldByName(time).setAsTime(when - day);
}

int appendDropLog(const DropBooking& drop)
{
    namespace f = field::DropLog;
    db::Table dropLog(kShiftFolder, "DropLog");
    dropLog.open();
    dropLog.append();
    dropLog.fieldByName(f::Till).setAsString(tenderText(drop.tender));
    if (const auto shift = text::tryStrToFloat(drop.shiftNumber))
        dropLog.fieldByName(f::Shift).setAsFloat(*shift);
    dropLog.fieldByName(f::Cashier).setAsString(drop.bagNumber);
    stamp(dropLog, f::Date, f::Time, drop.when);
    dropLog.fieldByName(f::Amount).setValue(db::moneyValue(drop.amount));
    dropLog.post();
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
        dropType.fieldByName(denomination::Type(column)).setValue(db::moneyValue(count[k].total()));
        dropType.fieldByName(denomination::TypeCount(column)).setAsInteger(count[k].count().value_or(0));
    }
    dropType.post();
    dropType.close();
}

void appendCashPay(const PayoutBooking& payout)
{
    namespace f = field::CashPay;
    db::Table cashPay(kShiftFolder, "CashPay");
    cashPay.open();
    cashPay.append();
    cashPay.fieldByName(f::Till).setAsString(payout.till);
    cashPay.fieldByName(f::Description).setAsString(payout.description);
    cashPay.fieldByName(f::Type).setAsString(payout.type);
    cashPay.fieldByName(f::Cashier).setAsString(payout.cashier);
    stamp(cashPay, f::Date, f::Time, payout.when);
    cashPay.fieldByName(f::Amount).setValue(db::moneyValue(payout.amount));
    cashPay.post();
    cashPay.close();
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
    raisePayTypeDrop(kCashRow, payout.amount);
    appendCashPay(payout);
    work.commit();
}

}  // namespace qem::till::shift::cash
