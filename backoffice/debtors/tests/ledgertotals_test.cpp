/*
 * Checks the recalculated account totals in both directions: the right sums when all goes well,
 * and an untouched DebtMast with one log line when something fails. Accounts and ledger rows are
 * put into real tables, the public routine runs, and the rows are read back. As the routine
 * returns normally in either case, the error log is what tells success from failure.
 */
#include "backoffice/debtors/ledger.h"
#include "backoffice/debtors/ledgertotals.h"
#include "backoffice/debtors/tests/ledgerstation.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "tables/create.h"
#include "tables/files.h"
#include "tables/rows/appendrow.h"
#include "tables/rows/debtmast.h"
#include "testing/station/tablerows.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <optional>

namespace qem::backoffice::debtors {
namespace {

using qem::testing::station::tableRows;

constexpr int kActivePeriod = 3;

void addAccount(row::DebtMast account) { tables::rows::appendRow("PermData", "DebtMast", account); }

// Uses EXPECT because ASSERT cannot be used in a function that returns a value; a missing account
// is reported with its number and the test goes on.
row::DebtMast accountOf(double accNum)
{
    db::Table accounts("PermData", "DebtMast");
    accounts.open();
    EXPECT_TRUE(accounts.findKey({accNum})) << accNum;
    return row::DebtMast::read(accounts);
}

class BackOfficeTotals : public LedgerStation {};

TEST_F(BackOfficeTotals, ComeFromTheLedgerRowsOfTheActivePeriodInFixedPoint)
{
    // 100 has aged buckets; 200 and 300 carry stale totals of an earlier run.
    addAccount({.AccNum = 100, .AccName = "AGED", ._30Days = money("10.00"), ._60Days = money("20.00"),
                ._90Days = money("5.25")});
    addAccount({.AccNum = 200, .AccName = "CENTS", .Current = money("77.00"), .RunningTotalBO = money("77.00"),
                .BoReceipt = 999.0, .BoPayment = 1.0});
    // No ledger row counts for this account, so its 50.00 must fall to zero while the 40.00 bucket
    // remains as its whole balance.
    addAccount({.AccNum = 300, .AccName = "QUIET", ._90Days = money("40.00"), .BoReceipt = 50.0});

    addLedgerRow(100, kActivePeriod, money("100.10"), std::nullopt);
    addLedgerRow(100, kActivePeriod, money("0.00"), money("40.05"));
    addLedgerRow(100, kActivePeriod - 1, money("1000.00"), money("1.00"));  // last period's
    // Ten times 0.10 added as doubles falls just short of 1, which the exact comparison below
    // would catch.
    for (int row = 0; row < 10; ++row)
        addLedgerRow(200, kActivePeriod, money("0.10"), std::nullopt);  // 1.00 exactly, not 0.9999...
    addLedgerRow(200, kActivePeriod, std::nullopt, money("25.00"));
    addLedgerRow(std::nullopt, kActivePeriod, money("5.00"), money("5.00"));  // no account
    addLedgerRow(999, kActivePeriod, money("5.00"), std::nullopt);            // not on file
    // The only row of account 300; its 8.00 must not appear in the totals.
    addLedgerRow(300, std::nullopt, money("8.00"), std::nullopt);              // no period

    TryRecalcBackOfficeTotals(kActivePeriod, progress, errorLog);

    const struct {
        double accNum;
        double boReceipt;
        double boPayment;
        const char* current;
        const char* dAmount;
        const char* runningTotalBO;
    } expected[] = {
        {100, 100.10, 40.05, "60.05", "35.25", "95.30"},
        {200, 1.00, 25.00, "-24.00", "0.00", "-24.00"},
        {300, 0.00, 0.00, "0.00", "40.00", "40.00"},
    };
    // For account 100, 100.10 less 40.05 is 60.05, and the buckets' 35.25 brings it to 95.30.
    // Account 200 has no buckets, so 1.00 less 25.00 gives -24.00 both as current and as whole
    // balance.
    for (const auto& e : expected) {
        const row::DebtMast account = accountOf(e.accNum);
        EXPECT_EQ(account.BoReceipt, e.boReceipt) << e.accNum;
        EXPECT_EQ(account.BoPayment, e.boPayment) << e.accNum;
        EXPECT_EQ(account.Current, money(e.current)) << e.accNum;
        EXPECT_EQ(account.DAmount, money(e.dAmount)) << e.accNum;
        EXPECT_EQ(account.RunningTotalBO, money(e.runningTotalBO)) << e.accNum;
        // Shares the expected value of RunningTotalBO, since both fields hold the whole balance.
        EXPECT_EQ(account._120Days, money(e.runningTotalBO)) << e.accNum;
    }
    EXPECT_EQ(accountOf(100)._30Days, money("10.00"));  // the buckets are read, not written
    EXPECT_EQ(progress.captions, std::vector<std::string>{"Calculating MivoBack Totals .... Please WAIT......"});
    // An empty log proves that no failure was swallowed on the way.
    EXPECT_TRUE(station.logMessages(kErrorLogPath).empty());
}

TEST_F(BackOfficeTotals, AFailureLeavesEveryAccountAsItWasLogsItAndReturns)
{
    const struct {
        const char* fault;
        std::function<void()> arrange;
    } cases[] = {
        {"the second account's buckets add up past what money holds",
         [] {
             // The largest raw value leaves no room for even 0.0001 more, so adding the buckets
             // fails. Number 200 places this account after account 100.
             addAccount({.AccNum = 200, .AccName = "HUGE",
                         ._30Days = text::Currency::fromRaw(std::numeric_limits<std::int64_t>::max()),
                         ._60Days = money("0.0001")});
         }},
        {"the ledger is gone",
         [] { db::Database::fromAlias(tables::aliasName(kLedgerFolder)).deleteTable(kLedgerTable); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // Each round adds account 100 again and expects exactly one log line, so the tables are
        // made anew and the old log is removed.
        tables::CreateDebtors1();
        tables::createTable(kLedgerFolder, kLedgerTable);
        std::filesystem::remove(station.path(kErrorLogPath));
        // The first account in key order would be written before the fault is met.
        addAccount({.AccNum = 100, .AccName = "FIRST", .Current = money("12.00"), .BoReceipt = 7.0});
        // This row would turn BoReceipt from 7 into 50, so a write that was not undone would show.
        addLedgerRow(100, kActivePeriod, money("50.00"), std::nullopt);
        c.arrange();
        // Taken after the arrangement, which may itself add an account.
        const auto before = tableRows("PermData", "DebtMast");

        EXPECT_NO_THROW(TryRecalcBackOfficeTotals(kActivePeriod, progress, errorLog));

        EXPECT_EQ(tableRows("PermData", "DebtMast"), before);
        const auto logged = station.logMessages(kErrorLogPath);
        // Stops here on a wrong count, because the next line reads the first entry.
        ASSERT_EQ(logged.size(), 1u);
        // Only the beginning is compared; the rest is the text of whichever error occurred.
        EXPECT_TRUE(logged[0].starts_with("MivoBack Totals not calculated, DebtMast left as it was - ")) << logged[0];
    }
}

}  // namespace
}  // namespace qem::backoffice::debtors
