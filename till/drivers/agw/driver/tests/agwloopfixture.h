#pragma once
// An AGW loop driver on COM2, which a pseudo-terminal stands in for, with simulated pumps on the
// other end. The driver's clock stands still and serves the loop whenever the driver pauses, so
// the pumps answer as they would during the wait and no test sleeps.

#include "testing/pty/ptyport.h"
#include "testing/simulators/agw/loopsimulator.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/station/tempstation.h"
#include "till/drivers/agw/driver/agwprot.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace qem::agw {

class AgwLoopTest : public testing::StationTest {
protected:
    static constexpr int LoopPort = 1;  // COM2

    AgwLoopTest();

    // Pump `pump` with `hoses` hoses on the loop and in the till: hose h draws grade h from tank
    // h, each grade at `price` (the pump already holds it).
    testing::agw::SimulatedPump& addPump(int pump, int hoses, Currency price = Currency::fromDouble(9.85));
    void writeTillSettings(const std::string& text);

    // Errors written so far that contain `text`.
    long errorsWith(const std::string& text) const;
    // The requests the pump got of one command, by hose.
    std::vector<int> hosesAsked(int pump, Command command);
    // What the host wrote since the last call, once the loop has taken it.
    Bytes newWire();

    testing::PtyPort device{tPort::COM2};
    testing::agw::LoopSimulator loop;
    testing::ServingClock clock{device, loop, testing::agw::ServeThreshold};
    ClockPacer pacer{clock};

    PumpStates pumps;
    ForecourtConfig config;
    TillSettings settings;
    PollFlags polling;
    testing::RecordingSales sales;
    testing::RecordingScreen screen;
    DriverLinks links;
    std::vector<std::string> errorLog;
    std::vector<std::string> errorCodes;  // "<pump>:<code>" as the tiles showed them
    std::atomic<bool> firstCycle{false};
    DriverContext context{pumps,  config, settings, polling, sales, screen, links, clock, pacer,
                          [this](const std::string& line) { errorLog.push_back(line); },
                          {},     {},     &firstCycle};
    AgwShared shared{AgwSettings{}, {}};

private:
    std::size_t wireSeen_ = 0;
};

inline Currency money(double value) { return Currency::fromDouble(value); }

}  // namespace qem::agw
