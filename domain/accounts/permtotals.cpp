/*
 * Rebuilds the period totals in DebtMast from the lines of DebTrans. All totals go to 0 first and
 * the lines are added afterwards; without the zeroing, every rebuild would count the same lines
 * again.
 */
#include "domain/accounts/permtotals.h"

#include "domain/accounts/ledgerbooking.h"
#include "platform/db/moneyfield.h"
#include "platform/db/query.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/fieldnames.h"

#include <exception>

namespace qem::domain::accounts {

namespace {

namespace dm = field::DebtMast;
namespace dt = field::DebTrans;

void zeroPeriodTotals(db::Table& accounts)
{
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        accounts.edit();
        accounts.fieldByName(dm::PermReceipt).setAsFloat(0);
        accounts.fieldByName(dm::Permpayment).setAsFloat(0);
        accounts.post();
    }
}

void addPeriodLines(db::Table& accounts, int activePeriod)
{
    db::Query lines("PermData", "select AccNum, Receipt, Payment, Import from DebTrans where Period = ?");
    lines.setParam(1, db::Value::integer(activePeriod));
    lines.open();
    for (; !lines.eof(); lines.next()) {
        // The import flag is tested first, so an imported line needs no lookup. The findKey is
        // more than a test: it moves the cursor to the account that is edited below.
        if (lines.fieldByName(dt::Import).asBoolean() || !accounts.findKey({lines.fieldByName(dt::AccNum).asFloat()}))
            continue;
        accounts.edit();
        addToPeriodTotals(accounts, {db::moneyOf(lines.fieldByName(dt::Receipt)),
                                     db::moneyOf(lines.fieldByName(dt::Payment))});
        accounts.post();
    }
}

}  // namespace

bool RecalcPermTotals(int activePeriod)
{
    try {
        // Begun before the first write, so that the zeroing is undone together with the additions
        // when a later line fails.
        db::Transaction allOrNone({db::Database::fromAlias("PermData")});
        db::Table accounts("PermData", "DebtMast");
        accounts.open();
        zeroPeriodTotals(accounts);
        addPeriodLines(accounts, activePeriod);
        accounts.close();
        allOrNone.commit();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace qem::domain::accounts
