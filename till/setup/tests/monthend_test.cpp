/*
 * Runs the till's end of month on a small set of accounts with known sums. The steps under test
 * come in a fixed order: copy the permanent tables, ask the question, then make the openings,
 * empty the tables and move the period. Each later test stops the run at a different step and
 * compares a snapshot from before with one from after, to show that a stopped run leaves the books
 * alone.
 */
#include "till/setup/monthend.h"

#include "platform/db/database.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "till/setup/tests/setupstation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

namespace qem::till::setup::testing {
namespace {

using db::moneyOf;
using db::moneyValue;

// Every test starts in period 12 with the same three accounts and five transaction lines, so the
// expected sums can be worked out from the constructor.
class MonthEnd : public SetupStation {
protected:
    MonthEnd()
    {
        // Only this test's accounts and lines, whatever the demo holds.
        for (const char* table : {"DebtMast", "DebTrans"})
            db::Database::fromAlias("PermData").emptyTable(table);
        setPeriod(12);
        addAccount(100, "ALPHA TRANSPORT", "10.00");
        addAccount(200, "BETA FARMS", "0.00");
        addAccount(300, "GAMMA HAULAGE", "5.00");
        // Period 12: ALPHA buys 500 and pays 120, BETA buys 80.25; GAMMA does nothing this month.
        addLine(100, 12, "500.00", nullptr);
        addLine(100, 12, nullptr, "120.00");
        addLine(200, 12, "80.25", nullptr);
        // Other periods never count.
        addLine(100, 11, "999.00", nullptr);
        addLine(300, 1, "40.00", nullptr);
        // One row in each history table, so that a test can tell an emptied table from one that
        // was never touched.
        addRow("ConfigData", "ToteHist", {{field::ToteHist::Period, db::Value::integer(12)}, {field::ToteHist::Pump, db::Value::integer(1)}});
        addRow("History", "PumpHist", {});
        addRow("PermData", "DebTranH", {{field::DebTrans::AccNum, db::Value::number(100)}});
    }

    // Edits the row the table stands on once opened, without searching for it.
    static void setPeriod(int period)
    {
        db::Table company("PermData", "Company");
        company.open();
        company.edit();
        company.fieldByName(field::Company::Period).setAsInteger(period);
        company.post();
    }

    static int period()
    {
        db::Table company("PermData", "Company");
        company.open();
        return static_cast<int>(company.fieldByName(field::Company::Period).asInteger());
    }

    static void addAccount(int number, const char* name, const char* thirtyDays)
    {
        addRow("PermData", "DebtMast", {{field::DebtMast::AccNum, db::Value::number(number)},
                                        {field::DebtMast::AccName, db::Value::text(name)},
                                        {field::DebtMast::_30Days, moneyValue(money(thirtyDays))}});
    }

    // A null text leaves its field out of the row instead of storing 0, so a line has a receipt, a
    // payment or neither.
    static void addLine(int account, int linePeriod, const char* receipt, const char* payment)
    {
        std::vector<std::pair<db::FieldName, db::Value>> values{{field::DebTrans::AccNum, db::Value::number(account)},
                                                                {field::DebTrans::Period, db::Value::integer(linePeriod)}};
        if (receipt)
            values.push_back({field::DebTrans::Receipt, moneyValue(money(receipt))});
        if (payment)
            values.push_back({field::DebTrans::Payment, moneyValue(money(payment))});
        addRow("PermData", "DebTrans", values);
    }

    // The values come in the order the table is walked, and the expected lists rely on that order.
    static std::vector<text::Currency> moneyColumn(const char* table, db::FieldName field)
    {
        db::Table rows("PermData", table);
        rows.open();
        std::vector<text::Currency> values;
        for (rows.first(); !rows.eof(); rows.next())
            values.push_back(moneyOf(rows.fieldByName(field)));
        return values;
    }

    // The period passed must match the one the constructor stores, and the prompter's expected
    // answers must be set before this is called.
    MonthEndResult run() { return runTillMonthEnd(12, {prompter, errorLog, ui::noProgress()}); }

    // The tables the end of month changes, as they stand.
    struct Snapshot {
        // The defaulted comparison covers each member, so a table added here is checked by all the
        // tests that use snapshots. DebTemp is not included.
        int period;
        int lines, history, totes, pumpHistory;
        std::vector<text::Currency> thirtyDays;
        friend bool operator==(const Snapshot&, const Snapshot&) = default;
    };
    Snapshot snapshot() const
    {
        // The values are matched to the members by position, and most are plain integers, so a
        // changed order would compile and mix up the counts.
        return {period(),
                rowCount("PermData", "DebTrans"),
                rowCount("PermData", "DebTranH"),
                rowCount("ConfigData", "ToteHist"),
                rowCount("History", "PumpHist"),
                moneyColumn("DebtMast", field::DebtMast::_30Days)};
    }

    static constexpr const char* Question = "Do you want to change period 12 to period 1 ?";
};

TEST_F(MonthEnd, PeriodTwelveMovesToOneWithEachAccountsMovementCarriedForward)
{
    prompter.expectYesNo(ui::MessageKind::Information, Question, ui::Answer::Yes);

    const MonthEndResult result = run();

    EXPECT_EQ(result.outcome, MonthEndOutcome::Changed);
    EXPECT_EQ(result.period, 1);
    EXPECT_EQ(period(), 1);
    EXPECT_EQ(column("PermData", "DebTemp", field::DebTemp::AccName),
              (std::vector<std::string>{"ALPHA TRANSPORT", "BETA FARMS", "GAMMA HAULAGE"}));
    // ALPHA: 500.00 bought less 120.00 paid gives 380.00. BETA has only its 80.25. GAMMA gets
    // zero, because its line belongs to period 1; ALPHA's 999.00 of period 11 is left out
    // likewise.
    EXPECT_EQ(moneyColumn("DebTemp", field::DebTemp::Opening),
              (std::vector<text::Currency>{money("380.00"), money("80.25"), text::Currency()}));
    // The month's movement is added to what was already owed: 10.00 + 380.00 = 390.00 for ALPHA,
    // 0.00 + 80.25 for BETA, and GAMMA keeps its 5.00.
    EXPECT_EQ(moneyColumn("DebtMast", field::DebtMast::_30Days),
              (std::vector<text::Currency>{money("390.00"), money("80.25"), money("5.00")}));
    // The tables are emptied completely, so the lines of other periods go as well as those of
    // period 12.
    for (const auto& [alias, table] : {std::pair{"PermData", "DebTrans"}, std::pair{"PermData", "DebTranH"},
                                       std::pair{"ConfigData", "ToteHist"}, std::pair{"History", "PumpHist"}})
        EXPECT_EQ(rowCount(alias, table), 0) << table;
}

// The copy is made before the question is asked, so it exists even after a No, while the openings
// in DebTemp have not been started.
TEST_F(MonthEnd, NoLeavesOnlyTheCopyOfThePermanentTables)
{
    const Snapshot before = snapshot();
    prompter.expectYesNo(ui::MessageKind::Information, Question, ui::Answer::No);

    EXPECT_EQ(run().outcome, MonthEndOutcome::Declined);

    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(rowCount("PermData", "DebTemp"), 0);
    db::Table copied(db::Database::fromFolder("C:\\QemPos\\Backup\\12"), "DebTrans");
    copied.open();
    // Three lines of period 12 and one each of periods 11 and 1: the copy takes the table whole,
    // not just the month.
    EXPECT_EQ(copied.recordCount(), 5) << "the copy holds the month's transactions";
}

TEST_F(MonthEnd, AFailureMidWayLeavesTablesAndPeriodAsTheyWere)
{
    // The last account's balance is at the end of what money can hold: ageing it fails after the
    // openings are made and the tables re-created.
    addAccount(400, "DELTA", "0.00");
    // Gives DELTA a movement of 1.00; without it nothing would be added to its balance and the run
    // would not fail.
    addLine(400, 12, "1.00", nullptr);
    {
        // The block destroys this table before the snapshot and the run use the same rows.
        db::Table accounts("PermData", "DebtMast");
        accounts.open();
        accounts.last();
        accounts.edit();
        // Set from the raw integer, the largest there is, so adding the movement of 1.00
        // overflows.
        accounts.fieldByName(field::DebtMast::_30Days)
            .setValue(moneyValue(text::Currency::fromRaw(std::numeric_limits<std::int64_t>::max())));
        accounts.post();
    }
    const Snapshot before = snapshot();
    prompter.expectYesNo(ui::MessageKind::Information, Question, ui::Answer::Yes);
    // Only the start is compared, since the rest of the message depends on the error raised.
    prompter.expectErrorStartingWith("The end of month could not be completed:\n\r");

    const MonthEndResult result = run();

    EXPECT_EQ(result.outcome, MonthEndOutcome::Failed);
    EXPECT_EQ(result.period, 12);
    // The failure comes late, so equality here means that rows already removed and balances
    // already aged were put back.
    EXPECT_EQ(snapshot(), before);
    ASSERT_EQ(errorLogLines().size(), 1u);
    EXPECT_TRUE(errorLogLines()[0].starts_with("End of month failed - "));
}

// No answer is prepared for the question, because a failed copy must end the run before it is
// asked.
TEST_F(MonthEnd, AnIncompleteCopyChangesNothingAndAsksNothing)
{
    // A file where the copy's folder should be.
    station.writeFile("C:\\QemPos\\Backup\\12", "in the way");
    const Snapshot before = snapshot();
    prompter.expectErrorStartingWith("The permanent tables could not be copied into C:\\QemPos\\Backup\\12\\:");

    EXPECT_EQ(run().outcome, MonthEndOutcome::CopyFailed);
    EXPECT_EQ(snapshot(), before);
}

// 11 is tested beside 12 because a plain (period + 1) % 12 would turn it into 0.
TEST(NextPeriod, TwelveIsFollowedByOne)
{
    EXPECT_EQ(nextPeriod(1), 2);
    EXPECT_EQ(nextPeriod(11), 12);
    EXPECT_EQ(nextPeriod(12), 1);
}

}  // namespace
}  // namespace qem::till::setup::testing
