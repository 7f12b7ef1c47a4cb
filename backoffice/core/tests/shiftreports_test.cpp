#include "backoffice/core/shiftreports.h"

#include "common/printer/tests/capturespooler.h"
#include "common/settings/mivobackini.h"
#include "testing/station/tempstation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::backoffice::core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ShiftReportPrint : public testing::station::StationTest {
protected:
    ShiftReportPrint() { session.BackOfficeRoot = "F:\\Office"; }

    // What the entry did with the report at `chosen`, under [Main] PrintShifts = `printShifts`.
    std::vector<std::string> open(std::string_view printShifts, ShiftReportUnits units,
                                  std::optional<std::filesystem::path> chosen)
    {
        if (!printShifts.empty())
            station.writeFile("MivoBack.Ini", "[Main]\r\nPrintShifts=" + std::string(printShifts) + "\r\n");
        std::vector<std::string> done;
        OpenShiftReport(session, units,
                        {[&](const std::string& folder) {
                             done.push_back("choose in " + folder);
                             return chosen;
                         },
                         [&](const std::filesystem::path& file) { done.push_back("open " + file.string()); },
                         [&](const std::filesystem::path& file) { done.push_back("print " + file.string()); }});
        return done;
    }

    BackOfficeSession session;
};

TEST_F(ShiftReportPrint, TheChosenReportOpensOnScreenOrPrintsAsTheSettingSays)
{
    EXPECT_THAT(open("", ShiftReportUnits::Forecourt, "12.sft"),
                ElementsAre("choose in F:\\Office\\MivoBack\\FC", "open 12.sft"));
    EXPECT_THAT(open("1", ShiftReportUnits::Shop, "3.sft"), ElementsAre("choose in F:\\Office\\MivoBack\\", "print 3.sft"));
    EXPECT_THAT(open("1", ShiftReportUnits::Shop, std::nullopt), ElementsAre("choose in F:\\Office\\MivoBack\\"));
    EXPECT_THAT(open("7", ShiftReportUnits::Shop, "3.sft"), ElementsAre("choose in F:\\Office\\MivoBack\\"));
}

TEST_F(ShiftReportPrint, EachLineGoesToTheReportPrinterAsOneJobTitledWithTheFile)
{
    const auto file = station.writeFile("C:\\QemPos\\Shifts\\12.Sft", "SHIFT 12\r\nTOTAL   100.00\r\n");
    printer::testing::CaptureSpooler spooler;
    spooler.addPrinter("Office");
    printer::TRAWPrinter raw(spooler);
    session.ReportPrinter = "Office";

    PrintShiftReportFile(file, session, raw);

    ASSERT_EQ(spooler.jobs().size(), 1U);
    EXPECT_EQ(spooler.jobs()[0].printer, "Office");
    EXPECT_EQ(spooler.jobs()[0].title, "12.Sft");
    EXPECT_EQ(spooler.jobs()[0].bytes, "SHIFT 12\n\rTOTAL   100.00\n\r");

    session.ReportPrinter = "Nowhere";
    EXPECT_THROW(PrintShiftReportFile(file, session, raw), std::runtime_error);
}

}  // namespace
}  // namespace qem::backoffice::core
