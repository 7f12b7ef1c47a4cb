// What the demo station's till prints lands as files in the station's folder Printed: a payout
// slip, a till report and the shift report, each through the demo's queue on a scheduler of the
// test's own.

#include "common/printer/cupsspooler.h"
#include "common/printer/rawprinter.h"
#include "common/printer/tests/privatecupsd.h"
#include "domain/printing/printframe.h"
#include "testing/demo/demoprinters.h"
#include "till/core/receipt/receiptprinter.h"
#include "till/core/receipt/reprintmarks.h"
#include "till/devices/cashdraw.h"
#include "till/devices/drawerandcutter.h"
#include "till/reports/tests/reportstation.h"
#include "till/reports/tillreports.h"
#include "till/shift/cash/cashpayout.h"
#include "till/shift/close/reportprint.h"
#include "till/shift/close/tests/recordingclosescreen.h"
#include "till/shift/close/tests/rungupshift.h"
#include "till/shift/close/tests/rungupshifttill.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>

namespace qem::testing::demo {
namespace {

using namespace std::chrono_literals;
using printer::testing::PrivateCupsd;

// The longest wait for each single job to come through the scheduler, not for the whole test.
constexpr auto JobTimeout = 20s;

// Runs a private print scheduler beside the rung-up shift and connects the till's printing to it:
// the spooler talks to the scheduler, the slip printer to the spooler, and the cutter to the slip
// printer and the cash drawer.
class DemoPrintersTest : public till::shift::close::testing::RungUpShiftFixture {
protected:
    void SetUp() override
    {
        const auto cupsd = PrivateCupsd::findCupsd();
        // Skipping in SetUp also keeps the test body from running, so the pointers below are never
        // used while still null.
        if (!cupsd)
            GTEST_SKIP() << "cupsd is not installed (package cups-daemon): the demo's queue cannot run";
        // The folder is made first, since the scheduler is handed it as the place for its jobs.
        std::filesystem::create_directories(demoPrintedFolder(station.root()));
        scheduler = std::make_unique<PrivateCupsd>(*cupsd, demoPrintedFolder(station.root()));
        scheduler->addCaptureQueue(kDemoPrinter);
        spooler = std::make_unique<printer::CupsSpooler>(scheduler->server());
        slipPrinter = std::make_unique<printer::TRAWPrinter>(*spooler);
        cutter = std::make_unique<till::devices::DrawerAndCutter>(*slipPrinter, cashDraw);
    }

    // The names of the files in Printed.
    std::set<std::string> printedFiles() const
    {
        std::set<std::string> names;
        // A directory is listed in no particular order; the set sorts the names so that they can
        // be compared.
        for (const auto& entry : std::filesystem::directory_iterator(demoPrintedFolder(station.root())))
            names.insert(entry.path().filename().string());
        return names;
    }

    // Members are destroyed in reverse order, so the cutter, printer and spooler are gone before
    // the scheduler they lead to. Keep each one declared after what it is built on.
    std::unique_ptr<PrivateCupsd> scheduler;
    std::unique_ptr<printer::CupsSpooler> spooler;
    std::unique_ptr<printer::TRAWPrinter> slipPrinter;
    // The drawer's callback does nothing, so no message from it reaches the test.
    till::devices::TfrmCashDraw cashDraw{[](const std::string&) {}};
    std::unique_ptr<till::devices::DrawerAndCutter> cutter;
};

TEST_F(DemoPrintersTest, ASlipATillReportAndTheShiftReportLandAsFilesInTheStationsFolder)
{
    auto& t = till();
    // The sales come first, so that the reports and the close have a shift to work on.
    ringUpTheShift();

    till::shift::cash::CashOfficeServices office{t.prompter, t.clock, t.errorLog, *slipPrinter, *cutter, [](int) {}};
    till::shift::cash::CashPayout payout(office, {"1", "MANAGER"});
    ASSERT_TRUE(payout.BitBtn2Click("MILK", 0, "10.00"));
    // Each job is taken before the next is printed, so every text is checked against the right
    // report and the job numbers follow the order of printing.
    const auto slip = scheduler->takeCapturedJob(JobTimeout);
    ASSERT_TRUE(slip);
    // Only telltale lines are looked for, with their line ends in the order \n\r; the rest of the
    // slip may change without failing here.
    EXPECT_NE(slip->find("               CASH PAYMENT\n\r"), std::string::npos);
    EXPECT_NE(slip->find("Company : MILK\n\r"), std::string::npos);

    log::AppErrorLog appErrorLog{t.clock};
    till::core::receipt::ReprintMarks marks{appErrorLog};
    till::core::receipt::ReceiptPrinter receipts{*slipPrinter, *cutter, marks, t.prompter};
    till::reports::ReportRange range;
    till::reports::testing::ScriptedDialogs dialogs;
    till::reports::TillReports reports({*spooler, *cutter, receipts, t.prompter, t.clock, t.settings,
                                        [](const std::string&) {}, range},
                                       dialogs);
    reports.RunReport(3);  // "Print Pay Type"
    const auto report = scheduler->takeCapturedJob(JobTimeout);
    ASSERT_TRUE(report);
    EXPECT_NE(report->find("Number PayType       Amount         Drop\n\r"), std::string::npos);

    till::shift::close::testing::RecordingCloseScreen closeScreen;
    // The shift is closed before its report is printed, and the report is then asked for by the
    // number of the closed shift, 1.
    ASSERT_EQ(close(closeScreen), till::shift::close::CloseOutcome::Closed);
    // A printer of its own on the same spooler, so the report lands in the same queue and becomes
    // job 3.
    printer::TRAWPrinter shiftPrinter{*spooler};
    domain::printing::PrintFrame frame{shiftPrinter, *cutter};
    till::shift::close::PrintShiftReport(1, frame, t.prompter);
    const auto shiftReport = scheduler->takeCapturedJob(JobTimeout);
    ASSERT_TRUE(shiftReport);
    EXPECT_NE(shiftReport->find("SHIFT NUMBER # 1\n\r"), std::string::npos);

    // The whole set is compared, so an extra or missing job fails as well. The names are made of
    // the job number and the job's title; the pay type report goes out under the title Stock
    // Level.
    EXPECT_EQ(printedFiles(), (std::set<std::string>{"job-1 Cash Payment.txt", "job-2 Stock Level.txt",
                                                     "job-3 Shift 1.txt"}));
}

}  // namespace
}  // namespace qem::testing::demo
