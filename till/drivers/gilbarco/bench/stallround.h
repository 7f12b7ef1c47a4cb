#pragma once
// The till's forecourt as it runs: the protocol host with its poll thread and the Gilbarco family
// over 32 pumps on two simulated loops, served in real time from a thread of their own, the
// polls' waits ended by the main thread's timers. It measures how long each stretch of forecourt
// work holds the main thread, while the pumps take their prices, then presets, then prices again.

#include "testing/pty/ptyport.h"
#include "testing/simulators/gilbarco/loopsimulator.h"
#include "testing/station/tempstation.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"
#include "till/forecourt/host/mainprot.h"
#include "till/forecourt/pacing/timerpacer.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace qem::till::drivers::gilbarco::bench {

struct StallFigures {
    std::size_t slices = 0;  // stretches of forecourt work on the main thread
    std::chrono::nanoseconds longest{0};
    std::chrono::nanoseconds percentile99{0};
    std::chrono::nanoseconds heartbeatLateMost{0};  // the most a 5 ms timer of the screen came late
    std::chrono::milliseconds wall{0};
};

class StallRound {
public:
    static constexpr int PumpCount = 32;

    StallRound();
    ~StallRound();

    // Runs the rounds on the main thread's event loop; throws when a round does not end in time.
    StallFigures run();

    // Errors the host and the drivers wrote; a sound run writes none.
    const std::vector<std::string>& errors() const { return errorLog_; }

private:
    void layOutStation();
    void serveLoops();
    // Serves the main thread's event loop until `done` holds.
    void serveUntil(const std::function<bool()>& done, const char* round);

    testing::station::TempStation station_;
    testing::pty::PtyPort portA_{comm::tPort::COM1};
    testing::pty::PtyPort portB_{comm::tPort::COM2};
    testing::simulators::gilbarco::LoopSimulator loopA_;
    testing::simulators::gilbarco::LoopSimulator loopB_;
    std::atomic<bool> stopServing_{false};
    std::thread server_;

    core::settings::TillSettings settings_;
    forecourt::PumpStates pumps_;
    forecourt::driverkit::testing::RecordingSales sales_;
    forecourt::driverkit::testing::RecordingScreen screen_;
    forecourt::driverkit::DriverLinks links_;
    std::vector<std::string> errorLog_;
    std::vector<std::chrono::nanoseconds> slices_;
    forecourt::pacing::TimerPacer pacer_;
    std::unique_ptr<forecourt::host::TfrmMainProt> host_;
};

}  // namespace qem::till::drivers::gilbarco::bench
