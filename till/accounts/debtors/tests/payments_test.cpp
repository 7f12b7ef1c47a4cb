// Payments and invoices at the till: their rows, their counters read at OK and moved with the
// commit (also from absent keys), the debtor receipt to the byte, its copies and pauses.

#include "till/accounts/debtors/debtorpayments.h"
#include "till/accounts/debtors/firmpayment.h"
#include "till/accounts/debtors/manualinvoice.h"

#include "platform/db/database.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/text/dateformat.h"
#include "platform/ui/messagetext.h"
#include "tables/catalogue.h"
#include "tables/fieldnames.h"
#include "tables/folder.h"
#include "testing/demo/demoaccounts.h"
#include "till/accounts/debtors/tests/accountstation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace qem::till::accounts::debtors::testing {
namespace {

using namespace std::chrono_literals;
using qem::testing::demo::kDemoDiscountAccount;
using db::moneyOf;
using core::sale::testing::money;

// AccountStation gives each test a fresh station. Account 1001 starts with 1200.00 owing, and the
// balances expected below are worked out from that figure.
class PaymentsTest : public AccountStation {
protected:
    // Builds the whole slip the spooler should hold for account 1001. The amount goes in exactly
    // as typed, so a payment of "250" prints as "R 250" and not as 250.00.
    std::string debtorReceipt(const std::string& number, const std::string& amountTyped, const std::string& tender) const
    {
        // The clock is read after the payment, so the bytes match only while it still shows the
        // date and time the payment was printed with.
        const auto now = clock.now();
        // 36 dashes, as wide as the title line: 8 dashes, 3 stars, 14 letters and spaces, 3 stars,
        // 8 dashes.
        const std::string rule(36, '-');
        // Blank lines hold one space and are not empty strings; the comparison is by byte, so the
        // difference counts.
        const std::string lines[] = {
            "--------***DEBTOR RECEIPT***--------",
            "    RECEIPT NUMBER : " + number,
            " ",
            "    VAT Number : 4000000001",
            "    Demo Fuel Station",
            "    011 555 0100",
            " ",
            rule,
            "  Account Number  : 1001",
            "  Account Name    : DEMO HAULAGE",
            "  Account Payment : R " + amountTyped,
            "  Vat Nu. : 4123456789",
            "  PayType : " + tender,
            rule,
            "           " + text::dateToStr(now) + "  " + text::timeToStr(now),
            rule,
            "Cashier   : MANAGER",
            "Shift     : 7",
            " ",
            " ",
            "   Payment Received, Thank You.",
        };
        std::string bytes;
        // Each line ends in line feed and then carriage return, the reverse of the usual Windows
        // order.
        for (const std::string& line : lines)
            bytes += line + "\n\r";
        return bytes + "\n";  // [Printers] Line1 line feeds, one by default
    }
};

TEST_F(PaymentsTest, FirstPaymentWithoutACounterIsReceipt40000AndPrintsItsDebtorReceipt)
{
    // With the key gone the number falls back to 40000, which is the case under test.
    ini::IniFile("C:\\QemPos\\QemPos.Ini").deleteKey("Main", "DebReceipt");
    DebtorPayments payments(desk);
    EXPECT_EQ(payments.receiptNumberShown(), "40000");
    ASSERT_EQ(payments.accountNumberChanged("1001"), DebtorPayments::Lookup::Found);
    // fcTotal is display text with a thousands separator, while runningTotalFC further down
    // compares money values.
    EXPECT_EQ(payments.account()->fcTotal, "1,200.00");
    ASSERT_TRUE(payments.BitBtn2Click("250", "Cheque"));

    // The counter holds the next number, not the last one used: this payment is receipt 40000 and
    // leaves 40001 behind.
    EXPECT_EQ(readSetting("Main", "DebReceipt"), "40001");
    EXPECT_EQ(payments.receiptNumberShown(), "40001");
    // 1200.00 less 250.00 leaves 950.00. The same 250.00 is added to the total of the tender, with
    // a count of 1.
    EXPECT_EQ(runningTotalFC(kDemoDiscountAccount), money("950.00"));
    EXPECT_EQ(payTypeTotal("Cheque"), (PayTypeTotal{money("250.00"), 1}));
    // One payment writes a row to the permanent ledger, one to the shift's ledger and one to the
    // shift's account report.
    EXPECT_EQ(rowCount("PermData", "DebTrans"), 1);
    EXPECT_EQ(rowCount("TempData", "DebTrans"), 1);
    db::Table report("TempData", "DebtRep");
    report.open();
    EXPECT_EQ(report.fieldByName(field::DebtRep::ReceiptNumber).asString(), "40000");
    EXPECT_EQ(report.fieldByName(field::DebtRep::StardOd).asString(), "Cheque");

    // This has to be an ASSERT: with no job in the spooler the indexing below would run past the
    // end.
    ASSERT_EQ(spooler.jobs().size(), 1u);
    EXPECT_EQ(spooler.jobs()[0].printer, "Slip");
    EXPECT_EQ(spooler.jobs()[0].title, " DebtorRec ");
    EXPECT_EQ(spooler.jobs()[0].bytes, debtorReceipt("40000", "250", "Cheque"));
}

// A payment adds 1 to the tender's count when positive, nothing when zero and takes 1 off when
// negative. In each case it is booked and uses up a receipt number.
TEST_F(PaymentsTest, ZeroAndNegativePaymentsMoveTheCountByTheirSign)
{
    DebtorPayments payments(desk);
    ASSERT_EQ(payments.accountNumberChanged("1001"), DebtorPayments::Lookup::Found);
    ASSERT_TRUE(payments.BitBtn2Click("0.00", "Cash"));
    EXPECT_EQ(payTypeTotal("Cash").count, 0);
    ASSERT_TRUE(payments.BitBtn2Click("-20.00", "Cash"));
    EXPECT_EQ(payTypeTotal("Cash"), (PayTypeTotal{money("-20.00"), -1}));
    // Paying -20.00 raises the debt: 1200.00 - 0.00 + 20.00 = 1220.00.
    EXPECT_EQ(runningTotalFC(kDemoDiscountAccount), money("1220.00"));
    // Two payments from 40000 took 40000 and 40001, the zero one included.
    EXPECT_EQ(readSetting("Main", "DebReceipt"), "40002");
}

TEST_F(PaymentsTest, DebtorReceiptsComeInTheirCopiesWithThePauseBetween)
{
    // Two copies, 1000 ms between them, and three line feeds after the text in place of the
    // default one.
    writeSetting("Main", "DebtSlips", "2");
    writeSetting("Main", "DebtSlipsDelay", "1000");
    writeSetting("Printers", "Line1", "3");
    DebtorPayments payments(desk);
    ASSERT_EQ(payments.accountNumberChanged("1001"), DebtorPayments::Lookup::Found);
    ASSERT_TRUE(payments.BitBtn2Click("100.00", "Cash"));
    ASSERT_EQ(spooler.jobs().size(), 2u);
    EXPECT_EQ(spooler.jobs()[0].bytes, spooler.jobs()[1].bytes);
    // The last text line brings its own "\n\r", then come the three line feeds from Line1.
    EXPECT_TRUE(spooler.jobs()[0].bytes.ends_with("Thank You.\n\r\n\n\n"));
    // Two copies give a single pause: there is none before the first or after the last.
    EXPECT_EQ(clock.sleeps(), (std::vector<std::chrono::milliseconds>{1000ms}));
}

TEST_F(PaymentsTest, AReceiptPrinterThatFailsSaysSoAndThePaymentStands)
{
    // The receipt goes to a printer name that cannot be printed to. OK still returns true and the
    // report row exists, because a failed print does not undo a booking.
    writeSetting("Printers", "Receipt", "Nowhere");
    DebtorPayments payments(desk);
    ASSERT_EQ(payments.accountNumberChanged("1001"), DebtorPayments::Lookup::Found);
    prompter.expectInformation(DebtorPayments::PrintFailedMessage);
    ASSERT_TRUE(payments.BitBtn2Click("100.00", "Cash"));
    EXPECT_EQ(rowCount("TempData", "DebtRep"), 1);
}

TEST_F(PaymentsTest, APaymentThatFailsAnywhereBooksNothingAndKeepsItsNumber)
{
    // One case for each table the booking writes to. Dropping that table makes the booking fail at
    // that step, so each case shows that what was written to the others is taken back.
    const struct {
        const char* step;
        const char* alias;
        const char* table;
    } failures[] = {
        {"the permanent ledger", "PermData", "DebTrans"},
        {"the shift's ledger", "TempData", "DebTrans"},
        {"the shift's account report", "TempData", "DebtRep"},
        {"the pay-type totals", "TempData", "PayType"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.step);
        DebtorPayments payments(desk);
        // The account is looked up while all tables are still there, so the failure can only come
        // from the booking itself.
        ASSERT_EQ(payments.accountNumberChanged("1001"), DebtorPayments::Lookup::Found);
        db::Database::fromAlias(f.alias).deleteTable(f.table);
        // Taken after the table is dropped; otherwise the missing table would itself count as a
        // difference.
        const auto before = snapshot();
        // Recording collects the messages, so the test can search for a part of the text instead
        // of expecting it word for word.
        prompts.recording = true;
        prompts.recorded.clear();
        EXPECT_FALSE(payments.BitBtn2Click("100.00", "Cash"));
        prompts.recording = false;
        ASSERT_EQ(prompts.recorded.size(), 1u);
        EXPECT_NE(prompts.recorded[0].text.find("The payment could not be booked"), std::string::npos);
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(runningTotalFC(kDemoDiscountAccount), money("1200.00"));
        // "(absent)" is how readSetting reports a missing key: the failed payment has not even
        // created the counter.
        EXPECT_EQ(readSetting("Main", "DebReceipt"), "(absent)");
        EXPECT_TRUE(spooler.jobs().empty());
        // The table is put back, empty, from its layout, so that the next round has just one table
        // missing.
        db::Database::fromAlias(f.alias).createTable(tables::layoutOf(*tables::folderFromAlias(f.alias), f.table));
    }
}

TEST_F(PaymentsTest, AnAmountThatIsNoAmountBooksNothingAndAnEmptyOneNothingAtAll)
{
    DebtorPayments payments(desk);
    ASSERT_EQ(payments.accountNumberChanged("1001"), DebtorPayments::Lookup::Found);
    // An empty amount is turned down without a message, which is why no error is expected before
    // this call.
    EXPECT_FALSE(payments.BitBtn2Click("", "Cash"));
    // The last character typed is the letter O, not a zero.
    prompter.expectError("\"12,5O\" is not an amount. Nothing was booked.");
    EXPECT_FALSE(payments.BitBtn2Click("12,5O", "Cash"));
    EXPECT_EQ(rowCount("TempData", "DebtRep"), 0);
    // Text that is no number leaves the lookup Unchanged, whereas a proper number without an
    // account gives NotOnFile.
    EXPECT_EQ(payments.accountNumberChanged("ABC"), DebtorPayments::Lookup::Unchanged);
    EXPECT_EQ(payments.accountNumberChanged("999"), DebtorPayments::Lookup::NotOnFile);
    EXPECT_EQ(payments.accountNameChanged("GREEN TAXIS"), DebtorPayments::Lookup::Found);
    EXPECT_EQ(payments.account()->number, "1002");
}

TEST_F(PaymentsTest, ATenderThatIsNoPayTypeIsRefusedAndBooksNothing)
{
    DebtorPayments payments(desk);
    EXPECT_NE(std::ranges::find(payments.tenders(), "Cash"), payments.tenders().end());
    ASSERT_EQ(payments.accountNumberChanged("1001"), DebtorPayments::Lookup::Found);
    // The snapshot covers the tables as they were before OK. The setting and the spooler are
    // checked separately below.
    const auto before = snapshot();
    prompter.expectError("\"Csah\" is not one of this till's pay types. Nothing was booked.");
    EXPECT_FALSE(payments.BitBtn2Click("100.00", "Csah"));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(runningTotalFC(kDemoDiscountAccount), money("1200.00"));
    EXPECT_EQ(readSetting("Main", "DebReceipt"), "(absent)");
    EXPECT_TRUE(spooler.jobs().empty());
}

// Invoices count in DebInvoice, apart from the payments' DebReceipt, and raise the balance:
// 1200.00 + 80.00 = 1280.00.
TEST_F(PaymentsTest, ManualInvoiceStartsAt60000AndChargesTheAccountInThePermanentLedgerUnderItsShift)
{
    ManualInvoices invoices(desk);
    EXPECT_EQ(invoices.invoiceNumberShown(), "60000");
    ASSERT_TRUE(invoices.BitBtn1Click("1001", "Manual Invoice for diesel", "80.00"));
    EXPECT_EQ(readSetting("Main", "DebInvoice"), "60001");
    EXPECT_EQ(runningTotalFC(kDemoDiscountAccount), money("1280.00"));
    // Unlike a payment, an invoice leaves no row in the shift's ledger.
    EXPECT_EQ(rowCount("TempData", "DebTrans"), 0);
    db::Table row("PermData", "DebTrans");
    row.open();
    ASSERT_EQ(row.recordCount(), 1);
    EXPECT_EQ(row.fieldByName(field::DebTrans::Number).asString(), "60000");
    // The description is cut to 11 characters: "Manual Invoice for diesel" is stored as "Manual
    // Invo".
    EXPECT_EQ(row.fieldByName(field::DebTrans::Description).asString(), "Manual Invo");
    EXPECT_EQ(row.fieldByName(field::DebTrans::Period).asInteger(), 3);
    // The office's shift import takes the till's rows of the shift it imports.
    EXPECT_EQ(row.fieldByName(field::DebTrans::Shift).asInteger(), 7);

    // Refused whole: the counter does not move.
    db::Database::fromAlias("PermData").deleteTable("DebTrans");
    // Only the counter matters here, so the message is recorded and not compared.
    prompts.recording = true;
    EXPECT_FALSE(invoices.BitBtn1Click("1001", "Manual Inv", "10.00"));
    EXPECT_EQ(readSetting("Main", "DebInvoice"), "60001");
}

// The calls follow the order at the window: tender, client number, the client's record, then OK.
TEST_F(PaymentsTest, FirmsPaymentWithoutACounterIsReceipt1AndWritesOnlyTheReportRow)
{
    qem::testing::demo::seedFirmMode();
    writeSetting("Printers", "PType1", "Epson TM - U 200");
    writeSetting("Printers", "CDrawer1", "1");
    FirmPayment payment(desk);
    // Rows count from zero, so 2 is the third row, "Card", as the pay-type total below confirms.
    payment.payTypeChosen(2);
    payment.payTypeChosen(5);  // rows beyond the third keep the tender
    ASSERT_TRUE(payment.edAccountNumExit("100231"));
    payment.recordChosen("20410001");
    ASSERT_TRUE(payment.BitBtn1Click({"100231", "VAN WYK BOERDERY", "20410001", "500.00"}));

    // The key is the same DebReceipt as in DebtorPayments, but a missing one starts at 1 here and
    // not at 40000.
    EXPECT_EQ(readSetting("Main", "DebReceipt"), "2");
    EXPECT_EQ(payTypeTotal("Card"), (PayTypeTotal{money("500.00"), 1}));
    EXPECT_EQ(rowCount("PermData", "DebTrans"), 0);
    EXPECT_EQ(rowCount("TempData", "DebTrans"), 0);
    db::Table report("TempData", "DebtRep");
    report.open();
    ASSERT_EQ(report.recordCount(), 1);
    EXPECT_EQ(report.fieldByName(field::DebtRep::Description).asString(), "Payment POS");
    EXPECT_EQ(report.fieldByName(field::DebtRep::AccNum).asFloat(), 100231);
    EXPECT_EQ(report.fieldByName(field::DebtRep::StardOd).asString(), "Card");
    db::Table repRec("TempData", "RepRec");
    repRec.open();
    EXPECT_EQ(repRec.fieldByName(field::RepRec::Invoice).asString(), "1");
    EXPECT_EQ(moneyOf(repRec.fieldByName(field::RepRec::Total)), money("500.00"));

    // The receipt text is kept in a file named after the receipt number, so receipt 1 is 1.Rec.
    const std::string invoice = station.readFile("C:\\QemPos\\Receipts\\1.Rec");
    EXPECT_NE(invoice.find("BELASTING FAKTUUR  #  1"), std::string::npos);
    EXPECT_NE(invoice.find("Card Debiteur Rekening Betaling."), std::string::npos);
    EXPECT_NE(invoice.find("Betaling Ontvang"), std::string::npos);
    EXPECT_NE(invoice.find("4410203040"), std::string::npos);  // the record's VAT number
    EXPECT_EQ(reprints, (std::vector<std::string>{"1"}));
    // The drawer opens once the payment is booked.
    ASSERT_EQ(spooler.jobs().size(), 1u);
    EXPECT_EQ(spooler.jobs()[0].title, "Draw");
    // The open sale's own receipt record is untouched.
    EXPECT_EQ(sale.ReceiptData.PayType, "");
    EXPECT_EQ(sale.ReceiptData.Invoice, "");
}

TEST_F(PaymentsTest, FirmsPaymentStartsInCashAndRefusesAClientNotOnFile)
{
    qem::testing::demo::seedFirmMode();
    FirmPayment payment(desk);
    EXPECT_EQ(payment.tender(), "Cash");
    prompter.expectError(FirmClientEntry::NoClientMessage);
    // The two refusals have their own messages: one for no number at all, one for a number that is
    // not on file.
    EXPECT_FALSE(payment.edAccountNumExit(""));
    prompter.expectError(FirmClientEntry::InvalidClientMessage);
    // OK checks the client itself, so an unknown number is refused even though edAccountNumExit
    // was never called with it.
    EXPECT_FALSE(payment.BitBtn1Click({"999999", "", "", "10.00"}));
    EXPECT_EQ(rowCount("TempData", "DebtRep"), 0);
    EXPECT_EQ(readSetting("Main", "DebReceipt"), "(absent)");
}

}  // namespace
}  // namespace qem::till::accounts::debtors::testing
