// The runner lays a report out as printed now and hands the pages to the preview or the printer
// the command chose; a report that cannot be laid out shows nothing.

#include "backoffice/reports/companyheader.h"
#include "backoffice/reports/reportrunner.h"
#include "platform/clock/manualclock.h"
#include "platform/report/errors.h"
#include "platform/report/items.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "testing/reportfixtures/recordingdestination.h"
#include "testing/station/tempstation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qem::backoffice::reports {
namespace {

using ::testing::ElementsAre;

// Runs a real runner against a destination that records what it is handed, on a clock set to 16:45
// on 18 December 2026.
class ReportRunnerTest : public testing::station::StationTest {
protected:
    ReportRunnerTest() : clock(clock::makeLocalDateTime({2026, 12, 18, 16, 45, 0, 0})) {}

    // A job that prints nothing but the date, so the recorded text shows which time the runner
    // passed to the layout. The rows are empty because the title band's date needs none.
    ReportJob datedJob()
    {
        return {"Dated", [](const report::LayoutContext& context) {
                    report::Report report;
                    report.titleBand.height = 10;
                    report.titleBand.items.push_back(report::systemItem(report::ItemKind::Date, {0, 0, 100, 10}));
                    report::MemoryRows rows({}, {});
                    return report::layoutReport(report, rows, context);
                }};
    }

    // The runner keeps references to the clock and the destination, so both are declared before
    // it.
    clock::ManualClock clock;
    testing::reportfixtures::RecordingDestination destination;
    ReportRunner runner{destination, clock};
};

TEST_F(ReportRunnerTest, ScreenPreviewsAndPrinterPrintsOnTheNamedPrinterAsPrintedNow)
{
    runner.run(datedJob(), ReportOutput::Screen, "Preview Queue");
    runner.run(datedJob(), ReportOutput::Printer, "Office Laser");
    // One record for each call: a preview does not also print.
    ASSERT_EQ(destination.handed.size(), 2u);
    EXPECT_EQ(destination.handed[0].how, "preview");
    EXPECT_EQ(destination.handed[0].printer, "Preview Queue");
    EXPECT_THAT(destination.handed[0].texts, ElementsAre("2026/12/18"));
    EXPECT_EQ(destination.handed[1].how, "print");
    EXPECT_EQ(destination.handed[1].title, "Dated");
    EXPECT_EQ(destination.handed[1].printer, "Office Laser");
}

TEST_F(ReportRunnerTest, AReportThatCannotBeLaidOutShowsNothing)
{
    const ReportJob broken{"Broken", [](const report::LayoutContext&) -> std::vector<report::Page> {
                               throw report::ReportError("no such field");
                           }};
    // The exception passes through the runner unchanged, and since it comes out of the layout, the
    // destination is not reached.
    EXPECT_THROW(runner.run(broken, ReportOutput::Screen, "0"), report::ReportError);
    EXPECT_TRUE(destination.handed.empty());
}

TEST_F(ReportRunnerTest, TheCompanyHeaderReadsTheSitesCompanyRow)
{
    tables::CreateTillDataFolders();
    tables::CreateCompany();
    db::Table company("PermData", "Company");
    company.open();
    company.append();
    // Just the name and the VAT number are filled in; the fields left empty still take their place
    // in the band, as the empty texts expected below show.
    company.fieldByName(field::Company::Name).setAsString("Riverside Motors");
    company.fieldByName(field::Company::VatNo).setAsString("4990011223");
    company.post();
    company.close();

    const ReportJob headed{"Headed", [](const report::LayoutContext& context) {
                               // Held until the layout has returned, since the band's fields read
                               // the company through a pointer. The texts are compared after this
                               // source is gone.
                               const auto rows = companyRows();
                               report::Report report;
                               report.titleBand = companyHeaderBand(*rows, "Sales Report", 1000);
                               report::MemoryRows none({}, {});
                               return report::layoutReport(report, none, context);
                           }};
    runner.run(headed, ReportOutput::Screen, "0");
    ASSERT_EQ(destination.handed.size(), 1u);
    // The four empty texts after the name are the address lines and the one after "Tel Nu." is the
    // telephone; 16:45 is printed as 04:45:00 PM.
    EXPECT_THAT(destination.handed[0].texts,
                ElementsAre("Riverside Motors", "", "", "", "", "Tel Nu.", "", "Vat Reg Nu :", "4990011223",
                            "Sales Report", "2026/12/18", "04:45:00 PM"));
}

}  // namespace
}  // namespace qem::backoffice::reports
