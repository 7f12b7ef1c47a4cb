// The account reports, from small fixtures.

#include "till/reports/accountreports.h"

#include "platform/db/database.h"
#include "platform/db/query.h"
#include "tables/fieldnames.h"
#include "till/reports/tests/reportstation.h"

namespace qem::till::reports::testing {
namespace {

namespace dm = field::DebtMast;
namespace dt = field::DebTrans;
namespace dv = field::DebtVech;

// Compared character for character in the expected statement, so the blanks at both ends count.
const std::string TotalsRule = "      ----------------------------      ";

// Makes one DebTrans row. An amount left out is stored as an empty database value and not as 0.00.
// The receipt number follows the invoice amount: "1041" when there is one, otherwise "R12", so a
// row with both amounts carries "1041". Registration, order number and date are the same in all
// rows.
DemoRow transaction(double account, int period, std::optional<const char*> receipt, std::optional<const char*> payment,
                    const char* description)
{
    return {{dt::AccNum, account},
            {dt::Period, period},
            {dt::Receipt, receipt ? money(*receipt) : db::Value()},
            {dt::Payment, payment ? money(*payment) : db::Value()},
            {dt::Description, description},
            {dt::Registration, "CA123"},
            {dt::OrderNum, "77"},
            {dt::ReceiptNumber, receipt ? "1041" : "R12"},
            {dt::Date, "2026/03/01"}};
}

class AccountReportsTest : public ReportStationTest {
protected:
    // The test framework builds a new object for each test, so every test begins with these two
    // accounts and four transactions, whatever an earlier one added or cleared.
    AccountReportsTest()
    {
        // The amounts differ from bucket to bucket, so a wrong choice shows in the sum: with the
        // current bucket the opening balance would be 1174 and with the 120-day bucket 252,
        // instead of 175. Account 13 has no balances and is disabled, which the range test and the
        // debtor list make use of.
        add("PermData", "DebtMast",
            {{{dm::AccNum, 12.0},
              {dm::AccName, "ACME TRANSPORT"},
              {dm::PAdress1, "1 Main Road"},
              {dm::PAdress2, "Centretown"},
              {dm::Pcode, "0001"},
              {dm::Deposit, money("500")},
              {dm::Disable, false},
              {dm::OpenDate, "2024/01/15"},
              {dm::Current, money("999")},
              {dm::_30Days, money("100")},
              {dm::_60Days, money("50")},
              {dm::_90Days, money("25")},
              {dm::_120Days, money("77")}},
             {{dm::AccNum, 13.0}, {dm::AccName, "BETA LOGISTICS"}, {dm::Disable, true}, {dm::OpenDate, "2025/07/01"}}});
        // The first two rows belong to the statement of account 12 for period 3. The other two
        // differ in one respect each, the period or the account, and have large amounts that would
        // be plain to see in a total.
        add("PermData", "DebTrans",
            {transaction(12, 3, "40.00", std::nullopt, "DIESEL 50P"),
             transaction(12, 3, std::nullopt, "30.00", "PAYMENT RECEIVED"),
             transaction(12, 2, "999.00", std::nullopt, "OTHER PERIOD"),
             transaction(13, 3, "555.00", std::nullopt, "OTHER ACCOUNT")});
    }
};

// The whole list is compared, so the order of the lines, the blank ones and the spacing are all
// fixed by this test. The deposit of 500 is printed but is not part of the sum. The heading shows
// the time of the station's clock, which has to stand at the expected moment.
TEST_F(AccountReportsTest, AStatementOpensWithTheAgedBalanceAndAddsThePeriodsInvoicesLessItsPayments)
{
    // 100 + 50 + 25 = 175 opening; 175 + 40 - 30 = 185. The current and 120-day buckets, the other
    // period and the other account do not count. An invoice's description keeps its first nine
    // characters, a payment's is printed whole.
    EXPECT_EQ(statements({12, 12, 3, true}, clock.now()), (domain::printing::ReportLines{"  ",
                                                                       "DEBTORS STATEMENTS",
                                                                       Rule,
                                                                       "2026/03/01   02:05:09 PM  Period 3",
                                                                       Rule,
                                                                       "  ",
                                                                       "  ",
                                                                       Rule,
                                                                       "Account Number : 12",
                                                                       "Account Name   : ACME TRANSPORT",
                                                                       "Address        : 1 Main Road",
                                                                       "               : Centretown",
                                                                       "Code           : 0001",
                                                                       "Deposit        : - R 500.00",
                                                                       Rule,
                                                                       "INVOICES",
                                                                       "Description Reg No  O/N  Rec No   Amount",
                                                                       "  ",
                                                                       "DIESEL 50     CA123   77   1041    40.00",
                                                                       "  ",
                                                                       "PAYMENTS",
                                                                       "Date       Description     Inv No Amount",
                                                                       "  ",
                                                                       "2026/03/01 PAYMENT RECEIVED    R12   30.00",
                                                                       "  ",
                                                                       TotalsRule,
                                                                       "Opening Balance                   175.00",
                                                                       "Total Payments (-)                 30.00",
                                                                       "Total Invoices (+)                 40.00",
                                                                       "Account Balance                   185.00",
                                                                       TotalsRule,
                                                                       "  "}));
}

TEST_F(AccountReportsTest, ARangeHoldsItsBoundsAndARangeOfNoAccountPrintsOnlyTheHeading)
{
    // Each statement has one line that begins this way, so counting these lines counts the
    // accounts printed.
    const auto accountsOf = [](const domain::printing::ReportLines& lines) {
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.starts_with("Account Number : "); });
    };
    // Accounts 12 and 13 are the two bounds themselves, so a range that left out either end would
    // give 1.
    EXPECT_EQ(accountsOf(statements({12, 13, 3, true}, clock.now())), 2);
    // No account is numbered 0. The seven lines are those of the full statement above, from the
    // first blank line to the two blank lines before the rule that opens the account.
    EXPECT_EQ(statements({0, 0, 3, true}, clock.now()).size(), 7u);
}

TEST_F(AccountReportsTest, ATransactionWithInvoiceAndPaymentIsListedUnderBoth)
{
    // The fixture's own transactions have to go first, or their 40.00 and 30.00 would enter the
    // balance checked below.
    clear("PermData", "DebTrans");
    // Equal amounts cancel out: 175 + 40 - 40 = 175. If the row counted on one side only, the
    // balance would be 215 or 135.
    add("PermData", "DebTrans", {transaction(12, 3, "40.00", "40.00", "BOTH")});
    const domain::printing::ReportLines lines = statements({12, 12, 3, true}, clock.now());
    // "BOTH" is shorter than the nine characters an invoice's description keeps, so it can be
    // found whole in the invoice line as well as in the payment line.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("BOTH") != std::string::npos; }),
              2);
    // The balance is third from the end, because a rule and a blank line close the statement.
    EXPECT_EQ(lines[lines.size() - 3], "Account Balance                   175.00");
}

TEST_F(AccountReportsTest, ATransactionThatCannotBeReadEndsTheStatementsRatherThanPrintAWrongBalance)
{
    // Skipped before any row is added, since on a server the update below could not put the bad
    // value in place.
    if (station.tablesOnServer())
        GTEST_SKIP() << "the server refuses a value its column cannot hold, so no row of it is unreadable";
    // The row goes in with an ordinary amount and is spoilt afterwards by SQL, which writes the
    // number straight into the column and not through the money helper.
    add("PermData", "DebTrans", {transaction(12, 3, "10.00", std::nullopt, "BROKEN")});
    // The description picks out the new row alone, so the fixture's other transactions stay
    // readable.
    db::Query(db::Database::fromAlias("PermData"), "update DebTrans set Receipt = 1e300 where Description = 'BROKEN'")
        .execSql();
    // Caught by hand rather than with a macro that checks the type alone, because the wording of
    // the message is part of what is tested.
    try {
        statements({12, 12, 3, true}, clock.now());
        // Reached only when no exception came, which would mean a statement was made without the
        // unreadable amount being noticed.
        FAIL() << "the statement was made";
    } catch (const UnreadableTransactions& error) {
        // The message names the account and carries the cause of the failure in brackets.
        EXPECT_STREQ(error.what(),
                     "The transactions of account 12 cannot be read (Money value out of range), so no statement is "
                     "printed.");
    }
}

TEST_F(AccountReportsTest, TheOpeningBalanceOfAnUnknownAccountIsNought)
{
    // The same 100 + 50 + 25 as in the statement, here asked for directly.
    EXPECT_EQ(LoadOpeningBalance(12), text::Currency::fromUnits(175));
    // The fixture has no account 99. The result is a zero amount and not an exception.
    EXPECT_EQ(LoadOpeningBalance(99), text::Currency());
}

TEST_F(AccountReportsTest, DebtorAndVehicleListsShowEveryRow)
{
    // Added here and not in the fixture, as this is the one test that reads vehicles.
    add("PermData", "DebtVech", {{{dv::VechReg, "CA123"}, {dv::Driver, "SAM"}, {dv::AccNum, 12.0}}});
    // The disabled account is listed as well; the "Curr" column shows the Disable field as it is
    // stored, False for 12 and True for 13.
    EXPECT_EQ(debtorList(),
              (domain::printing::ReportLines{"  ", "DEBTORS LISTING", Rule, "Number Name              Curr  Open Date", Rule,
                           "12     ACME TRANSPORT   False 2024/01/15", "13     BETA LOGISTICS   True  2025/07/01"}));
    // The account number is stored as 12.0 and has to appear as "12", at the right of its column.
    EXPECT_EQ(vehicleList(), (domain::printing::ReportLines{"  ", "DEBTORS CAR LISTING", Rule, "Number      Name               Account  ",
                                          Rule, "CA123       SAM                      12"}));
}

}  // namespace
}  // namespace qem::till::reports::testing
