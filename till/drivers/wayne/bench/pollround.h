#pragma once
// A forecourt of 31 Wayne pumps on a fresh station: Dir pumps 1 to 8, iGem pumps 9 to 12 and M70
// pumps 13 to 16 on the first port (COM1), which the M70 pumps share with the Direct driver;
// Dir pumps 17 to 24 and iGem pumps 25 to 31 on the second port (COM2). Each port is a simulator
// on a pty. A round polls every pump once, as the host does (the sharing driver's port closed
// and the pump's own opened), and reports the host's CPU time apart from the simulators'.

#include "testing/simulators/common/pollrounds.h"
#include "testing/simulators/common/servedloop.h"
#include "testing/simulators/wayne/loopsimulator.h"
#include "testing/station/tempstation.h"
#include "till/drivers/wayne/driver/wayneregistry.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"

#include <string>
#include <vector>

namespace qem::till::drivers::wayne::bench {

using testing::simulators::common::RoundCost;

class PollRound {
public:
    static constexpr int PumpCount = 31;

    PollRound();

    // Lifts the nozzle of pumps 1 .. `count`, lets the till authorise them and starts each delivery.
    void startDeliveries(int count);
    // More fuel on every delivering pump, as between two real polls.
    void keepDelivering();
    RoundCost pollAll();

    // What the drivers wrote to Error.Log besides the M70 readings' values; a sound round writes none.
    std::vector<std::string> errors() const;

private:
    void poll(int pump);
    testing::simulators::wayne::LoopSimulator& simulatorOf(int pump);

    testing::station::TempStation station_;
    testing::simulators::wayne::LoopSimulator simulatorA_;
    testing::simulators::wayne::LoopSimulator simulatorB_;
    testing::simulators::common::ServedLoop loopA_{comm::tPort::COM1, simulatorA_,
                                                   testing::simulators::wayne::ServeThreshold};
    testing::simulators::common::ServedLoop loopB_{comm::tPort::COM2, simulatorB_,
                                                   testing::simulators::wayne::ServeThreshold};

    forecourt::pacing::ClockPacer pacerA_{loopA_};
    forecourt::pacing::ClockPacer pacerB_{loopB_};
    forecourt::driverkit::testing::RecordedDrivers drivers_;
    forecourt::driverkit::DriverContext contextA_{drivers_.contextOn(loopA_, pacerA_)};
    forecourt::driverkit::DriverContext contextB_{drivers_.contextOn(loopB_, pacerB_)};
    WayneFamily familyA_;  // the first port's drivers
    WayneFamily familyB_;  // the second port's
    int delivering_ = 0;
};

}  // namespace qem::till::drivers::wayne::bench
