/*
 * Tests the charge by itself, then the whole booking through the pump posting. The fixture hooks a
 * DebtorAutoSalePosting into the posting and notes the invoice number and balance at the start;
 * deliverToAccount puts a sale on pump 2, and poll(2) has it posted. The two expect helpers
 * compare the tables with the noted values. The failure cases break one thing the booking needs,
 * poll repeatedly, mend it, and require that nothing was booked before and exactly one sale after.
 */
#include "domain/pumpfile/pumpfile.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/demo/demoaccounts.h"
#include "till/accounts/autosale/debtorautosale.h"
#include "till/core/sale/invoicecounter.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/posting/tests/postingfixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace qem::till::accounts::autosale {
namespace {

using forecourt::posting::testing::money;
using forecourt::posting::testing::PostingTest;
namespace k = domain::pumpfile::pumpkeys;
namespace dt = field::DebTrans;

TEST(AutoSaleCharge, DiscountOffThePumpsPriceOnlyForAnAccountThatAllowsIt)
{
    domain::accounts::DebtorAccount allowing;
    allowing.AllowDiscount = true;
    // The rates count from 0, so index 1 belongs to grade 2.
    allowing.DiscountGrade[1] = money("0.50");  // grade 2
    // A copy that differs only in the permission, so a different charge can come from nothing
    // else.
    domain::accounts::DebtorAccount notAllowing = allowing;
    notAllowing.AllowDiscount = false;
    const domain::accounts::FuelGrade grade2{2, "UNLEADED 93"};
    const domain::accounts::FuelGrade grade11{11, "PARAFFIN"};
    const struct {
        const char* rule;
        std::optional<domain::accounts::DebtorAccount> account;
        std::optional<domain::accounts::FuelGrade> grade;
        const char* amount;
        const char* discount;
        const char* pplDiscount;
    } cases[] = {
        {"20 l of grade 2 at 0.50 off the pump's price", allowing, grade2, "190.00", "10.00", "0.50"},
        {"no discount allowed: the pump's money, the rate still recorded", notAllowing, grade2, "200.00", "0.00", "0.50"},
        {"grade 11 has no rate: the pump's money", allowing, grade11, "200.00", "0.00", "0.00"},
        {"a fuel no grade names: the pump's money", allowing, std::nullopt, "200.00", "0.00", "0.00"},
        {"an account not on file: the pump's money", std::nullopt, grade2, "200.00", "0.00", "0.00"},
    };
    for (const auto& c : cases) {
        // The same delivery for every case: 20 litres at 10.00 make 200.00, and a rate of 0.50
        // takes off 20 x 0.50 = 10.00, leaving 190.00.
        const AutoSaleCharge charge = chargeAutoSale(c.account, c.grade, {money("200.00"), 20.0, money("10.00")});
        EXPECT_EQ(charge.pumpTotal, money("200.00")) << c.rule;
        EXPECT_EQ(charge.amount(), money(c.amount)) << c.rule;
        EXPECT_EQ(charge.discount(), money(c.discount)) << c.rule;
        EXPECT_EQ(charge.pplDiscount, money(c.pplDiscount)) << c.rule;
    }
}

// The demo's account 1001 takes 0.10 off a litre of UNLEADED 93 (grade 2, Price1 22.13), which
// pump 2 sells from hose 2.
class AccountAutoSale : public forecourt::posting::testing::PostingTest {
protected:
    AccountAutoSale()
    {
        // Emptied so that the helpers can expect exactly 0 or 1 permanent rows, whatever the
        // station started with.
        db::Database::fromAlias("PermData").emptyTable("DebTrans");
        autoSale = true;
        accountSales = &accounts;
        posting = makePosting();
        invoiceBefore = core::sale::ReadInvoiceNumber();
        balanceBefore = balance();
    }

    // The money fits the litres and price, 20 x 22.13 = 442.60. Vehicle and driver details are
    // added to the pump file afterwards; expectBookedOnce looks for them in both transactions.
    void deliverToAccount()
    {
        deliver({.pump = 2, .hose = 2, .money = "442.60", .litres = 20.0, .ppl = "22.13", .attendant = "MARY",
                 .accNum = "1001"});
        domain::pumpfile::PumpFile(2).apply(domain::pumpfile::PumpFileChanges()
                              .set(k::VechNum, "RT001GP")
                              .set(k::FleetNum, "F7")
                              .set(k::Driver, "S NDLOVU")
                              .set(k::DriverNum, "D12"));
    }

    // Reads DebtMast directly, so it can only be called while that table has its usual name.
    static text::Currency balance()
    {
        return moneyOf("PermData", "DebtMast", field::DebtMast::AccNum, db::Value::number(1001),
                       field::DebtMast::RunningTotalFC);
    }

    // Compares with the values noted by the constructor, so broken tables and the counter must be
    // mended before this is called. The pump's IdleToDisp flag must still be set, as it is what
    // lets a later poll book the sale.
    void expectNothingBooked()
    {
        EXPECT_EQ(balance(), balanceBefore);
        EXPECT_EQ(rowCount("TempData", "DebtRep"), 0);
        EXPECT_EQ(rowCount("PermData", "DebTrans"), 0);
        EXPECT_EQ(rowCount("TempData", "DebTrans"), 0);
        EXPECT_EQ(rowCount("TempData", "Autosale"), 0) << "the step's Autosale row went back with it";
        EXPECT_EQ(core::sale::ReadInvoiceNumber(), invoiceBefore);
        EXPECT_TRUE(domain::pumpfile::PumpFile(2).read(k::IdleToDisp)) << "still pending";
    }

    // Measures from the constructor's values, so it also proves that earlier failed polls added
    // nothing. The amount is 20 x (22.13 - 0.10) = 20 x 22.03 = 440.60.
    void expectBookedOnce()
    {
        const std::string invoice = invoiceBefore;
        // The rows carry the number the counter showed before, and the counter has moved on by
        // one: with 1 at the start, the rows say 1 and the counter 2.
        EXPECT_EQ(core::sale::ReadInvoiceNumber(), std::to_string(std::stoll(invoice) + 1));
        EXPECT_EQ(balance(), balanceBefore + money("440.60")) << "20 l at 22.13 less 0.10";
        EXPECT_EQ(rowCount("TempData", "Autosale"), 1);
        EXPECT_EQ(rowCount("TempData", "AutoAtt"), 0);
        EXPECT_FALSE(domain::pumpfile::PumpFile(2).read(k::IdleToDisp)) << "the pump was reset";

        db::Table report("TempData", "DebtRep");
        report.open();
        // An assertion that stops the helper, since the field checks below need a row to stand on.
        ASSERT_EQ(report.recordCount(), 1);
        EXPECT_EQ(report.fieldByName(field::DebtRep::AccNum).asFloat(), 1001.0);
        EXPECT_EQ(report.fieldByName(field::DebtRep::AccName).asString(), "DEMO HAULAGE");
        // Compared in raw money units, so no rounding through a double comes in between.
        EXPECT_EQ(report.fieldByName(field::DebtRep::Amount).asMoney().units, money("440.60").raw());
        EXPECT_EQ(report.fieldByName(field::DebtRep::Description).asString(), "AutoSale");

        // Both ledgers must describe the sale alike; only the discount fields at the end of the
        // loop differ. The trace names the ledger in which a check failed.
        for (const char* alias : {"PermData", "TempData"}) {
            SCOPED_TRACE(alias);
            db::Table rows(alias, "DebTrans");
            rows.open();
            ASSERT_EQ(rows.recordCount(), 1);
            const auto text = [&](db::FieldName name) { return rows.fieldByName(name).asString(); };
            EXPECT_EQ(text(dt::Number), invoice);
            EXPECT_EQ(text(dt::ReceiptNumber), invoice);
            EXPECT_EQ(rows.fieldByName(dt::AccNum).asFloat(), 1001.0);
            EXPECT_EQ(text(dt::AccName), "DEMO HAULAGE");
            EXPECT_EQ(text(dt::Registration), "RT001GP");
            // Ends in a dash because autoSaleLine passes an empty last part to the description.
            EXPECT_EQ(text(dt::Description), invoice + "-RT001GP-");
            EXPECT_EQ(text(dt::ItemDescription), "Autosale");
            EXPECT_EQ(text(dt::OrderNum), "AutoSale");
            EXPECT_EQ(text(dt::Date), "2024/01/01");
            EXPECT_EQ(text(dt::Time), "08:00:00 AM");
            EXPECT_EQ(text(dt::Attendant), "MARY");
            EXPECT_EQ(text(dt::FleetNum), "F7");
            EXPECT_EQ(text(dt::DriverName), "S NDLOVU");
            EXPECT_EQ(text(dt::DriverNum), "D12");
            EXPECT_DOUBLE_EQ(rows.fieldByName(dt::Receipt).asFloat(), 440.60);
            EXPECT_EQ(rows.fieldByName(dt::Pump).asInteger(), 2);
            EXPECT_EQ(rows.fieldByName(dt::Hose).asInteger(), 2);
            EXPECT_DOUBLE_EQ(rows.fieldByName(dt::Liters).asFloat(), 20.0);
            EXPECT_EQ(rows.fieldByName(dt::Period).asInteger(), 3);
            EXPECT_EQ(rows.fieldByName(dt::Shift).asInteger(), 7);
            EXPECT_FALSE(rows.fieldByName(dt::Import).asBoolean());
            if (std::string_view(alias) == "PermData") {
                EXPECT_EQ(rows.fieldByName(dt::DiscountTotal).asMoney().units, money("2.00").raw());
                EXPECT_EQ(rows.fieldByName(dt::PPLDiscount).asMoney().units, money("0.10").raw());
            } else {
                // The shift's row is written without the discount fields, so they must be null and
                // not zero.
                EXPECT_TRUE(rows.fieldByName(dt::DiscountTotal).isNull());
                EXPECT_TRUE(rows.fieldByName(dt::PPLDiscount).isNull());
            }
        }
    }

    // Active period 3 and shift 7 are fixed and different, so mixing them up would show in the
    // rows.
    DebtorAutoSalePosting accounts{{clock, [] { return 3; }, [] { return 7; }}};
    std::string invoiceBefore;
    text::Currency balanceBefore;
};

TEST_F(AccountAutoSale, IsBookedWholeUnderTheNextInvoiceNumber)
{
    deliverToAccount();
    ASSERT_TRUE(poll(2));
    expectBookedOnce();
    EXPECT_TRUE(errorLog.empty());
}

TEST_F(AccountAutoSale, TakesTheDiscountOffThePriceThePumpChargedNotTheGradesPriceNow)
{
    // The grade's price went up after the pump sold at 22.13.
    db::Table grades("ConfigData", "Grade");
    grades.open();
    ASSERT_TRUE(grades.findKey({2}));
    grades.edit();
    // At 25.00 the account would owe 20 x 24.90 = 498.00. The unchanged expectation of 440.60
    // shows that the price comes from the sale.
    grades.fieldByName(field::Grade::Price1).setValue(db::Value::money({money("25.00").raw()}));
    grades.post();
    grades.close();
    deliverToAccount();
    ASSERT_TRUE(poll(2));
    expectBookedOnce();
}

// One way to make the booking fail, with its remedy. mendIt has to restore exactly what breakIt
// changed, because the test compares with the state before.
struct BrokenWrite {
    const char* name;
    std::function<void()> breakIt;
    std::function<void()> mendIt;
};

// Found by GoogleTest when it prints a parameter, so messages show the name instead of the
// struct's bytes.
void PrintTo(const BrokenWrite& broken, std::ostream* out) { *out << broken.name; }

// Moving a table to another name makes opening it fail while its rows are kept for the way back.
void renameTable(const char* alias, const char* from, const char* to)
{
    db::Database::fromAlias(alias).renameTable(from, to);
}

class AccountAutoSaleFailure : public AccountAutoSale, public ::testing::WithParamInterface<BrokenWrite> {};

TEST_P(AccountAutoSaleFailure, LeavesEverythingAsBeforeAndIsBookedOnceAtTheFirstPollAfterwards)
{
    // Comes after the fixture's constructor, which has already noted the balance and invoice
    // number from unbroken tables.
    GetParam().breakIt();
    // Read again here because the InvoiceCounter case changes the counter itself; invoiceBefore
    // would not match while it is broken.
    const std::string counterWhileBroken = core::sale::ReadInvoiceNumber();
    deliverToAccount();
    // Each poll tries the pending sale again, yet the error log and the pump's tile may show the
    // failure only once for all 12.
    for (int check = 1; check <= 12; ++check)
        ASSERT_TRUE(poll(2)) << "check " << check;

    EXPECT_EQ(core::sale::ReadInvoiceNumber(), counterWhileBroken);
    EXPECT_EQ(errorLines("Cannot Post Account AutoSale  Pump Nu : 2  Hose Nu : 2 Total : 442.6 - "), 1);
    EXPECT_EQ(screen.tileErrors, std::vector<std::string>{"2:Error Updating Display.Db "});

    // Mended before anything is checked, since expectNothingBooked reads the tables that were
    // renamed and expects the original counter.
    GetParam().mendIt();
    expectNothingBooked();
    ASSERT_TRUE(poll(2));
    expectBookedOnce();
    // An empty text after the pump number: the successful booking has cleared the tile's error.
    EXPECT_EQ(screen.tileErrors.back(), "2:");
}

// One case for each table the account booking writes to and one for the invoice counter. That last
// one swaps the number for "12A" and puts "1" back, which must equal the fixture's starting number
// for the later comparisons to hold.
INSTANTIATE_TEST_SUITE_P(
    EachWrite, AccountAutoSaleFailure,
    ::testing::Values(
        BrokenWrite{"AccountTable", [] { renameTable("PermData", "DebtMast", "DebtMastAway"); },
                    [] { renameTable("PermData", "DebtMastAway", "DebtMast"); }},
        BrokenWrite{"ShiftAccountSales", [] { renameTable("TempData", "DebtRep", "DebtRepAway"); },
                    [] { renameTable("TempData", "DebtRepAway", "DebtRep"); }},
        BrokenWrite{"PermanentTransactions", [] { renameTable("PermData", "DebTrans", "DebTransAway"); },
                    [] { renameTable("PermData", "DebTransAway", "DebTrans"); }},
        BrokenWrite{"ShiftTransactions", [] { renameTable("TempData", "DebTrans", "DebTransAway"); },
                    [] { renameTable("TempData", "DebTransAway", "DebTrans"); }},
        BrokenWrite{"InvoiceCounter",
                    [] { core::tillSettingsFile().write(settings::qempos::Main::InvoiceNumber, std::string("12A")); },
                    [] { core::tillSettingsFile().write(settings::qempos::Main::InvoiceNumber, std::string("1")); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qem::till::accounts::autosale
