/*
 * Prints receipts into a capturing spooler and checks the bytes, printer names and job order that
 * come out. The fixture leaves one receipt file and its unprinted RepRec row, so a test begins
 * just before a first print. A successful print gives two jobs, the receipt and then the cut, so
 * receipts sit at even places in the job list. The failure tests check the message, the printed
 * mark and the log instead.
 */
#include "till/core/receipt/receiptprinter.h"
#include "till/core/receipt/receiptwriter.h"
#include "till/core/receipt/tests/receiptexamples.h"
#include "till/core/receipt/tests/receiptrig.h"

#include "platform/db/database.h"
#include "platform/ini/inifile.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::till::core::receipt {
namespace {

using printer::testing::CaptureSpooler;

constexpr const char* Invoice = "1041";
// Epson TM - U 200's cut code, sent as a line.
const std::string CutJob = std::string("\x1b\x69\x00\x1e", 4) + "\n\r";

class ReceiptPrinterTest : public qem::testing::station::StationTest {
protected:
    ReceiptPrinterTest()
    {
        // A print needs the file that writeSaleReceipt leaves, and uses this row to tell a first
        // print from a reprint.
        rig.addReceiptRecord(Invoice);
        writeSaleReceipt(testing::cashSale(), {}, testing::exampleSettings());
    }

    static bool recordedAsPrinted(const std::string& invoice) { return testing::ReceiptRig::recordedAsPrinted(invoice); }

    void setLineFeeds(const std::string& value)
    {
        // The printer already exists when this is written, so the tests using it also show that
        // the value is read at print time.
        ini::IniFile("C:\\QemPos\\QemPos.Ini").writeString("Printers", "Line1", value);
    }

    // What the receipt's job holds: the first line, the file's lines, then the feeds.
    static std::string expectedJob(const std::string& firstLine, int lineFeeds)
    {
        // The job ends a line with LF CR but the file with CR LF, so each line is cut out and
        // given the other ending.
        std::string bytes = firstLine + "\n\r";
        const std::string file = testing::goldenReceipt("1041.Rec");
        for (std::size_t start = 0; start < file.size();) {
            const std::size_t end = file.find("\r\n", start);
            bytes += file.substr(start, end - start) + "\n\r";
            // Steps over the CR LF. The file must end with that pair, since finding it is what
            // moves start to the end.
            start = end + 2;
        }
        return bytes + std::string(static_cast<std::size_t>(lineFeeds), '\n');
    }

    // Must stay ahead of the three references, which bind to its members.
    testing::ReceiptRig rig;
    CaptureSpooler& spooler = rig.spooler;
    qem::testing::prompts::ScriptedPrompter& prompter = rig.prompter;
    ReceiptPrinter& printer = rig.printer;
};

TEST_F(ReceiptPrinterTest, FirstPrintHasABlankLineAndEveryLaterPrintTheReprintMarker)
{
    ASSERT_TRUE(printer.ReprintReceipt(Invoice));
    EXPECT_TRUE(recordedAsPrinted(Invoice));
    ASSERT_TRUE(printer.ReprintReceipt(Invoice));

    const std::vector<printer::testing::CapturedJob>& jobs = spooler.jobs();
    ASSERT_EQ(jobs.size(), 4u);  // receipt and cut, twice
    EXPECT_EQ(jobs[0].printer, "Slip");
    EXPECT_EQ(jobs[0].title, "Rec 1041");
    EXPECT_EQ(jobs[0].dataType, "RAW");
    EXPECT_EQ(jobs[0].bytes, expectedJob(" ", 1));
    EXPECT_EQ(jobs[1].printer, "Slip");
    EXPECT_EQ(jobs[1].bytes, CutJob);
    EXPECT_EQ(jobs[2].bytes, expectedJob("--------***REPRINT RECEIPT***--------", 1));
    EXPECT_EQ(jobs[3].bytes, CutJob);
}

TEST_F(ReceiptPrinterTest, LineFeedsAfterTheReceiptAreAtLeastOne)
{
    // Zero, a negative number and text that is no number all give one feed; 3 is taken as it
    // stands.
    const std::pair<const char*, int> cases[] = {{"0", 1}, {"3", 3}, {"-2", 1}, {"x", 1}};
    for (const auto& [setting, feeds] : cases) {
        setLineFeeds(setting);
        // Jobs pile up over the loop, so the next index is noted first: the second pass starts
        // with two jobs and its receipt is job 2.
        const std::size_t job = spooler.jobs().size();
        ASSERT_TRUE(printer.ReprintReceipt(Invoice)) << setting;
        const std::string& bytes = spooler.jobs()[job].bytes;
        // Taking two bytes more than the feeds rules out extra ones: for 3 the tail is LF CR LF LF
        // LF, and a fourth feed would push the first LF out.
        EXPECT_EQ(bytes.substr(bytes.size() - static_cast<std::size_t>(feeds) - 2),
                  "\n\r" + std::string(static_cast<std::size_t>(feeds), '\n'))
            << setting;
    }
}

TEST_F(ReceiptPrinterTest, AnAccountReceiptGoesToTheDropPrinterOnce)
{
    printer.AccountReceipt = true;
    ASSERT_TRUE(printer.ReprintReceipt(Invoice));
    EXPECT_FALSE(printer.AccountReceipt);
    ASSERT_TRUE(printer.ReprintReceipt(Invoice));

    ASSERT_EQ(spooler.jobs().size(), 4u);
    EXPECT_EQ(spooler.jobs()[0].printer, "DropSlip");
    EXPECT_EQ(spooler.jobs()[1].printer, "Slip");  // the cut is the receipt printer's
    EXPECT_EQ(spooler.jobs()[2].printer, "Slip");
}

TEST_F(ReceiptPrinterTest, AFailedPrintIsReportedAndTheReceiptCanBePrintedAgain)
{
    // A refusal at any of the three steps must leave the row unmarked, or the next attempt would
    // carry the reprint marker.
    for (CaptureSpooler::Step refused : {CaptureSpooler::Step::StartDocument, CaptureSpooler::Step::Write,
                                         CaptureSpooler::Step::EndDocument}) {
        spooler.failAt(refused);
        prompter.expectInformation("Printer Not Set up or Receipt not on file.");
        EXPECT_FALSE(printer.ReprintReceipt(Invoice));
        prompter.verify();
        EXPECT_FALSE(recordedAsPrinted(Invoice));
    }

    spooler.failAt(CaptureSpooler::Step::None);
    const std::size_t job = spooler.jobs().size();
    ASSERT_TRUE(printer.ReprintReceipt(Invoice));
    // Nothing reached the customer before, so this is no reprint.
    EXPECT_EQ(spooler.jobs()[job].bytes, expectedJob(" ", 1));
    EXPECT_TRUE(std::filesystem::exists(station.path("C:\\QemPos\\Receipts\\1041.Rec")));
}

TEST_F(ReceiptPrinterTest, APrinterThatIsNotSetUpIsReported)
{
    ini::IniFile("C:\\QemPos\\QemPos.Ini").writeString("Printers", "Receipt", "Gone");
    prompter.expectInformation("Printer Not Set up or Receipt not on file.");
    EXPECT_FALSE(printer.ReprintReceipt(Invoice));
    EXPECT_FALSE(recordedAsPrinted(Invoice));
}

TEST_F(ReceiptPrinterTest, AReceiptNotOnFilePrintsNothingAndIsReported)
{
    prompter.expectInformation("Printer Not Set up or Receipt not on file.");
    printer.AccountReceipt = true;
    EXPECT_FALSE(printer.ReprintReceipt("999"));
    // The flag is cleared on failure too, so it cannot send a later receipt to the drop printer.
    EXPECT_FALSE(printer.AccountReceipt);
    EXPECT_EQ(spooler.openCount(), 0);
}

TEST_F(ReceiptPrinterTest, TheQuietPrintReportsNothing)
{
    spooler.failAt(CaptureSpooler::Step::StartDocument);
    EXPECT_FALSE(printer.TryReprintReceipt(Invoice));
    EXPECT_FALSE(printer.TryReprintReceipt("999"));
    EXPECT_TRUE(prompter.shown().empty());
}

TEST_F(ReceiptPrinterTest, WithoutTheReceiptTableTheReceiptStillPrintsAndTheFailureIsLogged)
{
    db::Database::fromAlias("TempData").deleteTable("RepRec");
    ASSERT_TRUE(printer.ReprintReceipt(Invoice));
    EXPECT_EQ(spooler.jobs()[0].bytes, expectedJob(" ", 1));
    EXPECT_NE(station.readFile("C:\\QemPos\\AppError.log").find("TMainScreen.Writereprint,tabReprint"),
              std::string::npos);
}

TEST_F(ReceiptPrinterTest, AReceiptWithoutARecordPrintsAsAFirstPrintEachTime)
{
    writeSaleReceipt([] {
        sale::CompletedSale sale = testing::cashSale();
        sale.receipt.Invoice = "2000";
        return sale;
    }(), {}, testing::exampleSettings());
    ASSERT_TRUE(printer.ReprintReceipt("2000"));
    ASSERT_TRUE(printer.ReprintReceipt("2000"));
    // Job 2 is the second print's receipt. With no row to hold the printed mark, it starts with
    // the blank line again.
    EXPECT_EQ(spooler.jobs()[2].bytes.substr(0, 3), " \n\r");
}

}  // namespace
}  // namespace qem::till::core::receipt
