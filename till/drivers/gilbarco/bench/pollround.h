#pragma once
// A forecourt of 32 Gilbarco pumps on a fresh station: pumps 1 to 16 on loop A (COM1), 17 to 32
// on loop B (COM2), each loop a simulator on a pty. A round polls every pump once, as the poll
// cycle does, and reports the host's CPU time apart from the simulators'.

#include "testing/station/tempstation.h"
#include "till/drivers/gilbarco/bench/servedloop.h"
#include "till/drivers/gilbarco/driver/gilprot.h"
#include "till/forecourt/host/tests/hostfixture.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace qem::gilbarco::bench {

struct RoundCost {
    std::chrono::nanoseconds hostCpu{0};
    std::size_t wireBytes = 0;
};

class PollRound {
public:
    static constexpr int PumpCount = 32;

    PollRound();

    // Lifts the nozzle of pumps 1 .. `count`, lets the till authorise them and starts each delivery.
    void startDeliveries(int count);
    // More fuel on every delivering pump, as between two real polls.
    void keepDelivering();
    RoundCost pollAll();

    // Errors the drivers wrote; a sound round writes none.
    const std::vector<std::string>& errors() const { return errorLog_; }

private:
    testing::TempStation station_;
    ServedLoop loopA_{tPort::COM1};
    ServedLoop loopB_{tPort::COM2};

    PumpStates pumps_;
    ForecourtConfig config_;
    TillSettings settings_;
    PollFlags polling_;
    DriverLocks locks_;
    testing::RecordingSales sales_;
    testing::RecordingScreen screen_;
    std::vector<std::string> errorLog_;
    DriverContext contextA_;
    DriverContext contextB_;
    TfrmGilProt driverA_;
    TfrmGilProtB driverB_;
    int delivering_ = 0;

    ServedLoop& loopOf(int pump) { return pump <= PumpCount / 2 ? loopA_ : loopB_; }
    PumpDriver& driverOf(int pump);
};

}  // namespace qem::gilbarco::bench
