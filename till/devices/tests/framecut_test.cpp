// The cut after a printed report or slip: the print frame hands it to the till's cutter, which
// sends the slot's printer model's cut code through the slip printer as a job of its own.

#include "common/printer/rawprinter.h"
#include "common/printer/tests/capturespooler.h"
#include "domain/printing/printframe.h"
#include "testing/station/tempstation.h"
#include "till/devices/cashdraw.h"
#include "till/devices/drawerandcutter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::till::devices {
namespace {

using namespace std::string_literals;

const std::string EpsonCut = "\x1B\x69\x00\x1E"s;

class FrameCutTest : public qem::testing::station::StationTest {
protected:
    // The jobs of printing two lines on the report printer with these [Printers] keys.
    std::vector<printer::testing::CapturedJob> jobsOfPrinting(const std::string& printers)
    {
        printer::testing::CaptureSpooler spooler;
        spooler.addPrinter("ReportQueue");
        printer::TRAWPrinter printer{spooler};
        printer::TRAWPrinter slip{spooler};
        DrawerAndCutter cutter{slip, cashDraw};
        station.writeFile("C:\\QemPos\\QemPos.Ini", "[Printers]\r\nReport=ReportQueue\r\n" + printers);
        EXPECT_TRUE(domain::printing::PrintFrame(printer, cutter)
                        .print(printJobFor(domain::printing::ReportPrinterSlot, "Stock Level"), {"  ", "A"}));
        return spooler.jobs();
    }

    TfrmCashDraw cashDraw{[](const std::string&) {}};
};

TEST_F(FrameCutTest, TheCutIsAJobOfItsOwnAfterTheLines)
{
    const auto jobs = jobsOfPrinting("PType2=Epson TM - U 200\r\nSPrn2=1\r\n");
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].bytes, "  \n\rA\n\r\n");
    EXPECT_EQ(jobs[1].printer, "ReportQueue");
    EXPECT_EQ(jobs[1].bytes, EpsonCut + "\n\r");
}

TEST_F(FrameCutTest, NoCutWithoutTheSlotsSwitchOrForAModelWithoutACutter)
{
    for (const char* printers : {"PType2=Epson TM - U 200\r\n", "PType2=Epson LX 300\r\nSPrn2=1\r\n",
                                 "PType3=Epson TM - U 200\r\nSPrn3=1\r\n"})
        EXPECT_EQ(jobsOfPrinting(printers).size(), 1u) << printers;
}

}  // namespace
}  // namespace qem::till::devices
