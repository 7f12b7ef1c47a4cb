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

namespace qem::till::drivers::gilbarco {

class GilLoopTest : public testing::station::StationTest {
protected:
    static constexpr int LoopPort = 1;  // COM2

    GilLoopTest();

    // Pump `pump` on the loop and in the till: hose 1 draws grade 1 from tank 1 at `price`.
    testing::simulators::gilbarco::SimulatedPump& addPump(int pump, text::Currency price, bool newFormat = true);
    void writeTillSettings(const std::string& text);

    // Errors written so far that contain `text`.
    long errorsWith(const std::string& text) const;
    // How often the driver paused for exactly `duration`.
    long pausesOf(std::chrono::milliseconds duration) const;

    testing::pty::PtyPort device{comm::tPort::COM2};
    testing::simulators::gilbarco::LoopSimulator loop;
    testing::simulators::common::ServingClock clock{device, loop, testing::simulators::gilbarco::ServeThreshold};
    forecourt::pacing::ClockPacer pacer{clock};

    forecourt::PumpStates pumps;
    forecourt::driverkit::ForecourtConfig config;
    core::settings::TillSettings settings;
    forecourt::driverkit::PollFlags polling;
    forecourt::driverkit::testing::RecordingSales sales;
    forecourt::driverkit::testing::RecordingScreen screen;
    forecourt::driverkit::DriverLinks links;
    std::vector<std::string> errorLog;
    forecourt::driverkit::DriverContext context{pumps,  config, settings, polling, sales, screen, links, clock, pacer,
                          [this](const std::string& line) { errorLog.push_back(line); },
                          {}};
    // What both loops share; a test sets the family's settings here.
    GilbarcoShared gilbarco;
};

inline text::Currency money(double value) { return text::Currency::fromDouble(value); }

}  // namespace qem::till::drivers::gilbarco
