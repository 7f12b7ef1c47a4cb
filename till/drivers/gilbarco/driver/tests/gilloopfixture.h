#pragma once
// A Gilbarco loop driver on COM2, which a pseudo-terminal stands in for, with simulated pumps on
// the other end. The driver's clock stands still and serves the loop whenever the driver pauses,
// so the pumps answer as they would during the wait and no test sleeps.

#include "testing/pty/ptyport.h"
#include "testing/simulators/gilbarco/loopsimulator.h"
#include "testing/simulators/gilbarco/servingclock.h"
#include "testing/station/tempstation.h"
#include "till/drivers/gilbarco/driver/gilprot.h"
#include "till/forecourt/host/tests/hostfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace qem::gilbarco {

class GilLoopTest : public testing::StationTest {
protected:
    static constexpr int LoopPort = 1;  // COM2

    GilLoopTest();

    // Pump `pump` on the loop and in the till: hose 1 draws grade 1 from tank 1 at `price`.
    testing::gilbarco::SimulatedPump& addPump(int pump, Currency price, bool newFormat = true);
    void writeTillSettings(const std::string& text);

    // Errors written so far that contain `text`.
    long errorsWith(const std::string& text) const;
    // How often the driver paused for exactly `duration`.
    long pausesOf(std::chrono::milliseconds duration) const;

    testing::PtyPort device{tPort::COM2};
    testing::gilbarco::LoopSimulator loop;
    testing::gilbarco::ServingClock clock{device, loop};

    PumpStates pumps;
    ForecourtConfig config;
    TillSettings settings;
    PollFlags polling;
    DriverLocks locks;
    testing::RecordingSales sales;
    testing::RecordingScreen screen;
    std::vector<std::string> errorLog;
    DriverContext context{pumps, config, settings, polling, locks, sales, screen, clock,
                          [this](const std::string& line) { errorLog.push_back(line); }};
    GilbarcoLinks links;
};

inline Currency money(double value) { return Currency::fromDouble(value); }

}  // namespace qem::gilbarco
