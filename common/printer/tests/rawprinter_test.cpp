/*
 * Checks how TRAWPrinter turns BeginDoc, write and EndDoc calls into spooler jobs, with a
 * CaptureSpooler that records the jobs and fails at a chosen step. The job state climbs from
 * Closed through PrinterOpen and DocumentStarted to PageStarted; the tests assert where a refusal
 * leaves it and that EndDoc or Abort brings it back to Closed. The last group sets SpoolType to
 * stFile, where the text goes to a TextPrinter and a failed open throws instead of returning
 * false.
 */
#include "common/printer/rawprinter.h"
#include "common/printer/tests/capturespooler.h"
#include "common/printer/tests/recordingtextprinter.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace qem::printer {
namespace {

using testing::CaptureSpooler;
using testing::RecordingTextPrinter;
using JobState = TRAWPrinter::JobState;

class RawPrinterTest : public ::testing::Test {
protected:
    RawPrinterTest()
    {
        // The name has to be known to the spooler and match PrinterName, or BeginDoc returns
        // false.
        spooler.addPrinter("Receipt");
        printer.PrinterName = "Receipt";
    }

    // Declared before the printer so that it is destroyed after it: a printer destroyed with a
    // page open still aborts its job through the spooler.
    CaptureSpooler spooler;
    TRAWPrinter printer{spooler};
};

struct StreamCase {
    const char* rule;
    std::function<void(TRAWPrinter&)> write;
    std::string expected;
};

TEST_F(RawPrinterTest, BytesReachTheSpoolerUnchangedWithLfCrLineEnds)
{
    using namespace std::string_literals;
    // The s suffix makes a std::string of the full literal length; a plain literal would be cut at
    // \x00. The cut code is four bytes, so with LF CR the job must hold six.
    const StreamCase cases[] = {
        {"WriteLn ends with LF then CR", [](TRAWPrinter& p) { p.WriteLn("ABC"); }, "ABC\x0A\x0D"},
        {"Write keeps a zero byte", [](TRAWPrinter& p) { p.Write("\x1Bp\x00\x7F\xFF"s); }, "\x1B\x70\x00\x7F\xFF"s},
        {"NewLine is LF alone", [](TRAWPrinter& p) { p.NewLine(); }, "\x0A"},
        {"NewPage is FF alone", [](TRAWPrinter& p) { p.NewPage(); }, "\x0C"},
        {"WriteLn of nothing is a bare line end", [](TRAWPrinter& p) { p.WriteLn(""); }, "\x0A\x0D"},
        {"cut code then line end", [](TRAWPrinter& p) { p.WriteLn("\x1B\x64\x00\x1E"s); }, "\x1B\x64\x00\x1E\x0A\x0D"s},
    };
    for (const StreamCase& c : cases) {
        SCOPED_TRACE(c.rule);
        // A new spooler for each case, so the open count of 1 and the first job belong to this
        // case alone.
        CaptureSpooler capture;
        capture.addPrinter("Receipt");
        TRAWPrinter raw(capture);
        raw.PrinterName = "Receipt";
        raw.DocumentTitle = "Draw";
        ASSERT_TRUE(raw.BeginDoc());
        c.write(raw);
        ASSERT_TRUE(raw.EndDoc());
        ASSERT_EQ(capture.openCount(), 1);
        const testing::CapturedJob& job = capture.jobs().front();
        EXPECT_EQ(job.bytes, c.expected);
        EXPECT_EQ(job.dataType, "RAW");
        EXPECT_EQ(job.title, "Draw");
        EXPECT_TRUE(job.pageEnded && job.documentEnded && job.closed);
    }
}

TEST_F(RawPrinterTest, WriteReportsWhetherEveryByteWasTaken)
{
    ASSERT_TRUE(printer.BeginDoc());
    EXPECT_TRUE(printer.Write("ok"));
    // The failure stays set until failAt is called again, so both writes below meet it. The page
    // is left open, and the fixture's printer drops the job when it is destroyed.
    spooler.failAt(CaptureSpooler::Step::Write);
    EXPECT_FALSE(printer.Write("lost"));
    EXPECT_FALSE(printer.WriteLn("lost"));
}

TEST_F(RawPrinterTest, BeginDocWhileAPageIsOpenOpensNoSecondJob)
{
    ASSERT_TRUE(printer.BeginDoc());
    // Beginning again with the page already started counts as success, so a caller need not check
    // the state first.
    EXPECT_TRUE(printer.BeginDoc());
    printer.WriteLn("X");
    EXPECT_TRUE(printer.EndDoc());
    EXPECT_EQ(spooler.openCount(), 1);
    EXPECT_EQ(printer.jobState(), JobState::Closed);
}

struct StartFailure {
    const char* rule;
    std::optional<CaptureSpooler::Step> failing;  // nullopt: the printer is unknown
    // The last step that succeeded: with StartPage refused, the printer is open and the document
    // started, hence DocumentStarted.
    JobState reached;
};

TEST_F(RawPrinterTest, FailedStartLeavesTheStateReachedDropsWritesAndEndDocUnwinds)
{
    const StartFailure cases[] = {
        {"unknown printer", std::nullopt, JobState::Closed},
        {"document refused", CaptureSpooler::Step::StartDocument, JobState::PrinterOpen},
        {"page refused", CaptureSpooler::Step::StartPage, JobState::DocumentStarted},
    };
    for (const StartFailure& c : cases) {
        SCOPED_TRACE(c.rule);
        CaptureSpooler capture;
        // Without a step to fail, the printer is never added, so opening it is what goes wrong.
        if (c.failing) {
            capture.addPrinter("Receipt");
            capture.failAt(*c.failing);
        }
        TRAWPrinter raw(capture);
        raw.PrinterName = "Receipt";
        EXPECT_FALSE(raw.BeginDoc());
        EXPECT_EQ(raw.jobState(), c.reached);
        EXPECT_FALSE(raw.WriteLn("dropped"));
        EXPECT_EQ(raw.WriteBuffer("x", 1), 0u);
        // EndDoc undoes only the steps that were reached, and from Closed it has nothing to undo
        // and still returns true.
        EXPECT_TRUE(raw.EndDoc());
        EXPECT_EQ(raw.jobState(), JobState::Closed);
        EXPECT_EQ(capture.allBytes(), "");
        for (const testing::CapturedJob& job : capture.jobs())
            EXPECT_TRUE(job.closed);
    }
}

TEST_F(RawPrinterTest, BeginDocGoesOnFromWhereAFailedOneStopped)
{
    spooler.failAt(CaptureSpooler::Step::StartPage);
    ASSERT_FALSE(printer.BeginDoc());
    // With the failure lifted, the second BeginDoc has only the page left to start. Opening the
    // printer again would make the count 2.
    spooler.failAt(CaptureSpooler::Step::None);
    ASSERT_TRUE(printer.BeginDoc());
    printer.WriteLn("A");
    printer.EndDoc();
    EXPECT_EQ(spooler.openCount(), 1);
    EXPECT_EQ(spooler.jobs().front().bytes, "A\x0A\x0D");
}

TEST_F(RawPrinterTest, EndDocStopsAtAStepThatFails)
{
    ASSERT_TRUE(printer.BeginDoc());
    spooler.failAt(CaptureSpooler::Step::EndPage);
    EXPECT_FALSE(printer.EndDoc());
    // The state doesn't move past a step that failed, so the next EndDoc retries the end of the
    // page and then finishes the rest.
    EXPECT_EQ(printer.jobState(), JobState::PageStarted);
    spooler.failAt(CaptureSpooler::Step::None);
    EXPECT_TRUE(printer.EndDoc());
}

TEST_F(RawPrinterTest, AbortDropsTheJobAndClosesThePrinter)
{
    ASSERT_TRUE(printer.BeginDoc());
    printer.WriteLn("half a receipt");
    EXPECT_TRUE(printer.Abort());
    EXPECT_EQ(printer.jobState(), JobState::Closed);
    const testing::CapturedJob& job = spooler.jobs().front();
    EXPECT_TRUE(job.aborted && job.closed);
    // This flag tells a dropped job from a finished one, since both end up closed.
    EXPECT_FALSE(job.documentEnded);
}

TEST_F(RawPrinterTest, DestroyingWithAPageOpenAbortsTheJob)
{
    {
        // The inner scope runs the printer's destructor before the checks, while the spooler still
        // holds the job.
        TRAWPrinter raw(spooler);
        raw.PrinterName = "Receipt";
        ASSERT_TRUE(raw.BeginDoc());
    }
    const testing::CapturedJob& job = spooler.jobs().front();
    EXPECT_TRUE(job.aborted && job.closed);
    EXPECT_FALSE(job.documentEnded);
}

TEST_F(RawPrinterTest, EmptyPrinterNameUsesTheDefaultPrinter)
{
    // The entry carries leading blanks and a driver and port after the comma; BeginDoc reduces it
    // to the bare name and stores that in PrinterName.
    spooler.setDefaultEntry("  Receipt,winspool,Ne01:");
    printer.PrinterName.clear();
    ASSERT_TRUE(printer.BeginDoc());
    EXPECT_EQ(printer.PrinterName, "Receipt");
    printer.EndDoc();
    EXPECT_EQ(spooler.jobs().front().printer, "Receipt");
}

TEST_F(RawPrinterTest, EmptyPrinterNameWithoutDefaultPrintsNothing)
{
    printer.PrinterName.clear();
    EXPECT_FALSE(printer.BeginDoc());
    EXPECT_FALSE(printer.WriteLn("ABC"));
    EXPECT_TRUE(printer.EndDoc());
    // With no name to use, BeginDoc gives up before it opens anything.
    EXPECT_EQ(spooler.openCount(), 0);
}

TEST(PrinterNameFromEntry, KeepsTheTextBeforeTheFirstCommaWithoutLeadingBlanks)
{
    // For " Star TSP100,drv,USB1" the text from the first comma on is dropped, then the leading
    // blank, while the blank inside the name stays. An entry with nothing before the comma gives
    // an empty name.
    const std::pair<const char*, const char*> cases[] = {
        {"Receipt", "Receipt"},
        {"   Receipt", "Receipt"},
        {"Receipt,winspool,Ne01:", "Receipt"},
        {" Star TSP100,drv,USB1", "Star TSP100"},
        {"", ""},
        {"   ", ""},
        {",x", ""},
    };
    for (const auto& [entry, name] : cases)
        EXPECT_EQ(printerNameFromEntry(entry), name) << '"' << entry << '"';
}

TEST(RawPrinterFileMode, TextGoesToTheGraphicsPrinterWithCrLfLines)
{
    CaptureSpooler spooler;
    RecordingTextPrinter graphics;
    TRAWPrinter printer(spooler, &graphics);
    printer.SpoolType = TSpoolType::stFile;
    ASSERT_TRUE(printer.BeginDoc());
    EXPECT_TRUE(printer.WriteLn("Stock Take"));
    EXPECT_TRUE(printer.Write("A"));
    printer.NewPage();
    EXPECT_TRUE(printer.EndDoc());
    // Lines end in CR LF here, the reverse of the raw job's LF CR, and the form feed follows "A"
    // directly because Write adds no line end.
    EXPECT_EQ(graphics.log, "<open>Stock Take\r\nA\f<close>");
    EXPECT_EQ(spooler.openCount(), 0);
}

TEST(RawPrinterFileMode, DestroyingAnOpenJobAbortsTheDocument)
{
    CaptureSpooler spooler;
    RecordingTextPrinter graphics;
    {
        TRAWPrinter printer(spooler, &graphics);
        printer.SpoolType = TSpoolType::stFile;
        printer.BeginDoc();
    }
    // No <close> appears: the destructor abandons the document rather than finishing it.
    EXPECT_EQ(graphics.log, "<open><abort>");
}

TEST(RawPrinterFileMode, APrinterThatCannotOpenRaisesAnIoError)
{
    CaptureSpooler spooler;
    RecordingTextPrinter graphics;
    graphics.refuseOpen = true;
    TRAWPrinter refusing(spooler, &graphics);
    refusing.SpoolType = TSpoolType::stFile;
    EXPECT_THROW(refusing.BeginDoc(), PrinterIoError);
    EXPECT_EQ(refusing.jobState(), JobState::Closed);

    TRAWPrinter withoutGraphics(spooler);
    withoutGraphics.SpoolType = TSpoolType::stFile;
    // Having no graphics printer at all is reported in the same way as one that refuses to open.
    EXPECT_THROW(withoutGraphics.BeginDoc(), PrinterIoError);
}

}  // namespace
}  // namespace qem::printer
