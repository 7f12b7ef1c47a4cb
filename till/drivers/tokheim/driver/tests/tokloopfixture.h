#pragma once
// A Tokheim loop driver on a port that a pseudo-terminal stands in for, with simulated pumps on
// the other end. The driver's clock stands still and serves the loop whenever the driver pauses,
// so the pumps answer as they would during the wait and no test sleeps. The rig takes any
// posting: a recording one, or the till's own.

#include "testing/pty/ptyport.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/simulators/tokheim/loopsimulator.h"
#include "testing/station/tempstation.h"
#include "till/drivers/tokheim/driver/tokregistry.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace qem::till::drivers::tokheim {

using qem::testing::simulators::tokheim::Fault;
using qem::testing::simulators::tokheim::PumpSetup;
using qem::testing::simulators::tokheim::SimulatedPump;

inline text::Currency money(double value) { return text::Currency::fromDouble(value); }

struct TokheimRig {
    static constexpr int LoopPort = 1;  // COM2

    TokheimRig(Loop loop, forecourt::driverkit::SaleHandOver& sales);

    // The pump on the loop and in the till: each hose draws the grade of tank `hose`, priced
    // `price` at level 1; the pump's price is set too unless `priced` is false.
    SimulatedPump& addPump(const PumpSetup& setup, text::Currency price, bool priced = true);
    // The till's state after start-up: prices pending, the totaliser reset done.
    void settle(int pump);

    long errorsWith(const std::string& text) const;
    // The host's bytes on the wire since the last call.
    Bytes sentSince();

    qem::testing::pty::PtyPort device{comm::tPort::COM2};
    qem::testing::simulators::tokheim::LoopSimulator loop;
    qem::testing::simulators::common::ServingClock clock;
    forecourt::pacing::ClockPacer pacer{clock};

    forecourt::PumpStates pumps;
    forecourt::driverkit::ForecourtConfig config;
    core::settings::TillSettings settings;
    forecourt::driverkit::PollFlags polling;
    qem::till::forecourt::driverkit::testing::RecordingScreen screen;
    forecourt::driverkit::DriverLinks links;
    std::vector<std::string> errorLog;
    std::vector<forecourt::driverkit::ToteFix> panels;
    std::atomic<bool> firstPollCycle{false};
    forecourt::driverkit::DriverContext context;
    TokheimFamily family{context};

private:
    std::size_t wireSeen_ = 0;
};

class TokLoopTest : public qem::testing::station::StationTest {
protected:
    explicit TokLoopTest(Loop loop = Loop::A) : rig(loop, sales) {}

    void writeTillSettings(const std::string& text);

    qem::till::forecourt::driverkit::testing::RecordingSales sales;
    TokheimRig rig;
};

}  // namespace qem::till::drivers::tokheim
