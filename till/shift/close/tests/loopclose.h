#pragma once
// A close over one maker's pumps on a simulated loop behind COM2: a station with a shift to close
// and the maker's demo pumps, the protocol host with the maker's drivers, and the loop served in
// every pause of the close and of the drivers, so no time passes for real.

#include "platform/log/errorlog.h"
#include "platform/log/salelog.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/pty/ptyport.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/station/tempstation.h"
#include "till/core/settings/attendfile.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/host/tests/hostfixture.h"
#include "till/shift/close/shiftclose.h"
#include "till/shift/close/tests/shiftstation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

namespace qem::till::shift::close::testing {

template <class Loop>
class LoopClose : public qem::testing::station::StationTest {
protected:
    static constexpr int LoopPort = 1;  // COM2

    // `loopCode`: the protocol code whose driver's port the loop is.
    LoopClose(std::string_view maker, std::chrono::milliseconds serveThreshold,
              void (*registerDrivers)(forecourt::driverkit::DriverRegistry&), int loopCode)
        : clock{device, loop, serveThreshold}
    {
        buildShiftStation(station.root(), maker);
        settings::QemPosIniFile file = core::tillSettingsFile();
        loadTillSettings(file, settings);
        registerDrivers(registry);
        host = std::make_unique<forecourt::host::TfrmMainProt>(
            forecourt::host::HostEnvironment{settings, pumps, sales, screen, prompter, clock, pacer, links, {}, false},
            registry);
        host->LoadPumpTable();
        host->pumpDriverOf(loopCode)->Connect(LoopPort);
    }

    std::string closeAndReadReport()
    {
        log::ErrorLog errorLog(clock);
        log::SaleLog saleLog(clock);
        core::settings::AttendantFile attendants(settings, errorLog);
        NoCloseScreen closeScreen;
        ShiftCloseServices services{settings, host.get(), attendants, errorLog, saleLog, clock, prompter, {}, {}};
        EXPECT_EQ(closeAtOnce(services, closeScreen), CloseOutcome::Closed);
        return station.readFile("C:\\QemPos\\Shifts\\1.Sft");
    }

    qem::testing::pty::PtyPort device{comm::tPort::COM2};
    Loop loop;
    qem::testing::simulators::common::ServingClock clock;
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

}  // namespace qem::till::shift::close::testing
