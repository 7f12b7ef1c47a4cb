// A close over Tokheim pumps on a simulated loop A: the totals the pumps answer, single-hose and
// multi-hose, reach the electronic totaliser section; a pump that does not answer is shown as not
// read after every try of every pass.

#include "platform/db/table.h"
#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "tables/fieldnames.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/pty/ptyport.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/simulators/tokheim/loopsimulator.h"
#include "testing/station/tempstation.h"
#include "till/core/settings/attendfile.h"
#include "till/core/tillsettingsfile.h"
#include "till/drivers/tokheim/driver/tokregistry.h"
#include "till/forecourt/host/tests/hostfixture.h"
#include "till/shift/close/shiftclose.h"
#include "till/shift/close/tests/shiftstation.h"

#include <gtest/gtest.h>

namespace qem::till::shift::close {
namespace {

constexpr int TokLoopPort = 1;  // COM2

// The members build on one another in declaration order: the clock needs the port and the loop,
// the pacer needs the clock, and the host needs most of the rest. The host is declared last so
// that it is destroyed first, while everything it refers to still stands.
class TokheimClose : public qem::testing::station::StationTest {
protected:
    TokheimClose()
    {
        // The station's files must be there before PumpConf can be opened and edited below.
        testing::buildShiftStation(station.root());
        db::Table pumpConf("ConfigData", "PumpConf");
        pumpConf.open();
        // Record numbers serve as pump numbers here, so records 1 to 4 are edited in place. This
        // comes before the host loads its pump table.
        for (int pump = 1; pump <= 4; ++pump) {
            pumpConf.setRecNo(pump);
            pumpConf.edit();
            pumpConf.fieldByName(field::PumpConf::PumpType).setAsString("Tokheim A");
            pumpConf.post();
        }
        settings::QemPosIniFile file = core::tillSettingsFile();
        loadTillSettings(file, settings);
        drivers::tokheim::registerTokheimDrivers(registry);
        host = std::make_unique<forecourt::host::TfrmMainProt>(
            forecourt::host::HostEnvironment{settings, pumps, sales, screen, prompter, clock, pacer, links, {}, false},
            registry);
        host->LoadPumpTable();
        host->pumpDriverOf(drivers::tokheim::LoopACode)->Connect(TokLoopPort);
    }

    // A pump whose model the till learnt at its price download.
    qem::testing::simulators::tokheim::SimulatedPump& addPump(int number, int type)
    {
        // The pump is set up on both sides: the simulator gets one that answers on the loop, and
        // the till's own state gets the matching type by hand, since no price download runs in
        // this test.
        auto& pump = loop.addPump({.number = number, .type = type});
        pumps[number].PumpDispenserType = type;
        pumps[number].PumpRegion = '1';
        pumps[number].PumpCommaLit = '1';
        return pump;
    }

    // Runs a whole close against the fixture's host and returns the text of the report for shift
    // 1. The outcome is checked with EXPECT, as a gtest ASSERT cannot be used in a function that
    // returns a value, so the report is read even after a failed close.
    std::string closeAndReadReport()
    {
        log::ErrorLog errorLog(clock);
        log::SaleLog saleLog(clock);
        core::settings::AttendantFile attendants(settings, errorLog);
        NoCloseScreen closeScreen;
        ShiftCloseServices services{settings, host.get(), attendants, errorLog, saleLog, clock, prompter, {}, {}};
        EXPECT_EQ(testing::closeAtOnce(services, closeScreen), CloseOutcome::Closed);
        return station.readFile("C:\\QemPos\\Shifts\\1.Sft");
    }

    qem::testing::pty::PtyPort device{comm::tPort::COM2};
    qem::testing::simulators::tokheim::LoopSimulator loop{drivers::tokheim::Loop::A};
    // Serves the loop in every pause of the close and of the driver; no time passes for real.
    qem::testing::simulators::common::ServingClock clock{device, loop,
                                                         qem::testing::simulators::tokheim::LoopAServeThreshold};
    forecourt::pacing::ClockPacer pacer{clock};
    core::settings::TillSettings settings;
    forecourt::PumpStates pumps{};
    qem::till::forecourt::driverkit::testing::RecordingSales sales;
    qem::till::forecourt::driverkit::testing::RecordingScreen screen;
    qem::testing::prompts::ScriptedPrompter prompter;
    forecourt::driverkit::DriverLinks links;
    forecourt::driverkit::DriverRegistry registry;
    std::unique_ptr<forecourt::host::TfrmMainProt> host;
};

TEST_F(TokheimClose, TheTotalsThePumpsAnswerAreTheElectronicSectionsFiguresAndASilentPumpIsNotRead)
{
    addPump(1, 156).setTotals(1, 1234567.8, text::Currency::fromDouble(4321.00));
    // The second pump carries two sets of totals, under 1 and 3 with a gap between them, so its
    // figures can only all appear if the read does not stop at the first set.
    auto& mpd = addPump(2, 150);
    mpd.setTotals(1, 1500.0, text::Currency::fromDouble(18000.00));
    mpd.setTotals(3, 700.0, text::Currency::fromDouble(9000.00));
    // The 100 silent answers are far more than the 20 requests the close makes, so this pump never
    // recovers during the test.
    addPump(3, 156).failNext(drivers::tokheim::Command::Totals, qem::testing::simulators::tokheim::Fault::Silent, 100);
    addPump(4, 156);

    const std::string report = closeAndReadReport();

    // The figures are looked for as formatted text, with thousands separators, anywhere in the
    // report. A missing one prints the whole report with the failure.
    for (const char* figure : {"1,234,567.8", "4,321.00", "1,500.0", "18,000.00", "700.0", "9,000.00", "Not read"})
        EXPECT_NE(report.find(figure), std::string::npos) << figure << "\nin\n" << report;
    EXPECT_TRUE(pumps[1].PumpTotesRead);
    EXPECT_TRUE(pumps[2].PumpTotesRead);
    // The flags were cleared at the start of the passes, so a false one here means that no try
    // succeeded during this close.
    EXPECT_FALSE(pumps[3].PumpTotesRead);
    const auto& asked = loop.pump(3).commands();
    // The count is exact, so it also shows that the close asks for totals nowhere outside the
    // passes. A pump that answers is left alone from then on, and only a silent one uses up all
    // its tries.
    EXPECT_EQ(std::count(asked.begin(), asked.end(), drivers::tokheim::Command::Totals), 20)
        << "five tries in each of four passes";
}

}  // namespace
}  // namespace qem::till::shift::close
