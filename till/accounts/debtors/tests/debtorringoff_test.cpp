// The debtor ring-off on the demo station: every row each sale books, the sum rule that ties
// them together, and a failure at any step leaving the tables and counters as they were.

#include "till/accounts/debtors/debtorringoff.h"

#include "platform/db/database.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "tables/catalogue.h"
#include "tables/fieldnames.h"
#include "tables/folder.h"
#include "testing/demo/demoaccounts.h"
#include "testing/demo/demostationcopy.h"
#include "till/accounts/debtors/tests/accountstation.h"
#include "till/core/sale/invoicecounter.h"
#include "till/core/sale/salecompletion.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>

namespace qem::till::accounts::debtors::testing {
namespace {

using namespace std::chrono_literals;
using qem::testing::demo::kDemoAtLimitAccount;
using qem::testing::demo::kDemoDiscountAccount;
using qem::testing::demo::kDemoPaysAtTillAccount;
using db::moneyOf;
using core::sale::testing::money;
namespace dt = field::DebTrans;
namespace dr = field::DebtRep;

// What one line's DebTrans rows must carry.
struct LineRow {
    const char* item;
    // The charge for the line, equal to fuelTotal plus pluTotal. For fuel it is pumpTotal less
    // discountTotal: 404.00 - 4.00 = 400.00.
    const char* receipt;
    const char* fuelTotal;
    const char* pluTotal;
    const char* pumpTotal;
    const char* discountTotal;
    // The discount for one litre; times the litres it gives discountTotal, as 0.10 x 40 = 4.00.
    const char* pplDiscount;
    // Carries the litres of a fuel line, such as "40", and "0" for a shop line.
    const char* stardOd;
};

struct RingOffCase {
    const char* name;
    int account;
    // Run inside the loop and not while the table of cases is built, since each sale must be rung
    // up after the tables have been emptied and the sale before it completed.
    std::function<void()> ringUp;
    std::string tender;        // chosen in the tender list
    std::string orderNumber;
    std::vector<LineRow> lines;
    const char* booked;        // DebtRep Amount; the rise of RunningTotalFC unless paid at the till
    const char* discount;      // DebtRep Receipt
    const char* payTypeName;   // the pay-type total the booked amount went to
    // Cannot be worked out from discount: the PARAFFIN case has a discount of 0.00 and still
    // closes as Debtor, while the shop line on the same account closes as Sale.
    core::sale::ReceiptClosing closing;
};

class DebtorRingOffTest : public AccountStation {
protected:
    // The attendant is MARY while addFuel delivers by JOHN, so a test can tell which of the two
    // names reached a row. An empty tender means the sale stays on the account.
    DebtorRingFields fields(int account, const std::string& tender = {}, const std::string& order = {}) const
    {
        return {std::to_string(account), "RT001GP", "187400", order, "S NDLOVU", "MARY", tender};
    }

    // As the payment window opens the ring-off for pay type 4.
    void openAsDebtor()
    {
        // The counter moves on with each completed sale, so this has to be called again for each
        // new one.
        sale.ReceiptData.Invoice = core::sale::ReadInvoiceNumber();
        sale.ReceiptData.PayType = "Debtor";
    }
};

// The name does not get in the way of text::Currency, because a name followed by :: is looked up
// among namespaces and types, not functions.
std::string text(db::Table& row, db::FieldName field) { return row.fieldByName(field).asString(); }

// Opens the table anew at each call, so the same call before and after OK gives the old and the
// new reading.
std::string vehicleOdometer(const char* registration)
{
    db::Table vehicle("PermData", "DebtVech");
    vehicle.open();
    EXPECT_TRUE(vehicle.findKey({registration}));
    return text(vehicle, field::DebtVech::runningodfc);
}


// Each case rings up a sale, books it and follows the amount through both DebTrans tables, the
// report, the running total, the pay type, the sale records and the receipt. The cases share one
// station, so prices and balances carry over from one to the next.
TEST_F(DebtorRingOffTest, EachSaleBooksEveryRowAndItsChargesAddUpToTheReportAndTheRunningTotal)
{
    const RingOffCase cases[] = {
        {"40 l of grade 2 sold at 10.10 take 0.10 off that price, whatever the grade costs now",
         kDemoDiscountAccount,
         [this] {
             // The discount comes off the delivery's price: 40 x 0.10 = 4.00 from 404.00 leaves
             // 400.00. Taking it off the current price of 10.00 would give 40 x 9.90 = 396.00.
             setGradePrice(2, "UNLEADED 93", "10.00");
             addFuel("UNLEADED 93", "40", "404.00", "10.10");
         },
         "", "", {{"UNLEADED 93", "400.00", "400.00", "0.00", "404.00", "4.00", "0.10", "40"}}, "400.00", "4.00",
         "Debtor", core::sale::ReceiptClosing::Debtor},
        {"a grade whose price rose since the delivery never charges more than the pump did", kDemoDiscountAccount,
         [this] {
             // Discounting the current price here would give 40 x 11.90 = 476.00, more than the
             // pump's 404.00; the expected charge stays 400.00.
             setGradePrice(2, "UNLEADED 93", "12.00");
             addFuel("UNLEADED 93", "40", "404.00", "10.10");
         },
         "", "", {{"UNLEADED 93", "400.00", "400.00", "0.00", "404.00", "4.00", "0.10", "40"}}, "400.00", "4.00",
         "Debtor", core::sale::ReceiptClosing::Debtor},
        {"grade 11 has no discount and is charged what the pump charged", kDemoDiscountAccount,
         [this] {
             // Grade 11 is added by this call, and the discount account has none for it, so the
             // full 40 x 10.10 = 404.00 is charged.
             setGradePrice(11, "PARAFFIN", "10.00");
             addFuel("PARAFFIN", "40", "404.00", "10.10");
         },
         "", "", {{"PARAFFIN", "404.00", "404.00", "0.00", "404.00", "0.00", "0.00", "40"}}, "404.00", "0.00",
         "Debtor", core::sale::ReceiptClosing::Debtor},
        {"two fuel lines each book their own discount and litres", kDemoDiscountAccount,
         [this] {
             addFuel("UNLEADED 93", "40", "404.00", "10.10");
             // The second line takes 20 x 0.15 = 3.00 off 202.00, leaving 199.00. With the first
             // line's 400.00 and 4.00, the sale books 599.00 and a discount of 7.00.
             addFuel("UNLEADED 95", "20", "202.00", "10.10", 2);
         },
         "", "",
         {{"UNLEADED 93", "400.00", "400.00", "0.00", "404.00", "4.00", "0.10", "40"},
          {"UNLEADED 95", "199.00", "199.00", "0.00", "202.00", "3.00", "0.15", "20"}},
         "599.00", "7.00", "Debtor", core::sale::ReceiptClosing::Debtor},
        {"a shop line of quantity 3 is charged its counted amount", kDemoDiscountAccount,
         [this] {
             sale.BitBtn1Click("101");
             // The answer has to be queued before multiplyLastLine asks for it. Three cans at
             // 11.04 make the 33.12 expected.
             prompter.expectInput({"Input quantity", "Total quantity for this line", "1"}, "3");
             sale.multiplyLastLine();
         },
         "", "", {{"COLA 330ML CAN", "33.12", "0.00", "33.12", "0.00", "0.00", "0.00", "0"}}, "33.12", "0.00",
         "Debtor", core::sale::ReceiptClosing::Sale},
        {"an account at its limit without discount books what the pump charged", kDemoAtLimitAccount,
         [this] {
             // The current price of 10.00 would give 400.00, so the expected 404.00 shows that the
             // pump's amount counts. This account also forces an order number, hence the PO-77.
             setGradePrice(2, "UNLEADED 93", "10.00");
             addFuel("UNLEADED 93", "40", "404.00", "10.10");
         },
         "", "PO-77", {{"UNLEADED 93", "404.00", "404.00", "0.00", "404.00", "0.00", "0.00", "40"}}, "404.00", "0.00",
         "Debtor", core::sale::ReceiptClosing::Sale},
        {"an account that pays at the till by cheque", kDemoPaysAtTillAccount,
         [this] { addFuel("UNLEADED 93", "20", "442.60", "22.13"); },
         "Cheque", "", {{"UNLEADED 93", "442.60", "442.60", "0.00", "442.60", "0.00", "0.00", "20"}}, "442.60", "0.00",
         "Cheque", core::sale::ReceiptClosing::Sale},
    };
    for (const RingOffCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The row counts below are per sale, so these tables start each case empty. PayType and
        // the accounts are not cleared and are therefore compared by their change.
        for (const char* table : {"DebTrans", "DebtRep", "SaleTemp", "SaleMast", "RepRec"})
            db::Database::fromAlias("TempData").emptyTable(table);
        db::Database::fromAlias("PermData").emptyTable("DebTrans");
        c.ringUp();
        openAsDebtor();
        // Several cases book to the same account, so its balance is measured as a rise from here.
        const text::Currency totalBefore = runningTotalFC(c.account);
        const PayTypeTotal payTypeBefore = payTypeTotal(c.payTypeName);
        const std::string invoice = sale.ReceiptData.Invoice;
        // Read before OK, which replaces the vehicle's reading; the booked rows must carry this
        // earlier one in OdoNum.
        const std::string odometerBefore = vehicleOdometer("RT001GP");

        DebtorRingOff ringOff(desk);
        ASSERT_EQ(ringOff.edAccountNumEnter(std::to_string(c.account)), DebtorRingOff::Lookup::Found);
        ASSERT_TRUE(ringOff.BitBtn2Click(fields(c.account, c.tender, c.orderNumber)));

        const bool paysAtTill = !c.tender.empty();
        // The permanent and the shift's table get the same rows, apart from Description and
        // RunningOd, which are told apart further down.
        for (const char* alias : {"PermData", "TempData"}) {
            SCOPED_TRACE(alias);
            db::Table row(alias, "DebTrans");
            row.open();
            // Stops the test on a wrong count, because the loop below steps through the rows in
            // the order of the case's lines.
            ASSERT_EQ(row.recordCount(), static_cast<int>(c.lines.size()));
            text::Currency receipts;
            for (const LineRow& line : c.lines) {
                SCOPED_TRACE(line.item);
                EXPECT_EQ(text(row, dt::Number), invoice);
                EXPECT_EQ(text(row, dt::ReceiptNumber), invoice);
                EXPECT_EQ(row.fieldByName(dt::AccNum).asFloat(), c.account);
                EXPECT_EQ(text(row, dt::Registration), "RT001GP");
                EXPECT_EQ(text(row, dt::ItemDescription), line.item);
                EXPECT_EQ(moneyOf(row.fieldByName(dt::Receipt)), money(line.receipt));
                // An account that pays at the till has its charge and its payment on the same row,
                // so the two cancel out.
                EXPECT_EQ(moneyOf(row.fieldByName(dt::Payment)), paysAtTill ? money(line.receipt) : text::Currency{});
                EXPECT_EQ(moneyOf(row.fieldByName(dt::FuelTotal)), money(line.fuelTotal));
                EXPECT_EQ(moneyOf(row.fieldByName(dt::PluTotal)), money(line.pluTotal));
                EXPECT_EQ(moneyOf(row.fieldByName(dt::PumpTotal)), money(line.pumpTotal));
                EXPECT_EQ(moneyOf(row.fieldByName(dt::DiscountTotal)), money(line.discountTotal));
                EXPECT_EQ(moneyOf(row.fieldByName(dt::PPLDiscount)), money(line.pplDiscount));
                EXPECT_EQ(text(row, dt::StardOD), line.stardOd);
                EXPECT_EQ(text(row, dt::OrderNum), c.orderNumber);
                EXPECT_EQ(text(row, dt::Attendant), "MARY");
                EXPECT_EQ(text(row, dt::OdoNum), odometerBefore);
                EXPECT_EQ(row.fieldByName(dt::Period).asInteger(), 3);
                EXPECT_EQ(row.fieldByName(dt::Shift).asInteger(), 7);
                EXPECT_FALSE(row.fieldByName(dt::Import).asBoolean());
                // Compared as text; == on the two character pointers would compare addresses.
                const bool permanent = std::string_view(alias) == "PermData";
                // For invoice 1041 the permanent row reads "1041-RT001GP-187400" and the shift's
                // row "Inv - 1041 - RT001GP 187400".
                EXPECT_EQ(text(row, dt::Description), permanent ? invoice + "-RT001GP-187400"
                                                                : "Inv - " + invoice + " - RT001GP 187400");
                // The new reading goes to the permanent row alone; in the shift's row this field
                // stays empty.
                EXPECT_EQ(text(row, dt::RunningOd), permanent ? "187400" : "");
                receipts += moneyOf(row.fieldByName(dt::Receipt));
                row.next();
            }
            EXPECT_EQ(receipts, money(c.booked)) << "the lines' charges add up to what was booked";
        }

        db::Table report("TempData", "DebtRep");
        report.open();
        ASSERT_EQ(report.recordCount(), 1);
        EXPECT_EQ(moneyOf(report.fieldByName(dr::Amount)), money(c.booked));
        // In this report Receipt holds the sale's discount, whereas in DebTrans the field of that
        // name holds the charge.
        EXPECT_EQ(moneyOf(report.fieldByName(dr::Receipt)), money(c.discount));
        EXPECT_EQ(text(report, dr::ReceiptNumber), invoice);
        EXPECT_EQ(moneyOf(report.fieldByName(dr::Payment)), paysAtTill ? money(c.booked) : text::Currency{});
        // Here the field carries the tender chosen, not litres as in DebTrans, and is empty for a
        // sale left on the account.
        EXPECT_EQ(text(report, dr::StardOd), c.tender);

        // An account that pays at the till is charged and paid at once: its balance stays.
        EXPECT_EQ(runningTotalFC(c.account) - totalBefore, paysAtTill ? text::Currency{} : money(c.booked));
        // The amount goes to Debtor, or to the tender's own pay type when the account pays at the
        // till, and counts as one sale however many lines it has.
        EXPECT_EQ(payTypeTotal(c.payTypeName).amount - payTypeBefore.amount, money(c.booked));
        EXPECT_EQ(payTypeTotal(c.payTypeName).count - payTypeBefore.count, 1);
        EXPECT_EQ(rowCount("TempData", "SaleTemp"), 0);
        // Completion empties the open sale's table and leaves one permanent sale record for each
        // line.
        EXPECT_EQ(rowCount("TempData", "SaleMast"), static_cast<int>(c.lines.size()));
        // A sale uses one invoice number, the two-line sale included.
        EXPECT_EQ(core::sale::ReadInvoiceNumber(), std::to_string(std::stoi(invoice) + 1));

        // The receipt: the closing block the discount chose, with the account block.
        const std::string receipt = station.readFile("C:\\QemPos\\Receipts\\" + invoice + ".Rec");
        // Comparing the two truth values also fails the test when the discount block is printed on
        // a receipt that should not have it.
        EXPECT_EQ(receipt.find("Discounted Pump Total") != std::string::npos,
                  c.closing == core::sale::ReceiptClosing::Debtor);
        EXPECT_NE(receipt.find("Account :  " + std::to_string(c.account)), std::string::npos);
    }
    // Once for each of the seven cases, also where nothing is paid at the till.
    EXPECT_EQ(drawer.openings, 7);
}

TEST_F(DebtorRingOffTest, TheSalesFuelLinesTakeTheRingOffsAttendantAndTheVehicleItsOdometer)
{
    addFuel("UNLEADED 93", "20", "442.60", "22.13");
    openAsDebtor();
    DebtorRingOff ringOff(desk);
    // No account was looked up in this window beforehand; OK works from the account number in the
    // fields.
    ASSERT_TRUE(ringOff.BitBtn2Click(fields(kDemoDiscountAccount)));
    db::Table saleMast("TempData", "SaleMast");
    saleMast.open();
    // The delivery was rung up under JOHN; the name given at the ring-off replaces it in the sale
    // record.
    EXPECT_EQ(text(saleMast, field::SaleMast::Attendant), "MARY");
    EXPECT_EQ(text(saleMast, field::SaleMast::AccNum), "1001");
    EXPECT_TRUE(saleMast.fieldByName(field::SaleMast::Debtor).asBoolean());
    EXPECT_EQ(vehicleOdometer("RT001GP"), "187400");

    // The next sale, in cash, records no discount of the account's.
    addFuel("UNLEADED 93", "20", "442.60", "22.13");
    sale.ReceiptData.Invoice = core::sale::ReadInvoiceNumber();
    sale.ReceiptData.PayType = "Cash";
    // This sale is completed without a ring-off, so a discount setting left by the account sale
    // before it would show up here.
    ASSERT_TRUE(core::sale::SaleCompletion(sale).CompleteSale());
    db::Table repRec("TempData", "RepRec");
    repRec.open();
    // The account sale wrote its receipt record first, so the cash sale's is the last.
    repRec.last();
    EXPECT_EQ(repRec.fieldByName(field::RepRec::PayType).asString(), "Cash");
    EXPECT_EQ(db::moneyOf(repRec.fieldByName(field::RepRec::PPlDiscount)), text::Currency{});
    EXPECT_FALSE(sale.ReceiptData.AllowDiscount);
}

TEST_F(DebtorRingOffTest, CreditLimitWarnsAtTheLimitButNeverWithoutOneAndTheSaleStillBooks)
{
    DebtorRingOff ringOff(desk);
    prompter.expectWarning("Account Nu : 1004.  Account Over Crdit Limit. Credit Limit := 2000.00  Account Balance  : = 2000.00");
    // The result tells whether the tender list is shown, not whether the account is accepted:
    // false here, and true for 1002 below. The balance equals the limit of 2000.00, so reaching
    // the limit is enough for the warning.
    EXPECT_FALSE(ringOff.edAccountNumExit("1004"));
    EXPECT_EQ(devices.sounds, (std::vector<int>{devices::DoError}));
    // A limit of 0 is no limit, whatever the balance; the account pays at the till, so the tender
    // list is shown.
    {
        db::Table debtors("PermData", "DebtMast");
        debtors.open();
        ASSERT_TRUE(debtors.findKey({1002.0}));
        debtors.edit();
        debtors.fieldByName(field::DebtMast::AccLimit).setValue(db::moneyValue(text::Currency{}));
        debtors.fieldByName(field::DebtMast::RunningTotalFC).setValue(db::moneyValue(money("99999.00")));
        debtors.post();
    }
    EXPECT_TRUE(ringOff.edAccountNumExit("1002"));
    // Still the one sound from account 1004: a balance of 99999.00 against a limit of 0 adds none.
    EXPECT_EQ(devices.sounds.size(), 1u);
}

TEST_F(DebtorRingOffTest, AnAccountThatIsGoneOrDisabledAtOkBooksNothing)
{
    addFuel("UNLEADED 93", "20", "442.60", "22.13");
    openAsDebtor();
    DebtorRingOff ringOff(desk);
    ASSERT_EQ(ringOff.edAccountNumEnter("1001"), DebtorRingOff::Lookup::Found);
    // Another till deletes the account while the window is open.
    {
        // Deleted after the lookup has succeeded, so OK has to check the account again and cannot
        // rely on what the window found earlier.
        db::Table debtors("PermData", "DebtMast");
        debtors.open();
        ASSERT_TRUE(debtors.findKey({1001.0}));
        debtors.deleteRecord();
    }
    // Taken after the deletion, so the snapshots are equal just when OK itself changes nothing.
    const auto before = snapshot();
    prompts.recording = true;
    EXPECT_FALSE(ringOff.BitBtn2Click(fields(kDemoDiscountAccount)));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(sale.SaleInProgress);
    // The sale is still open and must not stay marked as an account sale, since it may be paid in
    // another way.
    EXPECT_FALSE(sale.ReceiptData.Debtor);
    ASSERT_FALSE(prompts.recorded.empty());
    EXPECT_NE(prompts.recorded.back().text.find("Account 1001 is not on file."), std::string::npos);
}

TEST_F(DebtorRingOffTest, OkAsksAgainForAnOrderNumberTheAccountOrVehicleForces)
{
    addFuel("UNLEADED 93", "20", "442.60", "22.13");
    openAsDebtor();
    DebtorRingOff ringOff(desk);
    ASSERT_EQ(ringOff.edAccountNumEnter("1004"), DebtorRingOff::Lookup::Found);
    prompter.expectInformation(DebtorRingOff::OrderNumberMessage);
    // Leaving the field and pressing OK each ask for the number, so the message is queued once for
    // each of them.
    EXPECT_FALSE(ringOff.edOrderNumberExit(""));
    prompter.expectInformation(DebtorRingOff::OrderNumberMessage);
    EXPECT_FALSE(ringOff.BitBtn2Click(fields(kDemoAtLimitAccount)));
    EXPECT_EQ(rowCount("TempData", "DebtRep"), 0);

    DebtorRingOff vehicleForces(desk);
    ASSERT_EQ(vehicleForces.edAccountNumEnter("1001"), DebtorRingOff::Lookup::Found);
    // Account 1001 forces no order number by itself; this vehicle does. The demand is kept in the
    // window, as the fields passed to OK below still name RT001GP.
    vehicleForces.LoadVehicleForceOrder("QC7GP");
    prompter.expectInformation(DebtorRingOff::OrderNumberMessage);
    EXPECT_FALSE(vehicleForces.BitBtn2Click(fields(kDemoDiscountAccount)));
    EXPECT_TRUE(vehicleForces.edOrderNumberExit("PO-78"));
    // The refused OK left the sale and the window usable, so the same window books once the number
    // is given.
    EXPECT_TRUE(vehicleForces.BitBtn2Click(fields(kDemoDiscountAccount, "", "PO-78")));
}

TEST_F(DebtorRingOffTest, OkAsksAgainForARegistrationTheTillForces)
{
    writeSetting("Main", "ForceReg", "1");
    addFuel("UNLEADED 93", "20", "442.60", "22.13");
    openAsDebtor();
    DebtorRingOff ringOff(desk);
    ASSERT_EQ(ringOff.edAccountNumEnter("1001"), DebtorRingOff::Lookup::Found);
    // No message is queued for leaving the field, just for the refused OK below.
    EXPECT_FALSE(ringOff.registrationMayBeLeft(""));
    DebtorRingFields noVehicle = fields(kDemoDiscountAccount);
    // Every other field stays filled, so the missing registration is the sole reason for the
    // refusal.
    noVehicle.registration.clear();
    prompter.expectInformation(DebtorRingOff::RegistrationMessage);
    EXPECT_FALSE(ringOff.BitBtn2Click(noVehicle));
    EXPECT_EQ(rowCount("TempData", "DebtRep"), 0);
    EXPECT_TRUE(sale.SaleInProgress);
    // The same window and sale go through once the registration is there, which shows that the
    // refusal had changed neither.
    EXPECT_TRUE(ringOff.BitBtn2Click(fields(kDemoDiscountAccount)));
}

TEST_F(DebtorRingOffTest, AccountLookupsTellWhatIsWrong)
{
    DebtorRingOff ringOff(desk);
    // "10A" brings two messages in this order, not a number and then not on file, while its result
    // is the plain NotOnFile.
    prompter.expectError(DebtorRingOff::NotANumberMessage);
    prompter.expectError(DebtorRingOff::NotOnFileMessage);
    EXPECT_EQ(ringOff.edAccountNumEnter("10A"), DebtorRingOff::Lookup::NotOnFile);
    prompter.expectError(DebtorRingOff::NotOnFileMessage);
    EXPECT_EQ(ringOff.edAccountNumEnter("999"), DebtorRingOff::Lookup::NotOnFile);
    prompter.expectError(DebtorRingOff::DisabledMessage);
    EXPECT_EQ(ringOff.edAccountNumEnter("1003"), DebtorRingOff::Lookup::Disabled);
    // Two sounds for three failed lookups, so not each of them is audible.
    EXPECT_EQ(devices.sounds, (std::vector<int>{devices::DoError, devices::DoError}));

    // Leading zeros do not matter: the account is found by its numeric value and shown as "1001".
    ASSERT_EQ(ringOff.edAccountNumEnter("0001001"), DebtorRingOff::Lookup::Found);
    EXPECT_EQ(ringOff.shown()->number, "1001");
    EXPECT_EQ(ringOff.shown()->boTotal, "3,400.00");
    EXPECT_EQ(ringOff.shown()->fcTotal, "1,200.00");
    // The sum of the two totals above: 3,400.00 + 1,200.00 = 4,600.00.
    EXPECT_EQ(ringOff.shown()->accountTotal, "4,600.00");
}

TEST_F(DebtorRingOffTest, CardFindsTheVehicleBeforeTheAccount)
{
    setTag("DebtVech", "RT002GP", field::DebtVech::TagNumber, "CARD1");
    // Accounts are keyed by a floating-point number, hence 1002.0, whereas vehicles are keyed by
    // their registration.
    setTag("DebtMast", 1002.0, field::DebtMast::TagNumber, "CARD2");
    DebtorRingOff ringOff(desk);
    const auto vehicle = ringOff.edcardExit("CARD1");
    ASSERT_TRUE(vehicle);
    EXPECT_EQ(vehicle->accountNumber, "1001");
    EXPECT_EQ(vehicle->accountName, "DEMO HAULAGE");
    EXPECT_EQ(vehicle->registration, "RT002GP");
    EXPECT_EQ(vehicle->driver, "P JACOBS");
    const auto account = ringOff.edcardExit("CARD2");
    ASSERT_TRUE(account);
    EXPECT_EQ(account->accountNumber, "1002");
    // An account's card names no vehicle, and the registration from CARD1 just before must not
    // linger here.
    EXPECT_EQ(account->registration, "");
    prompter.expectError(DebtorRingOff::SwipeAgainMessage);
    EXPECT_FALSE(ringOff.edcardExit(""));
}

// A failure at any step of the booking: nothing of the sale or its booking is recorded, the
// invoice counter stays, the sale stays open and the cashier is told.
TEST_F(DebtorRingOffTest, AFailureAtAnyBookingStepLeavesTablesAndCountersAsTheyWere)
{
    // Each entry names a table the booking needs. Deleting it makes that step fail, so between
    // them the entries break the booking at different points.
    const struct {
        const char* step;
        const char* alias;
        const char* table;
    } failures[] = {
        {"the account's permanent rows", "PermData", "DebTrans"},
        {"the shift's rows", "TempData", "DebTrans"},
        {"the vehicle's odometer", "PermData", "DebtVech"},
        {"the shift's account report", "TempData", "DebtRep"},
        {"the grades", "ConfigData", "Grade"},
        {"the pay-type total", "TempData", "PayType"},
        {"the receipt record", "TempData", "RepRec"},
        {"the sale lines", "TempData", "SaleMast"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.step);
        // A failed booking leaves its lines in the open sale's table, so each pass clears those of
        // the pass before.
        db::Database::fromAlias("TempData").emptyTable("SaleTemp");
        addFuel("UNLEADED 93", "20", "442.60", "22.13");
        sale.BitBtn1Click("101");
        openAsDebtor();
        DebtorRingOff ringOff(desk);
        ASSERT_EQ(ringOff.edAccountNumEnter("1001"), DebtorRingOff::Lookup::Found);
        // Deleted after the lookup, so the account is still found and the failure falls inside OK.
        db::Database::fromAlias(f.alias).deleteTable(f.table);
        // Taken with the table already missing, so any row that OK writes and does not take back
        // makes the comparison below fail.
        const auto before = snapshot();
        const auto fcBefore = runningTotalFC(kDemoDiscountAccount);

        prompts.recording = true;
        // Cleared on each pass, since the check below wants exactly one message for each failure.
        prompts.recorded.clear();
        EXPECT_FALSE(ringOff.BitBtn2Click(fields(kDemoDiscountAccount)));
        prompts.recording = false;
        ASSERT_EQ(prompts.recorded.size(), 1u);
        EXPECT_NE(prompts.recorded[0].text.find("nothing of it was recorded"), std::string::npos);

        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(runningTotalFC(kDemoDiscountAccount), fcBefore);
        // No pass completes a sale, so the number is the same in all of them.
        EXPECT_EQ(core::sale::ReadInvoiceNumber(), "1041");
        EXPECT_TRUE(sale.SaleInProgress);
        EXPECT_FALSE(sale.ReceiptData.Debtor);
        // The drawer must not open for a sale that was not booked; the count is never reset, so
        // this covers the earlier passes too.
        EXPECT_EQ(drawer.openings, 0);

        const auto folder = tables::folderFromAlias(f.alias);
        // The table comes back with its layout but without rows, which will do for tables whose
        // rows later passes do not need.
        db::Database::fromAlias(f.alias).createTable(tables::layoutOf(*folder, f.table));
        if (std::string_view(f.table) == "Grade" || std::string_view(f.table) == "DebtVech") {
            // Seeded tables come back empty: rebuild the station for the next step.
            qem::testing::demo::copyDemoStation(station.root(), "demo");
            // The station's files have just been copied over, so the counter is set again to the
            // number the check above expects in the remaining passes.
            writeSetting("Main", "InvoiceNumber", "1041");
        }
    }
}

TEST_F(DebtorRingOffTest, DebtorSlipsAreReprintsOnTheDropPrinterWithTheirPauses)
{
    writeSetting("Main", "PrintDebtRing", "1");
    writeSetting("Main", "DebtSlips", "3");
    writeSetting("Main", "DebtSlipsDelay", "500");
    addFuel("UNLEADED 93", "20", "442.60", "22.13");
    openAsDebtor();
    DebtorRingOff ringOff(desk);
    ASSERT_TRUE(ringOff.BitBtn2Click(fields(kDemoDiscountAccount)));
    EXPECT_EQ(lastReceiptPrints, (std::vector<bool>{true, true, true}));
    // The pause of 500 ms falls between slips and not after the last one: three slips, two pauses.
    EXPECT_EQ(clock.sleeps(), (std::vector<std::chrono::milliseconds>{500ms, 500ms}));

    // At least one slip, whatever the count says; none without PrintDebtRing.
    lastReceiptPrints.clear();
    writeSetting("Main", "DebtSlips", "0");
    addFuel("UNLEADED 93", "20", "442.60", "22.13");
    openAsDebtor();
    // A new window for each sale, opened after the settings were changed.
    ASSERT_TRUE(DebtorRingOff(desk).BitBtn2Click(fields(kDemoDiscountAccount)));
    EXPECT_EQ(lastReceiptPrints, (std::vector<bool>{true}));
    writeSetting("Main", "PrintDebtRing", "0");
    addFuel("UNLEADED 93", "20", "442.60", "22.13");
    openAsDebtor();
    ASSERT_TRUE(DebtorRingOff(desk).BitBtn2Click(fields(kDemoDiscountAccount)));
    // The list was not cleared after the sale before, so a size of 1 means that this sale printed
    // no slip.
    EXPECT_EQ(lastReceiptPrints.size(), 1u);
}

}  // namespace
}  // namespace qem::till::accounts::debtors::testing
