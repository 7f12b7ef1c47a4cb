#include "domain/accounts/ledgerbooking.h"

#include "domain/accounts/debtoraccount.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace qem::domain::accounts {

namespace {

namespace dm = field::DebtMast;
namespace dt = field::DebTrans;

const db::Value* valueOf(const FieldValues& row, db::FieldName name)
{
    const auto found = std::ranges::find_if(
        row, [name](const auto& field) { return std::string_view(field.first) == std::string_view(name); });
    return found == row.end() ? nullptr : &found->second;
}

text::Currency moneyIn(const FieldValues& row, db::FieldName name)
{
    const db::Value* value = valueOf(row, name);
    return value ? text::Currency::fromRaw(value->asMoney().units) : text::Currency{};
}

// PermReceipt and Permpayment are floating fields.
void addToFloatTotal(db::Table& account, db::FieldName total, text::Currency amount)
{
    if (amount == text::Currency())
        return;
    db::Field field = account.fieldByName(total);
    field.setAsFloat((text::Currency::fromDouble(field.asFloat()) + amount).toDouble());
}

}  // namespace

BalanceChange& BalanceChange::operator+=(const BalanceChange& other)
{
    receipts += other.receipts;
    payments += other.payments;
    return *this;
}

BalanceChange changeOf(const FieldValues& row) { return {moneyIn(row, dt::Receipt), moneyIn(row, dt::Payment)}; }

void addToPeriodTotals(db::Table& account, const BalanceChange& change)
{
    addToFloatTotal(account, dm::PermReceipt, change.receipts);
    addToFloatTotal(account, dm::Permpayment, change.payments);
}

void moveAccountTotals(double accNum, const BalanceChange& change)
{
    db::Table debtors("PermData", "DebtMast");
    debtors.open();
    if (!debtors.findKey({accNum}))
        throw AccountMissing(accNum);
    debtors.edit();
    db::Field balance = debtors.fieldByName(dm::RunningTotalFC);
    balance.setValue(db::moneyValue(db::moneyOf(balance) + change.balance()));
    addToPeriodTotals(debtors, change);
    debtors.post();
    debtors.close();
}

void LedgerBooking::append(const FieldValues& row)
{
    const db::Value* accNum = valueOf(row, dt::AccNum);
    if (!accNum)
        throw std::logic_error("a DebTrans row without its account");
    appendRow("PermData", "DebTrans", row);
    changes_[accNum->asFloat()] += changeOf(row);
}

void LedgerBooking::postToAccounts() const
{
    for (const auto& [accNum, change] : changes_)
        moveAccountTotals(accNum, change);
}

}  // namespace qem::domain::accounts
