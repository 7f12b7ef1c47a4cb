// The main window's own entries that show text in the report preview: a till's shift report
// picked in the file chooser, and the office's error log.

#include "backoffice/app/ui/backofficeprogram.h"
#include "backoffice/core/menu.h"
#include "backoffice/reports/textviews.h"
#include "platform/report/ui/reportpreview.h"
#include "testing/pdf/pdfreading.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tempstation.h"

#include <QApplication>
#include <QFileDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace qem::backoffice::app {
namespace {

// The program is built but never started: the constructor alone registers the openers these tests
// run.
class ProgramEntriesTest : public testing::station::StationTest {
protected:
    const core::MenuEntry& entryCaptioned(std::string_view caption)
    {
        // The place is not compared, so the first entry with this caption is taken.
        for (const core::MenuEntry& entry : core::MainWindowEntries())
            if (entry.caption == caption)
                return entry;
        throw std::out_of_range(std::string(caption));
    }

    // Runs the entry; each modal window it opens is handed to `onModal` in turn, which must close it.
    void run(std::string_view caption, const std::function<void(QWidget&)>& onModal)
    {
        // A zero timer fires on each pass of the event loop, including the nested loop of a modal
        // window. That is how the handler reaches windows that open while run() below is blocked,
        // first the chooser and then the preview.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                // Counts calls of the handler rather than windows; a window still open at the next
                // pass is counted again.
                ++modals;
                onModal(*modal);
            }
        });
        watch.start(0);
        program.openers().run(entryCaptioned(caption));
    }

    core::BackOfficeSession session;
    testing::prompts::ScriptedPrompter prompter;
    BackOfficeProgram program{session, {prompter, {}, {}}, "20090622"};
    int modals = 0;
};

TEST_F(ProgramEntriesTest, AShiftReportPickedInTheChooserShowsInThePreviewWhenPrintShiftsIsOff)
{
    // The form feed starts a new page, which is why the preview is expected to have 2 pages.
    station.writeFile("C:\\MivoBack\\FC\\12.Sft", "SHIFT REPORT 12\r\nCASH    R 10.00\r\n\fPAGE TWO\r\n");
    std::vector<std::string> shown;
    run("&Print FC Shift", [&](QWidget& modal) {
        if (auto* chooser = qobject_cast<QFileDialog*>(&modal)) {
            shown.push_back("chooser in " + chooser->directory().dirName().toStdString());
            chooser->selectFile(QString::fromStdString(station.path("C:\\MivoBack\\FC\\12.Sft").string()));
            // accept() is protected in QFileDialog, so it is called by name through the
            // meta-object.
            QMetaObject::invokeMethod(chooser, "accept");
        } else if (auto* preview = qobject_cast<report::ReportPreview*>(&modal)) {
            shown.push_back(preview->windowTitle().toStdString() + " in " +
                            std::to_string(preview->state().pageCount()) + " pages");
            preview->reject();
        }
    });
    // Also proves the order: the chooser opens in the FC folder, and the preview follows with the
    // file's name as its title.
    EXPECT_EQ(shown, (std::vector<std::string>{"chooser in FC", "12.Sft in 2 pages"}));
}

TEST_F(ProgramEntriesTest, WithPrintShiftsOnTheReportPrintsOnTheReportPrinterUnderTheFilesName)
{
    // Written after the program was built, so the entry has to read the setting when it runs.
    station.writeFile("MivoBack.Ini", "[Main]\r\nPrintShifts=1\r\n");
    station.writeFile("C:\\MivoBack\\FC\\12.Sft", "SHIFT REPORT 12\r\nCASH    R 10.00\r\n");
    const std::filesystem::path pdf = station.path("C:\\Printed\\Reports.pdf");
    // The folder is made beforehand so that the printed file has a place to go.
    std::filesystem::create_directories(pdf.parent_path());
    // The report printer is given as a file path, so the print can be read back as a PDF.
    session.ReportPrinter = pdf.string();
    session.ReportPrinterStyle = 2;
    run("&Print FC Shift", [&](QWidget& modal) {
        auto* chooser = qobject_cast<QFileDialog*>(&modal);
        // A preview opening here instead of the chooser, or after it, would fail this check.
        ASSERT_NE(chooser, nullptr);
        chooser->selectFile(QString::fromStdString(station.path("C:\\MivoBack\\FC\\12.Sft").string()));
        QMetaObject::invokeMethod(chooser, "accept");
    });
    EXPECT_EQ(testing::pdf::pdfInfo(pdf, "Title"), "12.Sft");
    EXPECT_NE(testing::pdf::pdfText(pdf).find("SHIFT REPORT 12"), std::string::npos);
}

TEST_F(ProgramEntriesTest, TheErrorLogShowsInThePreviewOrTellsThatThereIsNone)
{
    prompter.expectInformation(reports::kNoErrorLog);
    // The handler closes any window it gets, so a wrong result fails the test instead of blocking
    // it.
    run("View error.log", [](QWidget& modal) { ADD_FAILURE() << "no log, yet a window opened"; modal.close(); });
    EXPECT_EQ(modals, 0);

    station.writeFile("C:\\MivoBack\\Error.Log", "2026/12/18  09:00:00 AM  Problem with : Stock.db\r\n");
    std::string title;
    // The same program now finds the log, so the entry looks for the file at each run and does not
    // remember the first answer.
    run("View error.log", [&](QWidget& modal) {
        title = modal.windowTitle().toStdString();
        modal.close();
    });
    EXPECT_EQ(title, "Error.Log");
}

}  // namespace
}  // namespace qem::backoffice::app
