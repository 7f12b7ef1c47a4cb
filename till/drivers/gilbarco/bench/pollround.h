#pragma once
// A forecourt of 32 Gilbarco pumps on a fresh station: pumps 1 to 16 on loop A (COM1), 17 to 32
// on loop B (COM2), each loop a simulator on a pty. A round polls every pump once, as the poll
// cycle does, and reports the host's CPU time apart from the simulators'.

#include "testing/simulators/common/pollrounds.h"
#include "testing/simulators/common/servedloop.h"
#include "testing/simulators/gilbarco/loopsimulator.h"
#include "testing/station/tempstation.h"
#include "till/drivers/gilbarco/driver/gilprot.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace qem::till::drivers::gilbarco::bench {

using testing::simulators::common::RoundCost;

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
    const std::vector<std::string>& errors() const { return drivers_.errorLog; }

private:
    testing::station::TempStation station_;
    testing::simulators::gilbarco::LoopSimulator simulatorA_;
    testing::simulators::gilbarco::LoopSimulator simulatorB_;
    testing::simulators::common::ServedLoop loopA_{comm::tPort::COM1, simulatorA_,
                                                   testing::simulators::gilbarco::ServeThreshold};
    testing::simulators::common::ServedLoop loopB_{comm::tPort::COM2, simulatorB_,
                                                   testing::simulators::gilbarco::ServeThreshold};

    forecourt::pacing::ClockPacer pacerA_{loopA_};
    forecourt::pacing::ClockPacer pacerB_{loopB_};
    forecourt::driverkit::testing::RecordedDrivers drivers_;
    forecourt::driverkit::DriverContext contextA_{drivers_.contextOn(loopA_, pacerA_)};
    forecourt::driverkit::DriverContext contextB_{drivers_.contextOn(loopB_, pacerB_)};
    GilbarcoShared shared_;
    TfrmGilProt driverA_;
    TfrmGilProtB driverB_;
    int delivering_ = 0;

    testing::simulators::gilbarco::LoopSimulator& loopOf(int pump)
    {
        return pump <= PumpCount / 2 ? simulatorA_ : simulatorB_;
    }
    forecourt::driverkit::PumpDriver& driverOf(int pump);
};

}  // namespace qem::till::drivers::gilbarco::bench
