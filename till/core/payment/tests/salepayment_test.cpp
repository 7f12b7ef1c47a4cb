// Ringing a sale off on the demo station: the tables the completion writes, the receipt file,
// the drawer kick through a capture spooler and the pole display's change.

#include "tables/fieldnames.h"
#include "till/core/payment/salepayment.h"

#include "common/printer/tests/capturespooler.h"
#include "platform/db/database.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "till/core/sale/invoicecounter.h"
#include "till/core/sale/tests/salestation.h"
#include "till/devices/printercodes.h"
#include "till/devices/soundevents.h"

#include <gtest/gtest.h>

namespace qem::till::core::payment::testing {
namespace {

using core::sale::testing::money;

// Used both for the PType1 setting and for looking up the expected kick bytes. The two must name
// the same model, or the drawer tests compare the wrong codes.
constexpr const char* kReceiptModel = "Epson TM - U 200";

// The defaulted comparison lets a test compare the whole list of calls at once, which checks the
// number of calls along with the amounts.
struct ChangeShown {
    text::Currency tendered;
    text::Currency change;
    bool operator==(const ChangeShown&) const = default;
};

// The real drawer through a capture spooler; the pole display's change recorded.
class RecordingPaymentDevices final : public PaymentDevices {
public:
    // Keeps a reference, so the drawer must outlive this object.
    explicit RecordingPaymentDevices(devices::DrawerAndCutter& drawer) : drawer_(drawer) {}
    void openReceiptDrawer() override { drawer_.OpenCashDrawer(1, qem::settings::qempos::Printers::Receipt); }
    void ShowChange(text::Currency tendered, text::Currency change) override { changes.push_back({tendered, change}); }

    std::vector<ChangeShown> changes;

private:
    devices::DrawerAndCutter& drawer_;
};

struct PayTypeTotal {
    text::Currency amount;
    std::int64_t count;
};

// Finds the row by description, the same text the ring-off reports as its pay type. A missing row
// fails the test with that description, but the expectation does not stop the function.
PayTypeTotal payTypeTotal(const std::string& description)
{
    namespace f = field::PayType;
    db::Table t("TempData", "PayType");
    t.open();
    EXPECT_TRUE(t.locate(f::Description, {db::Value::text(description)})) << description;
    return {db::moneyOf(t.fieldByName(f::Amount)), t.fieldByName(f::Count).asInteger()};
}

// cashDrop decides whether ringing off with this pay type opens the tender window. The number is
// what RingOff is called with: FLEET is added as 8 with no row 7 before it, and RingOff(8) still
// finds it.
void addSitePayType(int number, const std::string& description, bool cashDrop)
{
    namespace f = field::PayType;
    db::Table t("TempData", "PayType");
    t.open();
    t.append();
    t.fieldByName(f::Number).setAsInteger(number);
    t.fieldByName(f::Description).setAsString(description);
    t.fieldByName(f::CDrop).setAsBoolean(cashDrop);
    t.post();
}

// Tests may call this after the SalePayment is built. The debtor test switches BlockDebtor between
// two ring-offs of one object and expects the second to follow the new value.
void writeSetting(const char* section, const char* key, const std::string& value)
{
    ini::IniFile("C:\\QemPos\\QemPos.Ini").writeString(section, key, value);
}

// Two shop items rung up: 11.04 + 13.11.
class SalePaymentTest : public sale::testing::SaleStationTest {
protected:
    SalePaymentTest()
    {
        // The settings name "Slip" as the receipt printer, and the spooler below must know a
        // printer of that same name. drawerKicks filters on it too.
        writeSetting("Printers", "Receipt", "Slip");
        writeSetting("Printers", "PType1", kReceiptModel);
        writeSetting("Printers", "CDrawer1", "1");
        spooler.addPrinter("Slip");
        // Counts the lines still in SaleTemp at the moment of asking, which shows the order of
        // steps: 2 means the details were asked before the sale was written, 0 means after. The
        // registration set here lets a test look for it in the receipt.
        hooks.showCarDetails = [this] {
            ++detailsAsked;
            linesLeftWhenAsked = rowCount("TempData", "SaleTemp");
            sale.ReceiptData.RegNum = "CA 123-456";
        };
        // Keeps the line that was handed over, so a test can check which one represents the sale.
        // Nothing is recorded in the tables here.
        hooks.accountRingOff = [this](const sale::SaleTempLine& first) { accountLines.push_back(first); };
        hooks.codRingOff = [this] { ++codRingOffs; };
        sale.BitBtn1Click("101");
        sale.BitBtn1Click("203");
    }

    // Picks the drawer jobs out of all the spooled ones by printer and title, in the order they
    // were sent. An empty list means the drawer stayed shut.
    std::vector<std::string> drawerKicks() const
    {
        std::vector<std::string> kicks;
        for (const auto& job : spooler.jobs())
            if (job.printer == "Slip" && job.title == "Draw")
                kicks.push_back(job.bytes);
        return kicks;
    }
    // The model must have a drawer kick code, as the result is dereferenced without a check.
    static std::string drawerKick() { return std::string(*devices::printerCodes(kReceiptModel).drawerKick); }

    // The receipt is named after its invoice number, so invoice 1041 is read from 1041.Rec. Tests
    // take empty text to mean that no receipt was written.
    std::string receiptFile(const char* invoice) const
    {
        return station.readFile(std::string("C:\\QemPos\\Receipts\\") + invoice + ".Rec");
    }

    const text::Currency total = money("24.15");
    // From here to paymentDevices, members are built on ones declared above them: the printer on
    // the spooler, the drawer on the printer and cashDraw, the devices on the drawer. Members are
    // constructed in order of declaration, so these lines must not be rearranged.
    qem::printer::testing::CaptureSpooler spooler;
    printer::TRAWPrinter RPrn{spooler};
    devices::TfrmCashDraw cashDraw{[](const std::string&) {}};
    devices::DrawerAndCutter drawer{RPrn, cashDraw};
    RecordingPaymentDevices paymentDevices{drawer};
    PaymentHooks hooks;
    int detailsAsked = 0;
    // Starts at -1 so that "never asked" differs from "asked when no lines were left", which gives
    // 0.
    int linesLeftWhenAsked = -1;
    std::vector<sale::SaleTempLine> accountLines;
    int codRingOffs = 0;
};

TEST_F(SalePaymentTest, CashPaymentRecordsTheSaleWritesTheReceiptKicksTheDrawerAndShowsTheChange)
{
    namespace f = field::RepRec;
    SalePayment payment(sale, paymentDevices, hooks);
    // For cash this first step only prepares: it hands back what the window needs and sets the
    // invoice number. The drawer is not kicked until the amount has been taken.
    const auto request = payment.RingOff(1);
    ASSERT_TRUE(request);
    EXPECT_TRUE(request->cash);
    EXPECT_EQ(request->payType, "Cash");
    EXPECT_EQ(request->outstanding, "24.15");
    EXPECT_EQ(sale.ReceiptData.Invoice, "1041");
    EXPECT_TRUE(drawerKicks().empty());

    ASSERT_EQ(payment.BitBtn2Click(*request, "50"), TenderOutcome::Taken);

    // The pay type is credited with the sale, 24.15, and not with the 50 handed over. The tendered
    // amount and the change of 50.00 - 24.15 = 25.85 go to RepRec.
    EXPECT_EQ(payTypeTotal("Cash").amount, total);
    EXPECT_EQ(payTypeTotal("Cash").count, 1);
    db::Table repRec("TempData", "RepRec");
    repRec.open();
    ASSERT_EQ(repRec.recordCount(), 1);
    EXPECT_EQ(repRec.fieldByName(f::Invoice).asString(), "1041");
    EXPECT_EQ(db::moneyOf(repRec.fieldByName(f::Tendered)), money("50.00"));
    EXPECT_EQ(db::moneyOf(repRec.fieldByName(f::Change)), money("25.85"));
    repRec.close();
    EXPECT_EQ(rowCount("TempData", "SaleMast"), 2);
    EXPECT_EQ(rowCount("TempData", "SaleTemp"), 0);
    // The sale used 1041, so the counter must have moved on by one.
    EXPECT_EQ(sale::ReadInvoiceNumber(), "1042");

    const std::string receipt = receiptFile("1041");
    EXPECT_NE(receipt.find("Cash Tendered : R     50.00"), std::string::npos) << receipt;
    EXPECT_NE(receipt.find("Change : R     25.85"), std::string::npos) << receipt;
    EXPECT_EQ(drawerKicks(), std::vector<std::string>{drawerKick()});
    // Comparing the whole list also proves that the display was told once.
    EXPECT_EQ(paymentDevices.changes, (std::vector<ChangeShown>{{money("50.00"), money("25.85")}}));
    EXPECT_EQ(sale.changeLabel, "R  25.85");
    EXPECT_FALSE(sale.SaleInProgress);
    // AskReg is not set.
    EXPECT_EQ(detailsAsked, 0);
}

TEST_F(SalePaymentTest, PlusTakesTheOutstandingAmountForAnExactPaymentWithoutChange)
{
    SalePayment payment(sale, paymentDevices, hooks);
    const auto request = payment.RingOff(1);
    ASSERT_TRUE(request);
    // An ordinary digit gives no exact amount, so typing goes on undisturbed. Only "+" is tried
    // here as the key that fills in the outstanding amount.
    EXPECT_EQ(SalePayment::exactTender("5", *request), std::nullopt);
    const auto filled = SalePayment::exactTender("+", *request);
    ASSERT_EQ(filled, "24.15");
    ASSERT_EQ(payment.BitBtn2Click(*request, *filled), TenderOutcome::Taken);
    // With 24.15 tendered against 24.15 the display is still told, with a change of zero.
    EXPECT_EQ(paymentDevices.changes, (std::vector<ChangeShown>{{total, text::Currency{}}}));
    EXPECT_EQ(drawerKicks().size(), 1u);
}

// No amount or too small an amount: told, nothing written, the sale open, the drawer shut.
TEST_F(SalePaymentTest, MissingOrShortTenderTakesNothing)
{
    SalePayment payment(sale, paymentDevices, hooks);
    const auto request = payment.RingOff(1);
    ASSERT_TRUE(request);
    // Taken after RingOff, so that the later comparison covers the tender attempts and not the
    // preparation before them.
    const auto before = snapshot();
    // Drops the sounds made so far, leaving those of the refused tenders to be counted.
    devices.sounds.clear();

    prompter.expectError("Please enter an Amount!");
    EXPECT_FALSE(payment.edTenderedExit(""));
    // Leaving the box asks for an amount but does not weigh it: "1" passes here although 24.15 is
    // due. The comparison with the total waits for BitBtn2Click.
    EXPECT_TRUE(payment.edTenderedExit("1"));
    prompter.expectError("Please enter an Amount!");
    EXPECT_EQ(payment.BitBtn2Click(*request, ""), TenderOutcome::NoAmount);
    prompter.expect({ui::MessageKind::Confirmation, "Please Enter a Larger Amount!", ui::Buttons::Yes},
                    ui::Answer::Yes);
    // One cent below the total of 24.15, the closest amount that must still be refused.
    EXPECT_EQ(payment.BitBtn2Click(*request, "24.14"), TenderOutcome::TooSmall);
    prompter.verify();

    EXPECT_EQ(devices.sounds, (std::vector<int>{qem::till::devices::DoError, qem::till::devices::DoError}));
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(sale.SaleInProgress);
    EXPECT_TRUE(drawerKicks().empty());
    EXPECT_TRUE(paymentDevices.changes.empty());
    EXPECT_TRUE(receiptFile("1041").empty());

    // The cashier rings it off again.
    ASSERT_EQ(payment.BitBtn2Click(*request, "24.15"), TenderOutcome::Taken);
    EXPECT_EQ(payTypeTotal("Cash").count, 1);
}

TEST_F(SalePaymentTest, CardCompletesAtOnceAskingTheReceiptDetailsFirstWhenSet)
{
    writeSetting("Main", "AskReg", "1");
    SalePayment payment(sale, paymentDevices, hooks);
    // A card needs no amount, so the sale is complete when RingOff returns and there is no request
    // to pass on.
    EXPECT_EQ(payment.RingOff(2), std::nullopt);

    EXPECT_EQ(detailsAsked, 1);
    // Both lines were still there, so the details were asked before the sale was written.
    EXPECT_EQ(linesLeftWhenAsked, 2);
    EXPECT_EQ(payTypeTotal("Card").amount, total);
    EXPECT_EQ(payTypeTotal("Card").count, 1);
    EXPECT_NE(receiptFile("1041").find("CA 123-456"), std::string::npos);
    EXPECT_EQ(drawerKicks().size(), 1u);
    // The pole display is told of change in a cash payment, not in this one.
    EXPECT_TRUE(paymentDevices.changes.empty());
}

TEST_F(SalePaymentTest, SitePayTypeWithCashDropOpensTheTenderWindowUnderItsName)
{
    writeSetting("Main", "AskReg", "1");
    addSitePayType(7, "VOUCHER", true);
    SalePayment payment(sale, paymentDevices, hooks);
    const auto request = payment.RingOff(7);
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->cash);
    EXPECT_EQ(request->payType, "VOUCHER");
    EXPECT_EQ(request->outstanding, "24.15");
    // The tender window is still to come, and with this pay type the details wait until the amount
    // has been taken, even though AskReg is set.
    EXPECT_EQ(detailsAsked, 0);

    ASSERT_EQ(payment.BitBtn2Click(*request, "30"), TenderOutcome::Taken);
    EXPECT_EQ(payTypeTotal("VOUCHER").amount, total);
    // Asked once the sale lines were written, and still on the receipt.
    EXPECT_EQ(detailsAsked, 1);
    EXPECT_EQ(linesLeftWhenAsked, 0);
    EXPECT_NE(receiptFile("1041").find("CA 123-456"), std::string::npos);
    EXPECT_NE(receiptFile("1041").find("Change : R      5.85"), std::string::npos) << receiptFile("1041");
    // The change of 30 - 24.15 = 5.85 reaches the receipt and the sale's label but not the pole
    // display, which is the difference from cash.
    EXPECT_TRUE(paymentDevices.changes.empty());
    EXPECT_EQ(drawerKicks().size(), 1u);
    EXPECT_EQ(sale.changeLabel, "R  5.85");
}

TEST_F(SalePaymentTest, SitePayTypeWithoutCashDropCompletesAtOnceAndAMissingOneDoesNothing)
{
    addSitePayType(8, "FLEET", false);
    SalePayment payment(sale, paymentDevices, hooks);
    const auto before = snapshot();
    // A position without a pay type row must leave the tables as they were and take no invoice
    // number, so the cashier can simply choose again.
    EXPECT_EQ(payment.RingOff(9), std::nullopt);
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(sale.ReceiptData.Invoice, "");

    EXPECT_EQ(payment.RingOff(8), std::nullopt);
    EXPECT_EQ(payTypeTotal("FLEET").amount, total);
    EXPECT_EQ(payTypeTotal("FLEET").count, 1);
    EXPECT_EQ(drawerKicks().size(), 1u);
}

TEST_F(SalePaymentTest, DebtorIsRefusedWhenBlockedAndOtherwiseHandedToTheAccountRingOff)
{
    SalePayment payment(sale, paymentDevices, hooks);
    writeSetting("Debtor", "BlockDebtor", "1");
    prompter.expectError("You cannot clear a Debtor with Debtor Tagging Enabled!");
    // The refusal comes before an invoice number is set, which the empty Invoice below confirms.
    EXPECT_EQ(payment.RingOff(4), std::nullopt);
    prompter.verify();
    EXPECT_TRUE(accountLines.empty());
    EXPECT_EQ(sale.ReceiptData.Invoice, "");

    writeSetting("Debtor", "BlockDebtor", "0");
    EXPECT_EQ(payment.RingOff(4), std::nullopt);
    // The account ring-off gets the first line of the sale, the item 101. By then the pay type and
    // the invoice number are already in ReceiptData for it to use.
    ASSERT_EQ(accountLines.size(), 1u);
    EXPECT_EQ(accountLines[0].PluCode, 101);
    EXPECT_EQ(sale.ReceiptData.PayType, "Debtor");
    EXPECT_EQ(sale.ReceiptData.Invoice, "1041");

    // The same sale can be rung off again because the account hook has recorded nothing.
    EXPECT_EQ(payment.RingOff(6), std::nullopt);
    EXPECT_EQ(codRingOffs, 1);
    EXPECT_EQ(sale.ReceiptData.PayType, "COD Account");
    // Neither ring-off recorded anything by itself.
    EXPECT_EQ(rowCount("TempData", "SaleTemp"), 2);
    EXPECT_TRUE(drawerKicks().empty());
}

TEST_F(SalePaymentTest, RefusedCompletionLeavesTheSaleOpenAndTheDrawerShut)
{
    SalePayment payment(sale, paymentDevices, hooks);
    const auto request = payment.RingOff(1);
    ASSERT_TRUE(request);
    // The leading letter makes the completion refuse the sale after the tender itself has been
    // accepted. It is set after RingOff, which fills in the invoice number.
    sale.ReceiptData.Invoice = "A1041";
    const auto before = snapshot();
    const std::string changeBefore = sale.changeLabel;
    // Collects the messages instead of matching them against expected ones, so the test can look
    // for part of a text.
    prompts.recording = true;

    EXPECT_EQ(payment.BitBtn2Click(*request, "50"), TenderOutcome::NotCompleted);
    ASSERT_EQ(prompts.recorded.size(), 1u);
    EXPECT_NE(prompts.recorded[0].text.find("The sale is still open"), std::string::npos);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(sale.SaleInProgress);
    // The label must keep its old text, as a change of 25.85 would suggest that the sale went
    // through.
    EXPECT_EQ(sale.changeLabel, changeBefore);
    EXPECT_TRUE(drawerKicks().empty());
    EXPECT_TRUE(paymentDevices.changes.empty());
}

TEST_F(SalePaymentTest, ReceiptThatCannotBeWrittenLeavesTheSaleRecordedAndTheDrawerOpens)
{
    // A file where the receipt folder should be.
    station.writeFile("C:\\QemPos\\Receipts", "not a folder");
    SalePayment payment(sale, paymentDevices, hooks);
    const auto request = payment.RingOff(1);
    ASSERT_TRUE(request);
    prompts.recording = true;

    // The outcome is still Taken: the sale is in the tables before the receipt fails, so ringing
    // it off again would count it twice. The message tells the cashier that only the receipt is
    // missing.
    EXPECT_EQ(payment.BitBtn2Click(*request, "30"), TenderOutcome::Taken);
    ASSERT_EQ(prompts.recorded.size(), 1u);
    EXPECT_EQ(prompts.recorded[0].kind, ui::MessageKind::Error);
    // rfind with position 0 can match only at the start, so this checks how the message begins and
    // leaves the rest open.
    EXPECT_EQ(prompts.recorded[0].text.rfind("The sale is recorded, but its receipt could not be written.", 0), 0u);
    EXPECT_EQ(payTypeTotal("Cash").count, 1);
    EXPECT_EQ(rowCount("TempData", "SaleTemp"), 0);
    EXPECT_EQ(drawerKicks().size(), 1u);
    EXPECT_EQ(paymentDevices.changes.size(), 1u);
}

TEST_F(SalePaymentTest, QuickKeysCompleteWithTheWholeTotalTenderedAndNeverAskDetails)
{
    writeSetting("Main", "AskReg", "1");
    SalePayment payment(sale, paymentDevices, hooks);
    sale.receiptTexts.ReceiptRegistration = "OLD REG";

    // The second argument is the right to use the key. Without it the old registration text must
    // survive, which shows that the key was refused before anything was touched.
    EXPECT_EQ(payment.quickRingOff(QuickKey::Card, false, false), QuickOutcome::NoRights);
    EXPECT_EQ(sale.receiptTexts.ReceiptRegistration, "OLD REG");
    EXPECT_EQ(payment.quickRingOff(QuickKey::Card, true, false), QuickOutcome::Completed);

    // AskReg is on, yet the quick key does not ask, unlike RingOff with the same card pay type.
    EXPECT_EQ(detailsAsked, 0);
    EXPECT_EQ(payTypeTotal("Card").amount, total);
    db::Table repRec("TempData", "RepRec");
    repRec.open();
    // No amount is typed with a quick key, so the total of 24.15 is recorded as tendered.
    EXPECT_EQ(db::moneyOf(repRec.fieldByName(field::RepRec::Tendered)), total);
    repRec.close();
    EXPECT_FALSE(receiptFile("1041").empty());
    EXPECT_EQ(drawerKicks().size(), 1u);

    prompter.expectInformation("No sales to ring off!");
    // The sale completed above left no lines, so the next key finds nothing to ring off.
    EXPECT_EQ(payment.quickRingOff(QuickKey::Cash, true, false), QuickOutcome::NoSale);
}

TEST_F(SalePaymentTest, QuickCashHandsAnAccountSaleToTheAccountRingOffOnlyWithTagging)
{
    db::Table saleTemp("TempData", "SaleTemp");
    saleTemp.open();
    // Marks the last line and leaves the first as it was. One marked line anywhere is thus enough
    // to make this an account sale, while the line handed over is still the first, 101.
    saleTemp.last();
    saleTemp.edit();
    saleTemp.fieldByName(field::SaleTemp::Debtor).setAsBoolean(true);
    saleTemp.post();
    saleTemp.close();
    SalePayment payment(sale, paymentDevices, hooks);

    EXPECT_EQ(payment.quickRingOff(QuickKey::Cash, true, true), QuickOutcome::OtherRingOff);
    ASSERT_EQ(accountLines.size(), 1u);
    EXPECT_EQ(accountLines[0].PluCode, 101);
    EXPECT_EQ(sale.ReceiptData.PayType, "Debtor");
    EXPECT_EQ(rowCount("TempData", "SaleTemp"), 2);

    // With tagging off the same marked sale is completed as ordinary cash. It can be, because the
    // hand-over above left both lines in SaleTemp.
    EXPECT_EQ(payment.quickRingOff(QuickKey::Cash, true, false), QuickOutcome::Completed);
    EXPECT_EQ(payTypeTotal("Cash").count, 1);
}

}  // namespace
}  // namespace qem::till::core::payment::testing
