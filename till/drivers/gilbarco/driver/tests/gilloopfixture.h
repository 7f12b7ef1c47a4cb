#pragma once
// A Gilbarco loop driver on COM2, which a pseudo-terminal stands in for, with simulated pumps on
// the other end. The driver's clock stands still and serves the loop whenever the driver pauses,
// so the pumps answer as they would during the wait and no test sleeps.

#include "testing/pty/ptyport.h"
#include "testing/simulators/gilbarco/loopsimulator.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/station/tempstation.h"
#include "till/drivers/gilbarco/driver/gilprot.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"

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
    testing::ServingClock clock{device, loop, testing::gilbarco::ServeThreshold};
    ClockPacer pacer{clock};

    PumpStates pumps;
    ForecourtConfig config;
    TillSettings settings;
    PollFlags polling;
    testing::RecordingSales sales;
    testing::RecordingScreen screen;
    DriverLinks links;
    std::vector<std::string> errorLog;
    DriverContext context{pumps,  config, settings, polling, sales, screen, links, clock, pacer,
                          [this](const std::string& line) { errorLog.push_back(line); },
                          {}};
    // What both loops share; a test sets the family's settings here.
    GilbarcoShared gilbarco;
};

inline Currency money(double value) { return Currency::fromDouble(value); }

}  // namespace qem::gilbarco
