// The print frame of the till's reports and slips, byte for byte through a capture spooler.

#include "till/core/printframe.h"

#include "common/printer/rawprinter.h"
#include "common/printer/tests/capturespooler.h"
#include "testing/station/tempstation.h"
#include "till/core/cashdraw.h"
#include "till/core/drawerandcutter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::till::core {
namespace {

using namespace std::string_literals;

// The s suffix keeps all four bytes; built from a plain char pointer, the string would end before
// the zero byte.
const std::string EpsonCut = "\x1B\x69\x00\x1E"s;

// Report and slip printer share one capture spooler, so the text and the cut show up in the same
// job list in the order they were sent.
class PrintFrameTest : public testing::station::StationTest {
protected:
    PrintFrameTest() { spooler.addPrinter("ReportQueue"); }

    // The added keys land in section [Printers], so each must bring its own line end.
    void settings(const std::string& printers)
    {
        station.writeFile("C:\\QemPos\\QemPos.Ini", "[Printers]\r\nReport=ReportQueue\r\n" + printers);
    }

    bool printTwoLines() { return frame.print(printJobFor(ReportPrinterSlot, "Stock Level"), {"  ", "A"}); }

    // The jobs of printing two lines with these [Printers] keys besides the report printer's name.
    std::vector<printer::testing::CapturedJob> jobsOfPrinting(const std::string& printers)
    {
        // A new spooler for each call makes the job count start at zero, so a loop over several
        // settings can check exact sizes.
        printer::testing::CaptureSpooler fresh;
        fresh.addPrinter("ReportQueue");
        printer::TRAWPrinter printer{fresh};
        printer::TRAWPrinter slip{fresh};
        DrawerAndCutter freshCutter{slip, cashDraw};
        settings(printers);
        EXPECT_TRUE(PrintFrame(printer, freshCutter).print(printJobFor(ReportPrinterSlot, "Stock Level"), {"  ", "A"}));
        return fresh.jobs();
    }

    // Declaration order matters: the printers refer to the spooler, the cutter to the slip printer
    // and cash drawer, and the frame to the report printer and cutter.
    printer::testing::CaptureSpooler spooler;
    printer::TRAWPrinter reportPrinter{spooler};
    printer::TRAWPrinter slipPrinter{spooler};
    TfrmCashDraw cashDraw{[](const std::string&) {}};
    DrawerAndCutter cutter{slipPrinter, cashDraw};
    PrintFrame frame{reportPrinter, cutter};
};

TEST_F(PrintFrameTest, LinesThenTheFeedsOfLine2ThenTheCutAsAJobOfItsOwn)
{
    const struct {
        const char* line2;
        std::string feeds;
    } cases[] = {
        {"Line2=3\r\n", "\n\n\n"},
        {"Line2=0\r\n", "\n"},
        {"Line2=-2\r\n", "\n"},
        {"", "\n"},  // a missing key feeds its default, one line
    };
    // Line2 of 3 feeds three lines, while 0 and -2 still feed one, so the feed count never drops
    // below one in these cases.
    for (const auto& c : cases) {
        // The 2 in Line2, PType2 and SPrn2 is the report printer's slot; the cut needs both the
        // model and the switch.
        const auto jobs = jobsOfPrinting(std::string(c.line2) + "PType2=Epson TM - U 200\r\nSPrn2=1\r\n");
        ASSERT_EQ(jobs.size(), 2u) << c.line2;
        EXPECT_EQ(jobs[0].printer, "ReportQueue");
        EXPECT_EQ(jobs[0].title, "Stock Level");
        // Each text line ends in LF CR, in that order, while the feeds are bare LFs: Line2=3 ends
        // the job with "A", LF CR and three more LFs.
        EXPECT_EQ(jobs[0].bytes, "  \n\rA\n\r" + c.feeds) << c.line2;
        EXPECT_TRUE(jobs[0].documentEnded);
        EXPECT_EQ(jobs[1].printer, "ReportQueue");
        EXPECT_EQ(jobs[1].bytes, EpsonCut + "\n\r");
    }
}

TEST_F(PrintFrameTest, NoCutWithoutTheSlotsSwitchOrForAModelWithoutACutter)
{
    // In turn: the switch is missing, the model has no cut code, and the keys belong to slot 3
    // instead of the report's slot 2. One job means the text was printed without a cut.
    for (const char* printers : {"PType2=Epson TM - U 200\r\n", "PType2=Epson LX 300\r\nSPrn2=1\r\n",
                                 "PType3=Epson TM - U 200\r\nSPrn3=1\r\n"})
        EXPECT_EQ(jobsOfPrinting(printers).size(), 1u) << printers;
}

TEST_F(PrintFrameTest, LinesGoInTheStationsCharacterSetUnlessTheyAreItsBytesAlready)
{
    settings("");
    PrintJob job = printJobFor(ReportPrinterSlot, "Stock Level");
    // The UTF-8 pair C3 89 becomes the single byte C9, and E2 82 AC becomes 80. The literal is
    // split before the 5 because a hex escape would otherwise take that digit in.
    EXPECT_TRUE(frame.print(job, {"CAF\xC3\x89 \xE2\x82\xAC" "5"}));
    // C9 alone is not valid UTF-8, so these bytes must go through without conversion.
    job.text = LineText::StationBytes;
    EXPECT_TRUE(frame.print(job, {"CAF\xC9"}));

    ASSERT_EQ(spooler.jobs().size(), 2u);
    EXPECT_EQ(spooler.jobs()[0].bytes, "CAF\xC9 \x80" "5\n\r\n");
    EXPECT_EQ(spooler.jobs()[1].bytes, "CAF\xC9\n\r\n");
}

TEST_F(PrintFrameTest, AnUnsetPrinterIsTheSystemsDefault)
{
    // Leaves out the Report key, so no printer name is configured.
    station.writeFile("C:\\QemPos\\QemPos.Ini", "[Printers]\r\nLine2=1\r\n");
    // The entry has the form name, driver, port; the part before the first comma is the queue
    // expected below.
    spooler.setDefaultEntry("ReportQueue,raw,usb");
    EXPECT_TRUE(printTwoLines());
    ASSERT_FALSE(spooler.jobs().empty());
    EXPECT_EQ(spooler.jobs()[0].printer, "ReportQueue");
}

TEST_F(PrintFrameTest, APrinterThatTakesNothingOrOnlyPartIsNotAPrintedJob)
{
    // No queue of this name was added to the spooler, so the job cannot even begin.
    station.writeFile("C:\\QemPos\\QemPos.Ini", "[Printers]\r\nReport=Nowhere\r\n");
    EXPECT_FALSE(printTwoLines());
    EXPECT_TRUE(spooler.jobs().empty());

    settings("");
    // Here the job opens and then fails while writing; the printer must still end up Closed, not
    // stuck in a half-open job.
    spooler.failAt(printer::testing::CaptureSpooler::Step::Write);
    EXPECT_FALSE(printTwoLines());
    EXPECT_EQ(reportPrinter.jobState(), printer::TRAWPrinter::JobState::Closed);
}

TEST(PrinterBeforeOn, IsTheEntryUpToItsFirstOn)
{
    // Cuts at the first " on ", without the space before it. "Printer online" stays whole because
    // its "on" is not a word of its own.
    EXPECT_EQ(printerBeforeOn("EPSON TM on LPT1: on host"), "EPSON TM");
    EXPECT_EQ(printerBeforeOn("ShiftQueue"), "ShiftQueue");
    EXPECT_EQ(printerBeforeOn("Printer online"), "Printer online");
    EXPECT_EQ(printerBeforeOn(""), "");
}

}  // namespace
}  // namespace qem::till::core
