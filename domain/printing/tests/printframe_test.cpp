// The print frame of the till's reports and slips, byte for byte through a capture spooler; the
// cut codes themselves are the till's cutter's (till/devices/tests/framecut_test.cpp).

#include "domain/printing/printframe.h"

#include "common/printer/rawprinter.h"
#include "common/printer/tests/capturespooler.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace qem::domain::printing {
namespace {

// The cuts the frame asks for: slot and the [Printers] key of its printer.
class RecordingCutter final : public PaperCutter {
public:
    // Notes the key's name, not the printer the settings give for it, so the expected cut reads
    // {2, "Report"}.
    void SendPrinterCodes(int slot, const qem::settings::QemPosKey<std::string>& printer) override
    {
        cuts.emplace_back(slot, std::string(printer.name));
    }
    std::vector<std::pair<int, std::string>> cuts;
};

// Gives each test its own station, a capture spooler that knows one printer, "ReportQueue", and a
// frame with a recording cutter. A test writes the settings first, because printJobFor() reads
// them when the job is made.
class PrintFrameTest : public qem::testing::station::StationTest {
protected:
    PrintFrameTest() { spooler.addPrinter("ReportQueue"); }

    void settings(const std::string& printers)
    {
        // The text passed in continues the [Printers] section, so each key in it needs its own
        // line end.
        station.writeFile("C:\\QemPos\\QemPos.Ini", "[Printers]\r\nReport=ReportQueue\r\n" + printers);
    }

    bool printTwoLines() { return frame.print(printJobFor(ReportPrinterSlot, "Stock Level"), {"  ", "A"}); }

    // The jobs of printing two lines with these [Printers] keys besides the report printer's name.
    std::vector<printer::testing::CapturedJob> jobsOfPrinting(const std::string& printers)
    {
        // A spooler and printer of its own keep the jobs of earlier calls out of the result. The
        // cutter is still the fixture's, so a caller that loops has to clear its cuts.
        printer::testing::CaptureSpooler fresh;
        fresh.addPrinter("ReportQueue");
        printer::TRAWPrinter printer{fresh};
        settings(printers);
        EXPECT_TRUE(PrintFrame(printer, cutter).print(printJobFor(ReportPrinterSlot, "Stock Level"), {"  ", "A"}));
        return fresh.jobs();
    }

    // The order matters: the printer is built on the spooler, and the frame on the printer and the
    // cutter. Members are destroyed in reverse, so the frame goes first.
    printer::testing::CaptureSpooler spooler;
    printer::TRAWPrinter reportPrinter{spooler};
    RecordingCutter cutter;
    PrintFrame frame{reportPrinter, cutter};
};

TEST_F(PrintFrameTest, LinesThenTheFeedsOfLine2ThenTheSlotsCut)
{
    // Line2=3 feeds three lines, while 0 and −2 are both raised to one.
    const struct {
        const char* line2;
        std::string feeds;
    } cases[] = {
        {"Line2=3\r\n", "\n\n\n"},
        {"Line2=0\r\n", "\n"},
        {"Line2=-2\r\n", "\n"},
        {"", "\n"},  // a missing key feeds its default, one line
    };
    for (const auto& c : cases) {
        cutter.cuts.clear();
        const auto jobs = jobsOfPrinting(std::string(c.line2) + "PType2=Epson TM - U 200\r\nSPrn2=1\r\n");
        ASSERT_EQ(jobs.size(), 1u) << c.line2;
        EXPECT_EQ(jobs[0].printer, "ReportQueue");
        EXPECT_EQ(jobs[0].title, "Stock Level");
        // A written line ends in "\n\r" and a feed is a bare "\n", so with Line2=3 the job is the
        // two lines followed by "\n\n\n".
        EXPECT_EQ(jobs[0].bytes, "  \n\rA\n\r" + c.feeds) << c.line2;
        EXPECT_TRUE(jobs[0].documentEnded);
        EXPECT_EQ(cutter.cuts, (std::vector<std::pair<int, std::string>>{{2, "Report"}})) << c.line2;
    }
}

TEST_F(PrintFrameTest, OnlyAJobThatEndsInACutAsksForOne)
{
    settings("");
    PrintJob job = printJobFor(ReportPrinterSlot, "Stock Level");
    for (const JobEnd end : {JobEnd::FeedOnly, JobEnd::Nothing}) {
        job.end = end;
        EXPECT_TRUE(frame.print(job, {"A"}));
    }
    EXPECT_TRUE(cutter.cuts.empty());
    ASSERT_EQ(spooler.jobs().size(), 2u);
    // The last "\n" is the single feed that the missing Line2 key defaults to; the job that ends
    // with nothing stops after its line.
    EXPECT_EQ(spooler.jobs()[0].bytes, "A\n\r\n");
    EXPECT_EQ(spooler.jobs()[1].bytes, "A\n\r");
}

TEST_F(PrintFrameTest, LinesGoInTheStationsCharacterSetUnlessTheyAreItsBytesAlready)
{
    settings("");
    PrintJob job = printJobFor(ReportPrinterSlot, "Stock Level");
    // The literal is split before the 5 because a hex escape takes all hex digits that follow, and
    // would read AC5 as one value.
    EXPECT_TRUE(frame.print(job, {"CAF\xC3\x89 \xE2\x82\xAC" "5"}));
    job.text = LineText::StationBytes;
    EXPECT_TRUE(frame.print(job, {"CAF\xC9"}));

    ASSERT_EQ(spooler.jobs().size(), 2u);
    // The two bytes C3 89 have become C9, and the three bytes E2 82 AC have become 80. The second
    // job's C9 was in the station's set already and passes unchanged.
    EXPECT_EQ(spooler.jobs()[0].bytes, "CAF\xC9 \x80" "5\n\r\n");
    EXPECT_EQ(spooler.jobs()[1].bytes, "CAF\xC9\n\r\n");
}

TEST_F(PrintFrameTest, AnUnsetPrinterIsTheSystemsDefault)
{
    // Written without settings(), which would add a Report key; here the job's printer name stays
    // empty.
    station.writeFile("C:\\QemPos\\QemPos.Ini", "[Printers]\r\nLine2=1\r\n");
    spooler.setDefaultEntry("ReportQueue,raw,usb");
    EXPECT_TRUE(printTwoLines());
    ASSERT_FALSE(spooler.jobs().empty());
    // Only the part of the default entry before the first comma names the printer.
    EXPECT_EQ(spooler.jobs()[0].printer, "ReportQueue");
}

TEST_F(PrintFrameTest, APrinterThatTakesNothingOrOnlyPartIsNotAPrintedJob)
{
    // "Nowhere" was never added to the spooler, so the document does not begin and no job is
    // recorded.
    station.writeFile("C:\\QemPos\\QemPos.Ini", "[Printers]\r\nReport=Nowhere\r\n");
    EXPECT_FALSE(printTwoLines());
    EXPECT_TRUE(spooler.jobs().empty());

    settings("");
    spooler.failAt(printer::testing::CaptureSpooler::Step::Write);
    EXPECT_FALSE(printTwoLines());
    // After a refused write the job must not stay open, or the next print would have to drop it
    // first.
    EXPECT_EQ(reportPrinter.jobState(), printer::TRAWPrinter::JobState::Closed);
}

// The back office's jobs: no slot, no cutter, and a spool type that a job may leave unset.
TEST_F(PrintFrameTest, AFrameWithoutACutterPrintsJobsThatEndWithoutACut)
{
    PrintFrame uncut{reportPrinter};
    PrintJob job{.printer = std::nullopt, .printerName = "ReportQueue", .title = "Debtor Recon",
                 .end = JobEnd::Nothing, .spoolType = printer::TSpoolType::stPrinter};
    EXPECT_TRUE(uncut.print(job, {"A"}));
    job.end = JobEnd::FeedAndCut;
    // This job lacks both a slot and a cutter; the next one has a cutter and lacks only the slot.
    EXPECT_THROW(uncut.print(job, {"B"}), std::logic_error);
    EXPECT_THROW(frame.print(job, {"B"}), std::logic_error);  // a cutter, but no slot to cut

    // Still one job: the two that threw were turned down before anything reached the spooler.
    ASSERT_EQ(spooler.jobs().size(), 1u);
    EXPECT_EQ(spooler.jobs()[0].title, "Debtor Recon");
    EXPECT_EQ(spooler.jobs()[0].bytes, "A\n\r");
    EXPECT_TRUE(cutter.cuts.empty());
}

TEST(PrinterBeforeOn, IsTheEntryUpToItsFirstOn)
{
    // The search is for " on " with both blanks, so "Printer online" has no match and stays whole,
    // and of two matches the first one cuts.
    EXPECT_EQ(printerBeforeOn("EPSON TM on LPT1: on host"), "EPSON TM");
    EXPECT_EQ(printerBeforeOn("ShiftQueue"), "ShiftQueue");
    EXPECT_EQ(printerBeforeOn("Printer online"), "Printer online");
    EXPECT_EQ(printerBeforeOn(""), "");
}

}  // namespace
}  // namespace qem::domain::printing
