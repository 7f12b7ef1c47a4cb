// A close over Gilbarco pumps on a simulated loop: the totals the pumps answer reach the
// electronic totaliser section; a pump that does not answer is shown as not read.

#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/pty/ptyport.h"
#include "testing/simulators/gilbarco/loopsimulator.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/station/tempstation.h"
#include "till/core/settings/attendfile.h"
#include "till/core/tillsettingsfile.h"
#include "till/drivers/gilbarco/driver/gilregistry.h"
#include "till/forecourt/host/tests/hostfixture.h"
#include "till/shift/close/shiftclose.h"
#include "till/shift/close/tests/shiftstation.h"

#include <gtest/gtest.h>

namespace qem::shift {
namespace {

constexpr int LoopPort = 1;  // COM2

class GilbarcoClose : public qem::testing::StationTest {
protected:
    GilbarcoClose()
    {
        testing::buildShiftStation(station.root());
        QemPosIniFile file = tillSettingsFile();
        loadTillSettings(file, settings);
        gilbarco::registerGilbarcoDrivers(registry);
        host = std::make_unique<TfrmMainProt>(
            HostEnvironment{settings, pumps, sales, screen, prompter, clock, pacer, links, {}, false}, registry);
        host->LoadPumpTable();
        host->pumpDriverOf(gilbarco::LoopACode)->Connect(LoopPort);
    }

    std::string closeAndReadReport()
    {
        ErrorLog errorLog(clock);
        SaleLog saleLog(clock);
        AttendantFile attendants(settings, errorLog);
        NoCloseScreen closeScreen;
        ShiftCloseServices services{settings, host.get(), attendants, errorLog, saleLog, clock, prompter, {}, {}};
        EXPECT_EQ(testing::closeAtOnce(services, closeScreen), CloseOutcome::Closed);
        return station.readFile("C:\\QemPos\\Shifts\\1.Sft");
    }

    qem::testing::PtyPort device{tPort::COM2};
    qem::testing::gilbarco::LoopSimulator loop;
    // Serves the loop in every pause of the close and of the driver; no time passes for real.
    qem::testing::ServingClock clock{device, loop, qem::testing::gilbarco::ServeThreshold};
    ClockPacer pacer{clock};
    TillSettings settings;
    PumpStates pumps{};
    qem::testing::RecordingSales sales;
    qem::testing::RecordingScreen screen;
    qem::testing::ScriptedPrompter prompter;
    DriverLinks links;
    DriverRegistry registry;
    std::unique_ptr<TfrmMainProt> host;
};

TEST_F(GilbarcoClose, TheTotalsAPumpAnswersAreTheActualFiguresOfTheElectronicSection)
{
    loop.addPump(1, true).setTotalisers(5021.0, Currency::fromDouble(112922.29));
    loop.addPump(2, true).setTotalisers(3000.0, Currency::fromDouble(66390.00));

    const std::string report = closeAndReadReport();

    for (const char* lines : {"1  1          5,020.0         112,899.80\r\n"
                              "              5,021.0         112,922.29\r\n",
                              "2  1          3,000.0          66,390.00\r\n"
                              "              3,000.0          66,390.00\r\n",
                              "3  1              0.0               0.00\r\n"
                              "             Not read\r\n",
                              "Standalone Liters  \r\n"
                              "Pump / Hose  : 1 / 1    1.0\r\n"})
        EXPECT_NE(report.find(lines), std::string::npos) << lines << "\nin\n" << report;
    EXPECT_TRUE(pumps[1].PumpTotesRead);
    EXPECT_FALSE(pumps[3].PumpTotesRead);
}

}  // namespace
}  // namespace qem::shift
