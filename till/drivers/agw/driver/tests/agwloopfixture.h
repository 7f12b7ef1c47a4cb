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

namespace qem::till::drivers::agw {

class AgwLoopTest : public testing::station::StationTest {
protected:
    static constexpr int LoopPort = 1;  // COM2

    AgwLoopTest();

    // Pump `pump` with `hoses` hoses on the loop and in the till: hose h draws grade h from tank
    // h, each grade at `price` (the pump already holds it).
    testing::simulators::agw::SimulatedPump& addPump(int pump, int hoses,
                                                     text::Currency price = text::Currency::fromDouble(9.85));
    void writeTillSettings(const std::string& text);

    // Errors written so far that contain `text`.
    long errorsWith(const std::string& text) const;
    // The requests the pump got of one command, by hose.
    std::vector<int> hosesAsked(int pump, Command command);
    // What the host wrote since the last call, once the loop has taken it.
    Bytes newWire();

    testing::pty::PtyPort device{comm::tPort::COM2};
    testing::simulators::agw::LoopSimulator loop;
    testing::simulators::common::ServingClock clock{device, loop, testing::simulators::agw::ServeThreshold};
    forecourt::pacing::ClockPacer pacer{clock};

    forecourt::PumpStates pumps;
    forecourt::driverkit::ForecourtConfig config;
    core::settings::TillSettings settings;
    forecourt::driverkit::PollFlags polling;
    forecourt::driverkit::testing::RecordingSales sales;
    forecourt::driverkit::testing::RecordingScreen screen;
    forecourt::driverkit::DriverLinks links;
    std::vector<std::string> errorLog;
    std::vector<std::string> errorCodes;  // "<pump>:<code>" as the tiles showed them
    std::atomic<bool> firstCycle{false};
    forecourt::driverkit::DriverContext context{pumps,  config, settings, polling, sales, screen, links, clock, pacer,
                          [this](const std::string& line) { errorLog.push_back(line); },
                          {},     {},     &firstCycle};
    AgwShared shared{AgwSettings{}, {}};

private:
    std::size_t wireSeen_ = 0;
};

inline text::Currency money(double value) { return text::Currency::fromDouble(value); }

}  // namespace qem::till::drivers::agw
