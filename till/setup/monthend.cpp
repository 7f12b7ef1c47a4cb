/*
 * Closes a period in three stages: it copies the permanent tables, asks for confirmation, then
 * rewrites the account tables inside one database transaction. runTillMonthEnd drives the stages
 * in that order, and an incomplete copy or a declined question ends it before the transaction is
 * opened. Inside the transaction a single map of movements, keyed by rounded account number, feeds
 * both the opening rows and the aged balances, so the two agree. Errors in the change travel as
 * exceptions up to runTillMonthEnd, which turns them into a log line, a message and an outcome.
 */
#include "till/setup/monthend.h"

#include "platform/db/aliases.h"
#include "platform/db/database.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/paths/paths.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "till/setup/foldercopy.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

namespace qem::till::setup {

namespace {

using db::moneyOf;
using db::moneyValue;

// The account number is read as a float, so it is rounded to the nearest whole number before it
// can serve as a map key: 1040.9999 and 1041.0 both give 1041. Filling the map and looking it up
// must both go through here, or accounts would miss their movements.
std::int64_t accountKey(const db::Field& field) { return std::llround(field.asFloat()); }

// Step 1: the copy of the permanent tables, checked whole before anything changes.
bool copyPermanentTables(int period, const MonthEndServices& services)
{
    // Only the period number names the folder, so period 3 goes to the same folder each time the
    // numbering comes round to 3.
    const std::string folder = "C:\\QemPos\\Backup\\" + std::to_string(period);
    std::vector<std::string> failed;
    // An error while resolving, creating or copying becomes one more entry in the failed list, so
    // a single test for an empty list decides the result.
    try {
        const auto target = paths::resolve(folder);
        std::filesystem::create_directories(target);
        const auto source = db::aliasFolder("PermData");
        services.progress.begin("Backup Files......", static_cast<int>(dataFolderEntries(source).size()));
        failed = copyDataFolder(source, target, services.progress);
    } catch (const std::exception& error) {
        failed.push_back(error.what());
    }
    if (failed.empty())
        return true;
    std::string text = "The permanent tables could not be copied into " + folder + "\\:";
    for (const auto& name : failed)
        text += "\n\r" + name;
    services.prompter.error(text + "\n\rThe period was not changed.");
    return false;
}

// Step 6: one DebTemp row per account, in DebtMast's order, with its movement of the period.
void createOpenings(const std::map<std::int64_t, text::Currency>& movements, ui::WorkProgress& progress)
{
    tables::CreateDebTemp();
    db::Table accounts("PermData", "DebtMast");
    db::Table openings("PermData", "DebTemp");
    accounts.open();
    openings.open();
    progress.begin("Create Opening......", accounts.recordCount());
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        const auto found = movements.find(accountKey(accounts.fieldByName(field::DebtMast::AccNum)));
        openings.append();
        openings.fieldByName(field::DebTemp::AccNum).setValue(accounts.fieldByName(field::DebtMast::AccNum).value());
        openings.fieldByName(field::DebTemp::AccName).setValue(accounts.fieldByName(field::DebtMast::AccName).value());
        // An account with no lines in the period still gets its row, with an opening of zero.
        openings.fieldByName(field::DebTemp::Opening)
            .setValue(moneyValue(found == movements.end() ? text::Currency() : found->second));
        openings.post();
        progress.step();
    }
    openings.close();
    accounts.close();
}

// Step 8: every account's 30-day balance grows by its movement of the period.
void ageOpenings(const std::map<std::int64_t, text::Currency>& movements)
{
    db::Table accounts("PermData", "DebtMast");
    accounts.open();
    for (accounts.first(); !accounts.eof(); accounts.next()) {
        const auto found = movements.find(accountKey(accounts.fieldByName(field::DebtMast::AccNum)));
        const text::Currency opening = found == movements.end() ? text::Currency() : found->second;
        accounts.edit();
        auto balance = accounts.fieldByName(field::DebtMast::_30Days);
        // The movement is signed, so it can lower the balance: 100.00 with receipts of 50.00 and
        // payments of 70.00 becomes 80.00.
        balance.setValue(moneyValue(moneyOf(balance) + opening));
        accounts.post();
    }
    accounts.close();
}

void writePeriod(int period)
{
    db::Table company("PermData", "Company");
    company.open();
    // The throw leaves changePeriod before its commit, so without a company record the account
    // changes made earlier in the transaction do not stand either.
    if (company.isEmpty())
        throw std::runtime_error("the company record is missing");
    company.first();
    company.edit();
    company.fieldByName(field::Company::Period).setAsInteger(period);
    company.post();
    company.close();
}

int readPeriod()
{
    db::Table company("PermData", "Company");
    company.open();
    const int period = static_cast<int>(company.fieldByName(field::Company::Period).asInteger());
    company.close();
    return period;
}

void changePeriod(int period, int next, ui::WorkProgress& progress)
{
    db::Transaction transaction({db::Database::fromAlias("PermData"), db::Database::fromAlias("ConfigData"),
                                 db::Database::fromAlias("History")});
    // The movements must be gathered before the Create calls below, which empty the month's
    // histories. Both account passes then work from this map and not from the table.
    const auto movements = periodMovements(period);
    createOpenings(movements, progress);
    tables::CreateDebtors3();
    tables::CreateToteHist();
    tables::CreateDebtors3H();
    tables::CreatePumpHist();
    ageOpenings(movements);
    writePeriod(next);
    transaction.commit();
}

}  // namespace

// Period 11 gives 12 and 12 gives 1; a number above 12 also starts again at 1.
int nextPeriod(int period) { return period >= 12 ? 1 : period + 1; }

std::map<std::int64_t, text::Currency> periodMovements(int period)
{
    namespace f = field::DebTrans;
    std::map<std::int64_t, text::Currency> movements;
    db::Table lines("PermData", "DebTrans");
    lines.open();
    for (lines.first(); !lines.eof(); lines.next()) {
        const auto linePeriod = lines.fieldByName(f::Period);
        // A line without a period belongs to no month and is left out, as are lines of other
        // periods.
        if (linePeriod.isNull() || linePeriod.asInteger() != period)
            continue;
        // The first line of an account creates its entry at zero and later lines add to the same
        // entry. Receipts of 200.00 and 30.00 with a payment of 50.00 leave 180.00.
        text::Currency& movement = movements[accountKey(lines.fieldByName(f::AccNum))];
        if (const auto receipt = lines.fieldByName(f::Receipt); !receipt.isNull())
            movement += moneyOf(receipt);
        if (const auto payment = lines.fieldByName(f::Payment); !payment.isNull())
            movement -= moneyOf(payment);
    }
    lines.close();
    return movements;
}

MonthEndResult runTillMonthEnd(int period, const MonthEndServices& services)
{
    if (!copyPermanentTables(period, services))
        return {MonthEndOutcome::CopyFailed, period};
    const int next = nextPeriod(period);
    if (!services.prompter.askYesNo(ui::MessageKind::Information, "Do you want to change period " +
                                                                      std::to_string(period) + " to period " +
                                                                      std::to_string(next) + " ?"))
        return {MonthEndOutcome::Declined, period};
    try {
        changePeriod(period, next, services.progress);
        // The period handed back is read from the company record after the commit, so the caller
        // gets what is stored.
        return {MonthEndOutcome::Changed, readPeriod()};
    } catch (const std::exception& error) {
        try {
            services.errorLog.WriteErrorLog("End of month failed - " + std::string(error.what()));
        } catch (const std::exception&) {
            // The box below still tells the manager.
        }
        services.prompter.error("The end of month could not be completed:\n\r" + std::string(error.what()) +
                                "\n\rThe period and the tables are as they were.");
        return {MonthEndOutcome::Failed, period};
    }
}

}  // namespace qem::till::setup
