#pragma once
// A simulated loop served in real time on a thread of its own while a till child runs: after each
// serve, `customer` moves the pumps on (lifts, fills up, hangs up, drives off).

#include "testing/pty/ptypair.h"
#include "testing/simulators/common/ptyloopserver.h"
#include "testing/simulators/common/simulatedloop.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace qem::till::app::fuelroad {

class LoopInRealTime {
public:
    // `serveWait`: how long each serve waits for the till's first byte.
    LoopInRealTime(qem::testing::pty::PtyPair& line, qem::testing::simulators::common::SimulatedLoop& loop,
                   std::chrono::milliseconds serveWait, std::function<void()> customer);
    ~LoopInRealTime();
    LoopInRealTime(const LoopInRealTime&) = delete;
    LoopInRealTime& operator=(const LoopInRealTime&) = delete;

private:
    void run();

    qem::testing::simulators::common::PtyLoopServer server_;
    std::chrono::milliseconds serveWait_;
    std::function<void()> customer_;
    std::atomic<bool> stop_{false};
    std::thread thread_;  // last: runs on the members above
};

}  // namespace qem::till::app::fuelroad
