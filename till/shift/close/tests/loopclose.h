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

namespace qem::shift::testing {

template <class Loop>
class LoopClose : public qem::testing::StationTest {
protected:
    static constexpr int LoopPort = 1;  // COM2

    // `loopCode`: the protocol code whose driver's port the loop is.
    LoopClose(std::string_view maker, std::chrono::milliseconds serveThreshold,
              void (*registerDrivers)(DriverRegistry&), int loopCode)
        : clock{device, loop, serveThreshold}
    {
        buildShiftStation(station.root(), maker);
        QemPosIniFile file = tillSettingsFile();
        loadTillSettings(file, settings);
        registerDrivers(registry);
        host = std::make_unique<TfrmMainProt>(
            HostEnvironment{settings, pumps, sales, screen, prompter, clock, pacer, links, {}, false}, registry);
        host->LoadPumpTable();
        host->pumpDriverOf(loopCode)->Connect(LoopPort);
    }

    std::string closeAndReadReport()
    {
        ErrorLog errorLog(clock);
        SaleLog saleLog(clock);
        AttendantFile attendants(settings, errorLog);
        NoCloseScreen closeScreen;
        ShiftCloseServices services{settings, host.get(), attendants, errorLog, saleLog, clock, prompter, {}, {}};
        EXPECT_EQ(closeAtOnce(services, closeScreen), CloseOutcome::Closed);
        return station.readFile("C:\\QemPos\\Shifts\\1.Sft");
    }

    qem::testing::PtyPort device{tPort::COM2};
    Loop loop;
    qem::testing::ServingClock clock;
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

}  // namespace qem::shift::testing
