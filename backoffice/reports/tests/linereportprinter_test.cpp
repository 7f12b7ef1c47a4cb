// The line-printer job byte for byte through a capture spooler, on a drive C: of the test's own
// (for the Error.Log and the stored shift report) without any tables.

#include "backoffice/reports/linereportprinter.h"
#include "backoffice/reports/shiftreportprint.h"

#include "backoffice/core/upkeep.h"
#include "common/printer/tests/capturespooler.h"
#include "common/printer/tests/recordingtextprinter.h"
#include "platform/clock/manualclock.h"
#include "platform/paths/paths.h"
#include "platform/text/padding.h"
#include "platform/text/regionalsettings.h"
#include "testing/prompts/scriptedprompter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace qem::backoffice::reports {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using CaptureStep = printer::testing::CaptureSpooler::Step;

// Gives each test a drive C: of its own with the MivoBack folder, a spooler that knows one
// printer, Office, and a driver that records what it is sent. A real TRAWPrinter sits between
// these and the code under test, so its spool type carries over from one job to the next within a
// test.
class LineReportPrint : public ::testing::Test {
protected:
    LineReportPrint()
    {
        std::filesystem::create_directories(driveC / "MivoBack");
        paths::setDrive('C', driveC);
        spooler.addPrinter("Office");
        session.ReportPrinter = "Office";
    }

    ~LineReportPrint() override
    {
        paths::resetDrives();
        std::filesystem::remove_all(driveC);
    }

    // Splits the log at the line feed only, so each line keeps the carriage return before it; that
    // is why the tests expect a trailing \r. A log that was never written gives an empty list.
    std::vector<std::string> errorLogLines() const
    {
        std::ifstream in(driveC / "MivoBack" / "Error.Log", std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path driveC =
        std::filesystem::path(::testing::TempDir()) / ("lineprint-" + std::to_string(::getpid()));
    // Fixed settings, so the dates and times in the expected texts do not depend on the machine.
    const text::ScopedRegionalSettings regional{text::RegionalSettings{}};
    clock::ManualClock clock{clock::makeLocalDateTime({2026, 12, 18, 13, 50, 4, 0})};
    printer::testing::CaptureSpooler spooler;
    printer::testing::RecordingTextPrinter driver;
    // The printer is built on the spooler and the driver, and job on this printer, so the order of
    // these members matters: each is built after what it uses and destroyed before it.
    printer::TRAWPrinter raw{spooler, &driver};
    testing::prompts::ScriptedPrompter prompter;
    LineReportPrinter job{raw, prompter, core::backOfficeErrorLog(clock, "C:")};
    core::BackOfficeSession session;
};

TEST_F(LineReportPrint, AStoredShiftReportIsOneJobOfItsBytesUnderTheFilesName)
{
    const auto file = driveC / "MivoBack" / "FC" / "12.Sft";
    std::filesystem::create_directories(file.parent_path());
    // \xC9 followed by a blank is not valid UTF-8, so a conversion on the way would show in the
    // bytes compared below. The empty third line checks that blank lines are kept.
    std::ofstream(file, std::ios::binary) << "SHIFT 12\r\nCAF\xC9   100.00\r\n\r\nEND\r\n";

    EXPECT_TRUE(PrintShiftReportFile(file, session, job));

    ASSERT_THAT(spooler.jobs(), SizeIs(1));
    EXPECT_EQ(spooler.jobs()[0].printer, "Office");
    EXPECT_EQ(spooler.jobs()[0].title, "12.Sft");
    EXPECT_EQ(spooler.jobs()[0].dataType, "RAW");
    // Each stored line end of \r\n becomes the job's own \n\r, and the one after END adds no empty
    // line.
    EXPECT_EQ(spooler.jobs()[0].bytes, "SHIFT 12\n\rCAF\xC9   100.00\n\r\n\rEND\n\r");
    EXPECT_TRUE(spooler.jobs()[0].documentEnded);
    EXPECT_THROW(PrintShiftReportFile(driveC / "missing.sft", session, job), std::runtime_error);
}

TEST_F(LineReportPrint, AReportBuiltOnTheConventionsPrintsOneLineEachInTheStationsCharacterSet)
{
    // The last line has five blanks between 12 and Café: PadRight fills 12 to 3 and adds one, then
    // PadLeft adds one and fills the 4 characters of Café to 6. A width counted in UTF-8 bytes
    // would take é as two and give one blank less.
    const LineReport report{"Stock Less Then Minimum",
                            {"Stock Less Then Minimum", " ", dateLine(clock.now()), ruleLine(12),
                             text::PadRight("12", 3) + text::PadLeft("Café", 6)}};
    session.StatementPrinter = "Office";

    EXPECT_TRUE(job.print(statementPrinter(session), report));

    ASSERT_THAT(spooler.jobs(), SizeIs(1));
    EXPECT_EQ(spooler.jobs()[0].title, "Stock Less Then Minimum");
    EXPECT_EQ(spooler.jobs()[0].bytes,
              "Stock Less Then Minimum\n\r \n\r"
              "Date : 2026/12/18           Time : 01:50:04 PM\n\r"
              "------------\n\r"
              "12     Caf\xE9\n\r");
}

TEST_F(LineReportPrint, StyleTwoGoesThroughTheDriverAndAnUnknownStyleKeepsTheLastOne)
{
    const LineReport report{"Plu Listing - Cost", {"A", "B"}};
    // The steps share one printer and depend on their order; the driver's text and the number of
    // raw jobs add up from step to step. Styles 7 and 0 name no spool type, so each repeats the
    // route of the step before it.
    const struct {
        int style;
        const char* driverText;
        std::size_t rawJobs;
    } steps[] = {
        {2, "<open>A\r\nB\r\n<close>", 0},
        {7, "<open>A\r\nB\r\n<close><open>A\r\nB\r\n<close>", 0},  // still through the driver
        {1, "<open>A\r\nB\r\n<close><open>A\r\nB\r\n<close>", 1},
        {0, "<open>A\r\nB\r\n<close><open>A\r\nB\r\n<close>", 2},  // still a raw job
    };
    for (const auto& step : steps) {
        session.ReportPrinterStyle = step.style;
        EXPECT_TRUE(job.print(reportPrinter(session), report)) << step.style;
        EXPECT_EQ(driver.log, step.driverText) << step.style;
        EXPECT_THAT(spooler.jobs(), SizeIs(step.rawJobs)) << step.style;
    }
}

TEST_F(LineReportPrint, TheDriverDrawsProgramTextsAndStoredBytesAsUtf8)
{
    const auto file = driveC / "MivoBack" / "3.sft";
    std::ofstream(file, std::ios::binary) << "CAF\xC9\r\n";
    session.ReportPrinterStyle = kDriverStyle;

    EXPECT_TRUE(job.print(reportPrinter(session), LineReport{"Labels", {"Caf\u00e9"}}));
    EXPECT_TRUE(PrintShiftReportFile(file, session, job));

    // Both texts reach the driver as UTF-8: the program text as it is, the stored byte C9
    // converted to É.
    EXPECT_EQ(driver.log, "<open>Caf\u00e9\r\n<close><open>CAF\u00c9\r\n<close>");
}

TEST_F(LineReportPrint, AReportEndedBeforeItsFirstLinePrintsNothing)
{
    EXPECT_TRUE(job.print(reportPrinter(session), LineReport{"Stock Less Then Minimum", {}}));
    EXPECT_EQ(spooler.openCount(), 0);
    EXPECT_THAT(errorLogLines(), IsEmpty());
}

TEST_F(LineReportPrint, ARefusedJobIsToldOnceAndLoggedOnceAndPrintsNoMoreLines)
{
    const LineReport report{"Debtor Recon", {"A", "B", "C"}};
    const std::string told = "The report printer \"Nowhere\" could not print \"Debtor Recon\".";
    session.ReportPrinter = "Nowhere";
    prompter.expectError(told);
    EXPECT_FALSE(job.print(reportPrinter(session), report));
    prompter.verify();
    EXPECT_EQ(spooler.openCount(), 0);
    EXPECT_THAT(errorLogLines(), ElementsAre(EndsWith("  " + told + "\r")));

    // Lines after the one the spooler refused are dropped, and the job does not stay open.
    session.ReportPrinter = "Office";
    spooler.failAt(CaptureStep::Write);
    prompter.expectError("The report printer \"Office\" could not print \"Debtor Recon\".");
    EXPECT_FALSE(job.print(reportPrinter(session), report));
    prompter.verify();
    ASSERT_THAT(spooler.jobs(), SizeIs(1));
    // The job was opened, so the spooler lists it, but the refused first line left no bytes and
    // neither B nor C followed it.
    EXPECT_EQ(spooler.jobs()[0].bytes, "");
    EXPECT_EQ(raw.jobState(), printer::TRAWPrinter::JobState::Closed);
    EXPECT_THAT(errorLogLines(), SizeIs(2));
}

TEST_F(LineReportPrint, ADriverThatFailsIsToldOnceWithItsReasonInTheLog)
{
    session.StatementPrinter = "Statements";
    session.StatementPrinterStyle = kDriverStyle;
    driver.refuseOpen = true;
    const std::string told = "The statement printer \"Statements\" could not print \"Statement Run\".";
    prompter.expectError(told);

    EXPECT_FALSE(job.print(statementPrinter(session), LineReport{"Statement Run", {"A"}}));

    // The driver's reason, "no printer", follows the message in the log but is absent from what
    // the user is told.
    EXPECT_THAT(errorLogLines(), ElementsAre(EndsWith("  " + told + " no printer\r")));
    EXPECT_EQ(raw.jobState(), printer::TRAWPrinter::JobState::Closed);
}

}  // namespace
}  // namespace qem::backoffice::reports
