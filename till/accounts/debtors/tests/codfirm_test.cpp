// The COD ring-off and the firm's ring-off on the demo station: the row each writes, the
// automatic payment, the firm's cash account, headings and tender.

#include "till/accounts/debtors/codringoff.h"
#include "till/accounts/debtors/firmringoff.h"

#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/demo/demoaccounts.h"
#include "till/accounts/debtors/tests/accountstation.h"
#include "till/core/sale/invoicecounter.h"

#include <gtest/gtest.h>

namespace qem::till::accounts::debtors::testing {
namespace {

using db::moneyOf;
using core::sale::testing::money;
namespace c = field::COD;

class CodRingOffTest : public AccountStation {
protected:
    // The fuel line is rung up before the invoice number is read, so each test starts with one
    // open sale of 630.60 (30 x 21.02) under invoice 1041.
    CodRingOffTest()
    {
        addFuel("DIESEL 50PPM", "30", "630.60", "21.02");
        sale.ReceiptData.Invoice = core::sale::ReadInvoiceNumber();
        sale.ReceiptData.PayType = "COD Account";
    }

    // Just the account number varies between tests; the other fields stay filled, so a refusal of
    // typed("") can come from the blank account alone.
    CodFields typed(const char* account) const
    {
        return {account, "BUILDRITE HARDWARE", "S MOKOENA", "5 Depot Street", "Germiston", "REF-9", "011 555 0199", "BR12GP"};
    }
};

// Account 502 pays automatically, 501 is on file without that, and 77 is not on file. The last
// lookup decides paid and paytotal, while invtotal is 630.60 in all three cases.
TEST_F(CodRingOffTest, AutomaticPaymentMarksTheRowPaidAndOnlyTheAccountFoundLast)
{
    const struct {
        const char* account;
        bool paid;
        const char* paytotal;
    } cases[] = {{"502", true, "630.60"}, {"501", false, "0.00"}, {"77", false, "0.00"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.account);
        // Emptied on each pass so that the single row counted below is this pass's own.
        db::Database::fromAlias("PermData").emptyTable("COD");
        CodRingOff ringOff(desk);
        ringOff.FormActivate();
        // An account found before does not lend its automatic payment to one not on file.
        ringOff.Edit8Exit("502");
        // The account under test is looked up second, on the same ring-off, so anything kept from
        // 502 would show up as a paid row for 501 or 77.
        const auto customer = ringOff.Edit8Exit(k.account);
        EXPECT_EQ(customer.has_value(), std::string(k.account) != "77");
        ASSERT_TRUE(ringOff.BitBtn2Click(typed(k.account)));
        db::Table row("PermData", "COD");
        row.open();
        ASSERT_EQ(row.recordCount(), 1);
        EXPECT_EQ(row.fieldByName(c::accnum).asString(), k.account);
        EXPECT_EQ(row.fieldByName(c::paid).asBoolean(), k.paid);
        EXPECT_EQ(moneyOf(row.fieldByName(c::paytotal)), money(k.paytotal));
        EXPECT_EQ(moneyOf(row.fieldByName(c::invtotal)), money("630.60"));
        EXPECT_EQ(moneyOf(row.fieldByName(c::total)), text::Currency{});
        EXPECT_EQ(row.fieldByName(c::Description).asString(), "DIESEL 50PPM");
        EXPECT_EQ(row.fieldByName(c::liters).asString(), "30");
        EXPECT_EQ(row.fieldByName(c::shift).asString(), "7");
        EXPECT_EQ(row.fieldByName(c::add1).asString(), "S MOKOENA");
        // k refers to the array element itself, so the pointer difference is the case's index: the
        // invoices run 1041, 1042, 1043.
        EXPECT_EQ(row.fieldByName(c::InvNu).asString(), std::to_string(1041 + (&k - cases)));
        // The completed sale is gone, so the next pass needs a new line and the advanced invoice
        // number. The sale rung up after the last case stays open and is not in the total below.
        addFuel("DIESEL 50PPM", "30", "630.60", "21.02");
        sale.ReceiptData.Invoice = core::sale::ReadInvoiceNumber();
    }
    // Three sales of 630.60 make 1891.80: the pay type counts an unpaid delivery like a paid one.
    // The comparison is absolute, so it also relies on the total starting at zero.
    EXPECT_EQ(payTypeTotal("COD Account"), (PayTypeTotal{money("1891.80"), 3}));
}

TEST_F(CodRingOffTest, TheCustomerFoundFillsTheDeliveryAndTheReceiptHasTheCodBlock)
{
    CodRingOff ringOff(desk);
    const auto customer = ringOff.Edit8Exit("501");
    ASSERT_TRUE(customer);
    EXPECT_EQ(customer->name, "BUILDRITE HARDWARE");
    EXPECT_EQ(customer->address1, "5 Depot Street");
    EXPECT_EQ(customer->telephone, "011 555 0199");
    ASSERT_TRUE(ringOff.BitBtn2Click(typed("501")));
    // The receipt file is named after the invoice number.
    const std::string receipt = station.readFile("C:\\QemPos\\Receipts\\1041.Rec");
    EXPECT_NE(receipt.find("Delivery Details"), std::string::npos);
    // The label takes 14 characters and the padding 17, so the name starts in column 32.
    EXPECT_NE(receipt.find("Delivered To :" + std::string(17, ' ') + "S MOKOENA"), std::string::npos);
    EXPECT_EQ(drawer.openings, 1);
}

TEST_F(CodRingOffTest, NoAccountNumberWritesNothingAndCompletesNothing)
{
    CodRingOff ringOff(desk);
    EXPECT_FALSE(ringOff.BitBtn2Click(typed("")));
    EXPECT_EQ(rowCount("PermData", "COD"), 0);
    EXPECT_TRUE(sale.SaleInProgress);
    // The invoice number is still unused, so a corrected entry can go out under 1041.
    EXPECT_EQ(core::sale::ReadInvoiceNumber(), "1041");
}

TEST_F(CodRingOffTest, ACodRowThatCannotBeWrittenLeavesTheSaleOpen)
{
    // With its table gone the COD row cannot be written. The snapshot is taken after the deletion,
    // otherwise the deletion itself would count as a difference.
    db::Database::fromAlias("PermData").deleteTable("COD");
    const auto before = snapshot();
    prompts.recording = true;
    EXPECT_FALSE(CodRingOff(desk).BitBtn2Click(typed("501")));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(sale.SaleInProgress);
    // The account number typed must not stay on the sale, which is still open and may be settled
    // another way.
    EXPECT_EQ(sale.ReceiptData.CodAccNum, "");
}

class FirmRingOffTest : public AccountStation {
protected:
    // The firm's data and its mode are put in place before the sale is rung up. The sale comes to
    // 449.80 (20 x 22.49), the amount the tests below compare with.
    FirmRingOffTest()
    {
        qem::testing::demo::seedFirmMode();
        environment.settings.UlmaqMode = true;
        addFuel("UNLEADED 95", "20", "449.80", "22.49");
        sale.ReceiptData.Invoice = core::sale::ReadInvoiceNumber();
    }
};

TEST_F(FirmRingOffTest, PlusIsTheCashAccountWhoseRecordIsNeverSearched)
{
    const auto cash = FirmRingOff::clientShortcut("+");
    ASSERT_TRUE(cash);
    EXPECT_EQ(*cash, "279994");
    // The shortcut is the plus sign alone; with anything after it there is no account.
    EXPECT_FALSE(FirmRingOff::clientShortcut("+1"));
    // No search is wanted for the cash account, nor for a client whose record number is already
    // given, as in the third check.
    EXPECT_FALSE(FirmRingOff::recordSearchWanted("279994", ""));
    EXPECT_TRUE(FirmRingOff::recordSearchWanted("100231", ""));
    EXPECT_FALSE(FirmRingOff::recordSearchWanted("100231", "20410001"));
    // The cash account is the firm's setting.
    writeSetting("Ulmaq", "CashAccount", "100458");
    // The setting is read at the call, so the static shortcut follows a change without a new
    // ring-off.
    EXPECT_EQ(*FirmRingOff::clientShortcut("+"), "100458");
}

// One client is rung off under each of the four pay types. Cash, card and cheque go to the cash
// account's folio 279994 although client 100231 was entered; just pay type 4 keeps the client's
// own number.
TEST_F(FirmRingOffTest, EachPayTypeHasItsHeadingAndFolioAndBooksTheShiftRowsOnly)
{
    const struct {
        int payType;
        const char* tendered;
        const char* heading;
        const char* folio;
        const char* payTypeName;
        // Cash of 500 against 449.80 gives 50.20; the other three pay types need no tendered
        // amount and give no change.
        const char* change;
    } cases[] = {
        {1, "500", "** Kontant Verkope ** ", "279994", "Cash", "50.20"},
        {2, "", "** Card Verkope **    ", "279994", "Card", "0.00"},
        {3, "", "** Tjek Verkope **    ", "279994", "Cheque", "0.00"},
        {4, "", "** Rekening Verkope **", "100231", "Debtor", "0.00"},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.payType);
        // These two are emptied so that their first row belongs to this pass. SaleMast keeps the
        // earlier passes' rows, which is why it is read from its last row further down.
        db::Database::fromAlias("TempData").emptyTable("DebTrans");
        db::Database::fromAlias("TempData").emptyTable("DebtRep");
        // Copied before OK, so the checks do not depend on what the completed sale leaves in its
        // receipt data.
        const std::string invoice = sale.ReceiptData.Invoice;
        FirmRingOff ringOff(desk);
        ringOff.FormActivate();
        ASSERT_TRUE(ringOff.edAccountNumExit("100231"));
        ringOff.recordChosen("20410001");
        lastReceiptPrints.clear();
        ASSERT_TRUE(ringOff.BitBtn1Click(
            {"100231", "VAN WYK BOERDERY", "CA 1234", "PO-1", "88000", "20410001", k.tendered, k.payType}));

        db::Table row("TempData", "DebTrans");
        row.open();
        ASSERT_EQ(row.recordCount(), 1);
        namespace dt = field::DebTrans;
        EXPECT_EQ(moneyOf(row.fieldByName(dt::Receipt)), money("449.80"));
        EXPECT_EQ(moneyOf(row.fieldByName(dt::FuelTotal)), money("449.80"));
        EXPECT_EQ(moneyOf(row.fieldByName(dt::PumpTotal)), money("449.80"));
        EXPECT_EQ(moneyOf(row.fieldByName(dt::DiscountTotal)), text::Currency{});
        EXPECT_EQ(row.fieldByName(dt::Attendant).asString(), "");
        EXPECT_EQ(row.fieldByName(dt::Description).asString(), "Inv - " + invoice + " - CA 1234 88000");
        // The constructor emptied this table, so zero rows shows that the firm's ring-off wrote to
        // the shift's table alone.
        EXPECT_EQ(rowCount("PermData", "DebTrans"), 0);
        db::Table report("TempData", "DebtRep");
        report.open();
        EXPECT_EQ(moneyOf(report.fieldByName(field::DebtRep::Amount)), money("449.80"));

        db::Table saleMast("TempData", "SaleMast");
        saleMast.open();
        saleMast.last();
        EXPECT_EQ(saleMast.fieldByName(field::SaleMast::Folio).asString(), k.folio);
        EXPECT_EQ(saleMast.fieldByName(field::SaleMast::PayType).asString(), k.payTypeName);
        EXPECT_EQ(moneyOf(saleMast.fieldByName(field::SaleMast::TotalChange)), money(k.change));
        // The driver's name is not among the fields passed to OK, so it has to come from stored
        // data.
        EXPECT_EQ(saleMast.fieldByName(field::SaleMast::DriverName).asString(), "J VAN WYK");
        const std::string taxInvoice = station.readFile("C:\\QemPos\\Receipts\\" + invoice + ".Rec");
        EXPECT_NE(taxInvoice.find(k.heading), std::string::npos);
        EXPECT_NE(taxInvoice.find("4410203040"), std::string::npos);
        // One print, and not on the drop printer.
        EXPECT_EQ(lastReceiptPrints, (std::vector<bool>{false}));
        addFuel("UNLEADED 95", "20", "449.80", "22.49");
        sale.ReceiptData.Invoice = core::sale::ReadInvoiceNumber();
    }
    // The drawer opens once for each of the four sales, whatever the pay type.
    EXPECT_EQ(drawer.openings, 4);
}

TEST_F(FirmRingOffTest, CashBelowTheTotalIsRefusedAndEqualGivesNoChange)
{
    FirmRingOff ringOff(desk);
    EXPECT_EQ(ringOff.outstanding(), "449.80");
    EXPECT_EQ(*ringOff.tenderedShortcut("+"), "449.80");
    prompter.expect({ui::MessageKind::Confirmation, "Please Enter a Larger Amount!", ui::Buttons::Yes}, ui::Answer::Yes);
    // One cent short is refused with an empty result, while the exact amount on the next line
    // gives a change of 0.00.
    EXPECT_FALSE(ringOff.edtenderdEnter("449.79"));
    EXPECT_EQ(*ringOff.edtenderdEnter("449.80"), "0.00");
    prompter.expectError("Please enter an Amount!");
    EXPECT_FALSE(ringOff.tenderedMayBeLeft(""));
    // The too small amount and the missing amount gave one sound between them.
    EXPECT_EQ(devices.sounds, (std::vector<int>{devices::DoError}));
    // Pay type 2 takes the total as its tender; for pay type 1, cash, the amount has to be
    // entered.
    EXPECT_TRUE(FirmRingOff::tenderIsTheTotal(2));
    EXPECT_FALSE(FirmRingOff::tenderIsTheTotal(1));

    // OK with too little cash books nothing.
    ASSERT_TRUE(ringOff.edAccountNumExit("100231"));
    prompter.expect({ui::MessageKind::Confirmation, "Please Enter a Larger Amount!", ui::Buttons::Yes}, ui::Answer::Yes);
    // 400 is below 449.80. OK checks the tender itself, so passing by the amount field does not
    // get round the limit.
    EXPECT_FALSE(ringOff.BitBtn1Click({"100231", "VAN WYK BOERDERY", "", "", "", "", "400", 1}));
    EXPECT_EQ(rowCount("TempData", "DebTrans"), 0);
    EXPECT_TRUE(sale.SaleInProgress);
}

TEST_F(FirmRingOffTest, TheClientMustBeOnFile)
{
    FirmRingOff ringOff(desk);
    prompter.expectError(FirmClientEntry::NoClientMessage);
    // An empty number and an unknown one are both refused, each with its own message; the same
    // window then accepts a client on file.
    EXPECT_FALSE(ringOff.edAccountNumExit(""));
    prompter.expectError(FirmClientEntry::InvalidClientMessage);
    EXPECT_FALSE(ringOff.edAccountNumExit("555555"));
    const auto client = ringOff.edAccountNumExit("100231");
    ASSERT_TRUE(client);
    EXPECT_EQ(client->name, "VAN WYK BOERDERY");
}

}  // namespace
}  // namespace qem::till::accounts::debtors::testing
