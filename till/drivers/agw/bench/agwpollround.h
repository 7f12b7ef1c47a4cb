#pragma once
// A forecourt of 32 AGW pumps on a fresh station: pumps 1 to 16 on loop 1 (COM1), 17 to 32 on
// loop 2 (COM2), each loop a simulator on a pty; odd pumps have one hose, even pumps four. A round
// polls every pump once, as the poll cycle does, and reports the host's CPU time apart from the
// simulators'.

#include "testing/simulators/agw/loopsimulator.h"
#include "testing/simulators/common/pollrounds.h"
#include "testing/simulators/common/servedloop.h"
#include "testing/station/tempstation.h"
#include "till/drivers/agw/driver/agwprot.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"

#include <string>
#include <vector>

namespace qem::till::drivers::agw::bench {

// Its wire bytes count both ways, on both loops.
using testing::simulators::common::RoundCost;

class PollRound {
public:
    static constexpr int PumpCount = 32;

    PollRound();

    // Lifts a nozzle of pumps 1 .. `count`, lets the till authorise them and starts each delivery.
    void startDeliveries(int count);
    // More fuel on every delivering pump, as between two real polls.
    void keepDelivering();
    RoundCost pollAll();

    // Errors the drivers wrote; a sound round writes none.
    const std::vector<std::string>& errors() const { return drivers_.errorLog; }

private:
    testing::station::TempStation station_;
    testing::simulators::agw::LoopSimulator simulatorOne_;
    testing::simulators::agw::LoopSimulator simulatorTwo_;
    testing::simulators::common::ServedLoop loopOne_{comm::tPort::COM1, simulatorOne_,
                                                     testing::simulators::agw::ServeThreshold};
    testing::simulators::common::ServedLoop loopTwo_{comm::tPort::COM2, simulatorTwo_,
                                                     testing::simulators::agw::ServeThreshold};

    forecourt::pacing::ClockPacer pacerOne_{loopOne_};
    forecourt::pacing::ClockPacer pacerTwo_{loopTwo_};
    forecourt::driverkit::testing::RecordedDrivers drivers_;
    forecourt::driverkit::DriverContext contextOne_{drivers_.contextOn(loopOne_, pacerOne_)};
    forecourt::driverkit::DriverContext contextTwo_{drivers_.contextOn(loopTwo_, pacerTwo_)};
    AgwShared shared_{AgwSettings{}, {}};
    TfrmAgwSpd driverOne_;
    TfrmAgwSpd17 driverTwo_;
    int delivering_ = 0;

    testing::simulators::agw::LoopSimulator& loopOf(int pump)
    {
        return pump <= PumpCount / 2 ? simulatorOne_ : simulatorTwo_;
    }
    forecourt::driverkit::PumpDriver& driverOf(int pump);
    testing::simulators::common::ServedLoop& servedOf(int pump) { return pump <= PumpCount / 2 ? loopOne_ : loopTwo_; }
    void poll(int pump);
};

}  // namespace qem::till::drivers::agw::bench
