/*
 * Drives TRAWPrinter in file mode with a QtTextPrinter behind it and inspects what comes out: a
 * PDF in the temporary station, or a job on the private scheduler. Page counts are read from the
 * PDF bytes. A capturing raw spooler is passed in as well, to show that file mode leaves it
 * unused. Further tests cover jobs that cannot start, abandoned jobs and the texts a printer
 * setting may hold.
 */
#include "common/printer/graphics/printerselection.h"
#include "common/printer/graphics/qttextprinter.h"
#include "common/printer/graphics/tests/guienvironment.h"
#include "common/printer/rawprinter.h"
#include "common/printer/tests/capturespooler.h"
#include "testing/station/tempstation.h"

#include <QPrinter>
#include <gtest/gtest.h>

#include <regex>

namespace qem::printer::graphics {
namespace {

int pdfPageCount(const std::string& pdf)
{
    // The last class keeps the page tree out of the count: "/Type /Page" followed by a line break
    // matches, "/Type /Pages" does not.
    static const std::regex pageObject(R"(/Type\s*/Page[^s])");
    return static_cast<int>(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), pageObject),
                                          std::sregex_iterator()));
}

class FileModeTest : public qem::testing::station::StationTest {
protected:
    // A file-mode job on a PDF at the station path.
    void print(const char* stationPath, const std::function<void(TRAWPrinter&)>& job)
    {
        // A failed ASSERT leaves only this helper; the calling test goes on after it.
        ASSERT_TRUE(selectPrinter(qtPrinter, stationPath));
        TRAWPrinter printer(spooler, &text);
        printer.SpoolType = TSpoolType::stFile;
        ASSERT_TRUE(printer.BeginDoc());
        job(printer);
        ASSERT_TRUE(printer.EndDoc());
    }

    testing::CaptureSpooler spooler;
    QPrinter qtPrinter{QPrinter::HighResolution};
    // Declared after qtPrinter because it holds a reference to it, and so it is also destroyed
    // first.
    QtTextPrinter text{qtPrinter};
};

TEST_F(FileModeTest, JobLandsInTheResolvedPdfWithOnePagePerFormFeed)
{
    print("C:\\STOCK.PDF", [](TRAWPrinter& p) {
        EXPECT_TRUE(p.WriteLn("Stock Take"));
        EXPECT_TRUE(p.WriteLn("Unleaded      1,234.50"));
        p.NewPage();
        EXPECT_TRUE(p.WriteLn("Diesel          987.00"));
        // The closing form feed must not add a blank page: two form feeds, two pages.
        p.NewPage();
    });
    const std::string pdf = station.readFile("C:\\STOCK.PDF");
    ASSERT_TRUE(pdf.starts_with("%PDF"));
    EXPECT_EQ(pdfPageCount(pdf), 2);
    EXPECT_EQ(spooler.openCount(), 0);
}

TEST_F(FileModeTest, ALongReportGoesOnOverFurtherPages)
{
    print("C:\\Long.pdf", [](TRAWPrinter& p) {
        for (int line = 0; line < 400; ++line)
            p.WriteLn("line " + std::to_string(line));
    });
    // A loose bound, so the test does not hang on the exact number of lines per page.
    EXPECT_GT(pdfPageCount(station.readFile("C:\\Long.pdf")), 3);
}

TEST_F(FileModeTest, ADocumentThatCannotStartRaisesAnIoError)
{
    struct Case {
        const char* rule;
        std::function<void(QPrinter&)> aim;
    };
    const Case cases[] = {
        {"a file in a missing folder", [](QPrinter& p) { ASSERT_TRUE(selectPrinter(p, "C:\\NoSuchFolder\\Stock.pdf")); }},
        {"a PDF printer without a file", [](QPrinter& p) { p.setOutputFormat(QPrinter::PdfFormat); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        // A new printer for each case, so that a file name set by one does not carry over to the
        // next.
        QPrinter unusable(QPrinter::HighResolution);
        // Aiming at a missing folder succeeds; the folder is looked at only when the document
        // opens.
        c.aim(unusable);
        QtTextPrinter unusableText(unusable);
        TRAWPrinter printer(spooler, &unusableText);
        printer.SpoolType = TSpoolType::stFile;
        EXPECT_THROW(printer.BeginDoc(), PrinterIoError);
        // The exception leaves BeginDoc before the state changes, so there is no job to end.
        EXPECT_EQ(printer.jobState(), TRAWPrinter::JobState::Closed);
    }
}

TEST_F(FileModeTest, AnAbandonedJobLeavesNoDocument)
{
    ASSERT_TRUE(selectPrinter(qtPrinter, "C:\\Dropped.pdf"));
    {
        TRAWPrinter destroyed(spooler, &text);
        destroyed.SpoolType = TSpoolType::stFile;
        ASSERT_TRUE(destroyed.BeginDoc());
        destroyed.WriteLn("half a statement");
    }
    // The destructor found the page still open and aborted, so the text was never drawn.
    EXPECT_FALSE(std::filesystem::exists(station.path("C:\\Dropped.pdf")));

    TRAWPrinter cancelled(spooler, &text);
    cancelled.SpoolType = TSpoolType::stFile;
    ASSERT_TRUE(cancelled.BeginDoc());
    cancelled.WriteLn("half a statement");
    // Called behind the back of TRAWPrinter, which still believes its page is open. The next
    // WriteLn is therefore passed on and dropped, and EndDoc closes normally without drawing.
    text.abort();  // the progress window's Cancel
    cancelled.WriteLn("the rest");
    EXPECT_TRUE(cancelled.EndDoc());
    EXPECT_FALSE(std::filesystem::exists(station.path("C:\\Dropped.pdf")));

    // The abort holds for its own job only; the same text printer accepts the next one.
    print("C:\\Dropped.pdf", [](TRAWPrinter& p) { p.WriteLn("the next job prints"); });
    EXPECT_EQ(pdfPageCount(station.readFile("C:\\Dropped.pdf")), 1);
}

TEST_F(FileModeTest, SettingTextsGoToTheResolverOrAsQueueNames)
{
    // The lower-case drive letter must lead to the same file as the upper-case one.
    ASSERT_TRUE(selectPrinter(qtPrinter, "c:\\reports\\Month.pdf"));
    EXPECT_EQ(qtPrinter.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(qtPrinter.outputFileName().toStdString(), station.path("C:\\reports\\Month.pdf").string());

    // A path that already is a POSIX path comes through the resolver unchanged.
    const std::string posix = (station.root() / "x.pdf").string();
    ASSERT_TRUE(selectPrinter(qtPrinter, posix));
    EXPECT_EQ(qtPrinter.outputFileName().toStdString(), posix);

    // A refused queue name must leave the PDF chosen above in place.
    for (const char* refused : {"NoSuchQueue", "Star TSP100"}) {
        EXPECT_FALSE(selectPrinter(qtPrinter, refused)) << refused;
        EXPECT_EQ(qtPrinter.outputFileName().toStdString(), posix) << refused;
    }
    // Empty text is accepted, yet it does not reset the printer: the earlier file stays chosen.
    EXPECT_TRUE(selectPrinter(qtPrinter, ""));
    EXPECT_EQ(qtPrinter.outputFileName().toStdString(), posix);
}

using FileModeOnCups = OnPrivateScheduler;

TEST_F(FileModeOnCups, TheJobReachesTheQueueAsQtsDocument)
{
    QPrinter qtPrinter(QPrinter::HighResolution);
    ASSERT_TRUE(selectPrinter(qtPrinter, "capture"));
    ASSERT_EQ(qtPrinter.printerName().toStdString(), "capture");
    QtTextPrinter text(qtPrinter);
    testing::CaptureSpooler spooler;
    TRAWPrinter printer(spooler, &text);
    printer.SpoolType = TSpoolType::stFile;
    ASSERT_TRUE(printer.BeginDoc());
    printer.WriteLn("Stock Take");
    ASSERT_TRUE(printer.EndDoc());

    const auto job = cupsd().takeCapturedJob(std::chrono::seconds(20));
    ASSERT_TRUE(job.has_value());
    // Qt hands CUPS a PDF even though the job was written as plain text.
    EXPECT_TRUE(job->starts_with("%PDF")) << job->substr(0, 40);
    EXPECT_EQ(spooler.openCount(), 0);
}

}  // namespace
}  // namespace qem::printer::graphics
