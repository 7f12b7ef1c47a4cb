/*
 * Checks the money rules of debtor accounts: credit limit, account numbers, fuel discount,
 * bookings and the rebuild of the period totals. The plain rules are tested on values alone. The
 * tests that need tables run on a fixture that copies a demo station for each test and empties its
 * permanent DebTrans, so row counts and balances start from known figures. Bookings are checked by
 * reading the tables back, either against the demo's balances or as the difference between before
 * and after.
 */
#include "domain/accounts/accountwriters.h"
#include "domain/accounts/debtoraccount.h"
#include "domain/accounts/fueldiscount.h"
#include "domain/accounts/ledgerbooking.h"
#include "domain/accounts/permtotals.h"
#include "platform/db/database.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "platform/text/regionalsettings.h"
#include "tables/fieldnames.h"
#include "testing/demo/demoaccounts.h"
#include "testing/demo/demostationcopy.h"
#include "testing/station/tablerows.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

namespace qem::domain::accounts {
namespace {

using db::moneyOf;
using qem::testing::station::tableRowCount;
using qem::testing::station::tableRows;

text::Currency money(const char* text) { return text::strToCurr(text); }

// A demo station's tables.
class LedgerTest : public ::testing::Test {
protected:
    LedgerTest()
    {
        // The copy has to come first, because the DebTrans emptied next is the one it brings
        // along.
        qem::testing::demo::copyDemoStation(station.root(), "demo");
        // The demo's transactions of the period are not this till's doing.
        db::Database::fromAlias("PermData").emptyTable("DebTrans");
    }

    // Members are built in this order and before the constructor's body, so the settings already
    // hold while the demo tables are copied, and they are given up only after the station is gone.
    text::ScopedRegionalSettings regional{text::RegionalSettings{}};
    qem::testing::station::TempStation station;
};

// Equality already counts as reached: 100.00 against 100.00 is at the limit. A limit of 0 or below
// means that there is none, so 5000.00 against 0.00 passes, and so does 0.00 against -10.00,
// although the balance is the higher of the two.
TEST(CreditLimit, ReachedAtTheLimitAndNeverWithoutOne)
{
    const struct {
        const char* balance;
        const char* limit;
        bool atLimit;
    } cases[] = {
        {"100.00", "100.00", true},   {"100.01", "100.00", true}, {"99.99", "100.00", false},
        {"5000.00", "0.00", false},   {"-20.00", "0.00", false},  {"0.00", "-10.00", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(atCreditLimit(money(c.balance), money(c.limit)), c.atLimit) << c.balance << " / " << c.limit;
}

// Leading zeros are lost on the way through the number, so 0042 comes back as 42. An empty text, a
// decimal point, a sign, a letter or a leading space gives no account at all, rather than a
// partial number such as 42 out of 42A.
TEST(AccountNumbers, OnlyWholeNumbersAreAccounts)
{
    EXPECT_EQ(accountNumberOf("0042"), 42.0);
    EXPECT_EQ(accountNumberText(*accountNumberOf("0042")), "42");
    for (const char* bad : {"", "4.2", "-42", "42A", " 42"})
        EXPECT_FALSE(accountNumberOf(bad)) << '"' << bad << '"';
}

// The index is the grade's number, so the rate belongs to grade 2 of the cases below; the other
// rates keep their defaults.
DebtorAccount discountAccount(bool allowDiscount, const char* grade2Rate)
{
    DebtorAccount account;
    account.AllowDiscount = allowDiscount;
    account.DiscountGrade[1] = money(grade2Rate);
    return account;
}

// The plain case is (10.10 - 0.10) x 40 = 400.00, which is 4.00 below the pump's 404.00. The cases
// after it cover the two ends of the clamp on the rate, the cap at the pump's money, and each
// reason for giving no discount.
TEST(FuelDiscount, TheRateComesOffThePumpsPriceAndNeverMakesTheLineDearer)
{
    const FuelGrade grade2{2, "UNLEADED 93"};
    const FuelGrade grade11{11, "PARAFFIN"};
    // In the second case 33.3339 l at 9.9999 come to about 333.3357, above the pump's 333.33, so
    // the smaller amount is charged. The clamp turns -0.50 into 0.00, which leaves the line as it
    // was, and 12.00 into 10.10, which leaves 0.00 per litre to pay.
    const struct {
        const char* rule;
        bool allowDiscount;
        const char* rate;
        std::optional<FuelGrade> grade;
        FuelDelivery delivery;
        const char* charged;
        const char* pplDiscount;
    } cases[] = {
        {"40 l sold at 10.10, 0.10 off", true, "0.10", grade2, {money("404.00"), 40, money("10.10")}, "400.00", "0.10"},
        {"price times litres above the pump's rounded money", true, "0.0001", grade2,
         {money("333.33"), 33.3339, money("10.00")}, "333.33", "0.0001"},
        {"a rate below nothing takes nothing off", true, "-0.50", grade2, {money("404.00"), 40, money("10.10")},
         "404.00", "0.00"},
        {"a rate above the price leaves nothing to pay", true, "12.00", grade2, {money("404.00"), 40, money("10.10")},
         "0.00", "10.10"},
        {"no rate beyond grade 10", true, "0.10", grade11, {money("404.00"), 40, money("10.10")}, "404.00", "0.00"},
        {"an account without discount pays the line", false, "0.10", grade2, {money("404.00"), 40, money("10.10")},
         "404.00", "0.00"},
        {"a grade the table lacks keeps the line's money", true, "0.10", std::nullopt,
         {money("404.00"), 40, money("10.10")}, "404.00", "0.00"},
        {"a line without its price keeps its money", true, "0.10", grade2, {money("404.00"), 40, money("0.00")},
         "404.00", "0.00"},
    };
    for (const auto& c : cases) {
        const FuelCharge charge = chargeFuelLine(discountAccount(c.allowDiscount, c.rate), c.grade, c.delivery);
        EXPECT_EQ(charge.charged, money(c.charged)) << c.rule;
        EXPECT_EQ(charge.pplDiscount, money(c.pplDiscount)) << c.rule;
        // The discount in money follows from the charge and not from the rate. The capped case
        // therefore gives 0.00 here, while its rate per litre is still reported as 0.0001.
        EXPECT_EQ(charge.discount(), c.delivery.money - money(c.charged)) << c.rule;
    }
}

// The search runs on to the end of the list, so number 5 replaces number 1. Names are compared
// exactly, and a difference in case alone finds nothing.
TEST(FuelDiscount, TheLastGradeOfAName)
{
    const std::vector<FuelGrade> grades{{1, "DIESEL"}, {5, "DIESEL"}};
    EXPECT_EQ(gradeNamed(grades, "DIESEL")->number, 5);
    EXPECT_FALSE(gradeNamed(grades, "diesel"));
}

// A missing account must not pass for an open one. Its balance and limit are both 0.00, and a
// limit of 0.00 would mean no limit at all, so it is the disabled flag that keeps a sale from
// going through on it.
TEST_F(LedgerTest, LoadAccountStatusTakesAMissingAccountForDisabled)
{
    const AccountStatus found = LoadAccountStatus(qem::testing::demo::kDemoAtLimitAccount);
    EXPECT_FALSE(found.disabled);
    EXPECT_EQ(found.AccountBalance, money("2000.00"));  // 1500.00 at the till, 500.00 in the office
    EXPECT_EQ(found.AccountLimit, money("2000.00"));
    EXPECT_FALSE(found.AccountAllowPriceGroups);
    EXPECT_TRUE(LoadAccountStatus(qem::testing::demo::kDemoPaysAtTillAccount).AccountAllowPriceGroups);
    EXPECT_TRUE(LoadAccountStatus(qem::testing::demo::kDemoDisabledAccount).disabled);

    const AccountStatus missing = LoadAccountStatus(999);
    EXPECT_TRUE(missing.disabled);
    EXPECT_EQ(missing.AccountBalance, text::Currency{});
    EXPECT_EQ(missing.AccountLimit, text::Currency{});
    EXPECT_FALSE(missing.AccountAllowPriceGroups);
}

// Takes the account as found without a check, so it may be used only for accounts that are on
// file.
text::Currency runningTotalFC(double accNum) { return findDebtorAccount(accNum)->RunningTotalFC; }

// A payment lowers what the account owes: the demo balance of 1200.00 less 250.00 leaves 950.00.
// The row goes to the permanent and the shift ledger alike, and the report row carries the
// tender's name.
TEST_F(LedgerTest, PaymentLandsInBothLedgersAndTheReportUnderItsTender)
{
    const double acc = qem::testing::demo::kDemoDiscountAccount;
    // The 3 of the header comes back as the row's Period and the closing 7 as its Shift.
    bookDebtorPayment({{"40000", acc, "DEMO HAULAGE", "2026/03/01", "14:05:09", 3}, "Account Payment POS ",
                       money("250.00"), "Cheque", 7});
    EXPECT_EQ(runningTotalFC(acc), money("950.00"));

    // The same row in both ledgers; they differ only in their reserves at the end.
    auto permanent = tableRows("PermData", "DebTrans");
    const auto shift = tableRows("TempData", "DebTrans");
    ASSERT_EQ(permanent.size(), 1u);
    ASSERT_EQ(shift.size(), 1u);
    // Cut to the width of the shift row, since rows with different numbers of columns would never
    // compare equal.
    permanent[0].resize(shift[0].size());
    EXPECT_EQ(permanent, shift);
    db::Table row("TempData", "DebTrans");
    row.open();
    namespace dt = field::DebTrans;
    EXPECT_EQ(row.fieldByName(dt::Number).asString(), "40000");
    EXPECT_EQ(row.fieldByName(dt::ReceiptNumber).asString(), "40000");
    EXPECT_EQ(moneyOf(row.fieldByName(dt::Payment)), money("250.00"));
    EXPECT_EQ(moneyOf(row.fieldByName(dt::Receipt)), text::Currency{});
    EXPECT_EQ(row.fieldByName(dt::Period).asInteger(), 3);
    EXPECT_EQ(row.fieldByName(dt::Shift).asInteger(), 7);
    // A payment marked as imported would be passed over when the period totals are rebuilt.
    EXPECT_FALSE(row.fieldByName(dt::Import).asBoolean());

    db::Table report("TempData", "DebtRep");
    report.open();
    namespace dr = field::DebtRep;
    ASSERT_EQ(report.recordCount(), 1);
    EXPECT_EQ(report.fieldByName(dr::StardOd).asString(), "Cheque");
    // The space at the end belongs to the description and has to survive the booking.
    EXPECT_EQ(report.fieldByName(dr::Description).asString(), "Account Payment POS ");
    EXPECT_EQ(report.fieldByName(dr::Shift).asString(), "7");
    EXPECT_EQ(moneyOf(report.fieldByName(dr::Payment)), money("250.00"));
}

// The invoice raises the balance by its full amount, from 1200.00 to 1280.00. Neither shift table
// gets a row, so the shift number is looked for on the permanent row.
TEST_F(LedgerTest, ManualInvoiceRaisesTheAccountAndCarriesItsShiftInThePermanentLedgerOnly)
{
    const double acc = qem::testing::demo::kDemoDiscountAccount;
    bookManualInvoice({{"60000", acc, "DEMO HAULAGE", "2026/03/01", "14:05:09", 3}, "Manual Inv", money("80.00"), 7});
    EXPECT_EQ(runningTotalFC(acc), money("1280.00"));
    EXPECT_EQ(tableRowCount("TempData", "DebTrans"), 0);
    EXPECT_EQ(tableRowCount("TempData", "DebtRep"), 0);
    db::Table row("PermData", "DebTrans");
    row.open();
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(moneyOf(row.fieldByName(field::DebTrans::Receipt)), money("80.00"));
    EXPECT_EQ(row.fieldByName(field::DebTrans::Shift).asInteger(), 7);
}

// An account's books: its balance and the period's receipts and payments, as DebtMast keeps them.
struct Books {
    text::Currency balance;
    text::Currency receipts;
    text::Currency payments;
    // Lets one expectation compare all three figures, so a booking that moves the right balance
    // through the wrong total still fails.
    bool operator==(const Books&) const = default;
};

// The period totals are floating fields and are turned into money here, so that differences
// between two readings compare exactly. A missing account is reported as a failure but does not
// stop the reading.
Books booksOf(double accNum)
{
    db::Table account("PermData", "DebtMast");
    account.open();
    EXPECT_TRUE(account.findKey({accNum}));
    const auto floatMoney = [&](db::FieldName f) { return text::Currency::fromDouble(account.fieldByName(f).asFloat()); };
    return {moneyOf(account.fieldByName(field::DebtMast::RunningTotalFC)), floatMoney(field::DebtMast::PermReceipt),
            floatMoney(field::DebtMast::Permpayment)};
}

// The account moves by the 396.00 charged and not by the pump's 404.00. On account, the balance
// and the receipts both rise by 396.00; paid at the till, the payments rise by the same amount and
// the balance moves by 396.00 - 396.00 = 0. Both cases book on the same account in turn, which is
// why differences are compared and not the figures themselves.
TEST_F(LedgerTest, ASaleMovesTheAccountByWhatItsRowsAddUpTo)
{
    AccountSaleLine line;
    line.fuel = true;
    line.pump = "1";
    line.hose = "2";
    line.charged = money("396.00");
    line.pumpTotal = money("404.00");
    AccountSaleHeader header;
    header.invoice = "1041";
    header.period = 3;
    const struct {
        const char* rule;
        std::optional<std::string> tender;
        Books moved;
    } cases[] = {
        {"on account", std::nullopt, {money("396.00"), money("396.00"), {}}},
        {"paid at the till: charged and paid, the balance stays", "Cash", {{}, money("396.00"), money("396.00")}},
    };
    for (const auto& c : cases) {
        // Read afresh for each case, because the sale before it has already changed the account on
        // file.
        const DebtorAccount account = *findDebtorAccount(qem::testing::demo::kDemoDiscountAccount);
        const Books before = booksOf(account.AccNum);
        bookDebtorSale(account, header, {line}, c.tender);
        const Books after = booksOf(account.AccNum);
        EXPECT_EQ((Books{after.balance - before.balance, after.receipts - before.receipts,
                         after.payments - before.payments}),
                  c.moved)
            << c.rule;
    }
}

// A line's totals of the other kind are written as 0; its fields of the other kind stay blank.
TEST_F(LedgerTest, ASalesRowsKeepTheirZeroesApartFromTheirBlanks)
{
    // Both lines set a quantity, but it must land in different columns: the fuel row's Quantity
    // has to stay blank, and so does the shop row's Liters.
    AccountSaleLine fuel;
    fuel.fuel = true;
    fuel.pump = "1";
    fuel.hose = "2";
    fuel.quantity = 40;
    fuel.charged = money("396.00");
    fuel.pumpTotal = money("404.00");
    AccountSaleLine shop;
    shop.pluCode = 1234;
    shop.quantity = 2;
    shop.charged = money("50.00");
    AccountSaleHeader header;
    header.invoice = "1041";
    header.period = 3;
    // No tender is given, so the sale goes on account and Payment has to be blank on both rows.
    bookDebtorSale(*findDebtorAccount(qem::testing::demo::kDemoDiscountAccount), header, {fuel, shop}, std::nullopt);

    namespace dt = field::DebTrans;
    const struct {
        const char* line;
        std::vector<db::FieldName> zero;
        std::vector<db::FieldName> blank;
    } cases[] = {
        {"fuel", {dt::PluTotal, dt::MecOpen}, {dt::PluCode, dt::Quantity, dt::Payment}},
        {"shop",
         {dt::FuelTotal, dt::PumpTotal, dt::DiscountTotal, dt::PPLDiscount, dt::MecOpen, dt::MecClose, dt::ElecOpen,
          dt::ElecClose},
         {dt::Pump, dt::Hose, dt::Liters, dt::Payment}},
    };
    for (const char* alias : {"PermData", "TempData"}) {
        db::Table rows(alias, "DebTrans");
        rows.open();
        ASSERT_EQ(rows.recordCount(), 2) << alias;
        EXPECT_EQ(rows.fieldByName(dt::Pump).asInteger(), 1) << alias;
        EXPECT_EQ(rows.fieldByName(dt::Hose).asInteger(), 2) << alias;
        // The cases run in step with the table: the fuel row is expected first and the shop row
        // second, in the order they were booked, and the cursor moves on once after each case.
        for (const auto& c : cases) {
            for (const db::FieldName name : c.zero) {
                // Null is ruled out separately, so that the 0 read next is known to be one that
                // was written.
                EXPECT_FALSE(rows.fieldByName(name).isNull()) << alias << " " << c.line << " " << name.name;
                EXPECT_EQ(rows.fieldByName(name).asFloat(), 0) << alias << " " << c.line << " " << name.name;
            }
            for (const db::FieldName name : c.blank)
                EXPECT_TRUE(rows.fieldByName(name).isNull()) << alias << " " << c.line << " " << name.name;
            rows.next();
        }
    }
}

// The direct move and the booking both end in the same refusal, the first at once and the second
// only when it posts.
TEST_F(LedgerTest, AccountsNoLongerOnFileAreRefused)
{
    EXPECT_THROW(moveAccountTotals(999, {money("10.00"), {}}), AccountMissing);
    LedgerBooking booking;
    // Appending does not look the account up: the row is written and its sum kept, and the missing
    // account shows only when the totals are to move.
    booking.append({.AccNum = 999, .Receipt = money("10.00")});
    EXPECT_THROW(booking.postToAccounts(), AccountMissing);
}

// The period's account lines as the rebuild finds them: account, period, imported, receipt, payment.
struct PeriodLine {
    double accNum;
    int period;
    bool imported;
    const char* receipt;
    const char* payment;
};

// Seeds lines for each way a line can count or be passed over in a rebuild of period 3. The
// discount account should come to 0.00 + 120.25 in receipts and 0.50 + 0.00 in payments, and the
// account at its limit to 0.00 and 30.00.
class PeriodTotals : public LedgerTest {
protected:
    PeriodTotals()
    {
        setTotals(qem::testing::demo::kDemoDiscountAccount, 7.0, 9.0);  // stale figures the rebuild replaces
        // The line of the missing account is written before the last valid one, so a rebuild that
        // stopped at it instead of going on could miss the 30.00.
        for (const PeriodLine& line : {
                 PeriodLine{qem::testing::demo::kDemoDiscountAccount, 3, false, "0.00", "0.50"},
                 PeriodLine{qem::testing::demo::kDemoDiscountAccount, 3, false, "120.25", "0.00"},
                 PeriodLine{qem::testing::demo::kDemoDiscountAccount, 2, false, "99.00", "99.00"},  // another period
                 PeriodLine{qem::testing::demo::kDemoDiscountAccount, 3, true, "55.00", "55.00"},   // imported
                 PeriodLine{999, 3, false, "10.00", "10.00"},                            // account gone
                 PeriodLine{qem::testing::demo::kDemoAtLimitAccount, 3, false, "0.00", "30.00"},
             })
            addLine(line);
    }

    // ASSERT_TRUE needs a function that returns void, and a failure leaves only this helper,
    // before a wrong row can be edited.
    static void setTotals(double accNum, double receipts, double payments)
    {
        db::Table accounts("PermData", "DebtMast");
        accounts.open();
        ASSERT_TRUE(accounts.findKey({accNum}));
        accounts.edit();
        accounts.fieldByName(field::DebtMast::PermReceipt).setAsFloat(receipts);
        accounts.fieldByName(field::DebtMast::Permpayment).setAsFloat(payments);
        accounts.post();
    }

    static void addLine(const PeriodLine& line)
    {
        namespace dt = field::DebTrans;
        db::Table lines("PermData", "DebTrans");
        lines.open();
        lines.append();
        lines.fieldByName(dt::AccNum).setAsFloat(line.accNum);
        lines.fieldByName(dt::Period).setAsInteger(line.period);
        lines.fieldByName(dt::Import).setAsBoolean(line.imported);
        // Written through moneyValue to match the moneyOf with which the rebuild reads these two
        // fields.
        lines.fieldByName(dt::Receipt).setValue(db::moneyValue(money(line.receipt)));
        lines.fieldByName(dt::Payment).setValue(db::moneyValue(money(line.payment)));
        lines.post();
    }

    // Gives the floats as stored, not as money. Comparing them exactly works because the expected
    // figures, such as 120.25 and 0.5, have exact binary forms.
    static std::pair<double, double> totals(double accNum)
    {
        db::Table accounts("PermData", "DebtMast");
        accounts.open();
        accounts.findKey({accNum});
        return {accounts.fieldByName(field::DebtMast::PermReceipt).asFloat(),
                accounts.fieldByName(field::DebtMast::Permpayment).asFloat()};
    }
};

// The account that pays at the till has no seeded line, so its 0 comes from the zeroing alone. The
// stale 7.0 and 9.0 of the discount account must be gone and not added to.
TEST_F(PeriodTotals, OnlyTheActivePeriodsOwnLinesCount)
{
    EXPECT_TRUE(RecalcPermTotals(3));
    EXPECT_EQ(totals(qem::testing::demo::kDemoDiscountAccount), std::make_pair(120.25, 0.5));
    EXPECT_EQ(totals(qem::testing::demo::kDemoAtLimitAccount), std::make_pair(0.0, 30.0));
    EXPECT_EQ(totals(qem::testing::demo::kDemoPaysAtTillAccount), std::make_pair(0.0, 0.0));
}

TEST_F(PeriodTotals, AFailureHalfWayLeavesEveryAccountAsItWas)
{
    // The totals are zeroed before the lines are read: without the lines the rebuild fails there.
    db::Database::fromAlias("PermData").deleteTable("DebTrans");
    // Read just before the rebuild and across all columns, so that any change to any account would
    // show.
    const auto before = tableRows("PermData", "DebtMast");
    EXPECT_FALSE(RecalcPermTotals(3));
    EXPECT_EQ(tableRows("PermData", "DebtMast"), before);
    // The seeded figures are not 0 on purpose: had the zeroing outlived the failure, 0 and 0 would
    // be found here.
    EXPECT_EQ(totals(qem::testing::demo::kDemoDiscountAccount), std::make_pair(7.0, 9.0));
}

}  // namespace
}  // namespace qem::domain::accounts
