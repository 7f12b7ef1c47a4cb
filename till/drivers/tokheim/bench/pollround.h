#pragma once
// A forecourt of 32 Tokheim pumps on a fresh station: pumps 1 to 16 on loop A (COM1), single-hose
// and multi-hose pumps in turn, and 17 to 32 on loop B (COM2), each loop a simulator on a pty. A
// round polls every pump once, as the poll cycle does, and reports the host's CPU time apart from
// the simulators'.

#include "testing/simulators/common/pollrounds.h"
#include "testing/simulators/common/servedloop.h"
#include "testing/simulators/tokheim/loopsimulator.h"
#include "testing/station/tempstation.h"
#include "till/drivers/tokheim/driver/tokaprot.h"
#include "till/drivers/tokheim/driver/tokbprot.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

namespace qem::till::drivers::tokheim::bench {

// Its wire bytes count both ways, on both loops: the Tokheim loops do not echo the host's bytes.
using testing::simulators::common::RoundCost;

class PollRound {
public:
    static constexpr int PumpCount = 32;

    PollRound();

    // Lifts a nozzle at `count` pumps, half on each loop, lets the till authorise them and starts
    // each delivery.
    void startDeliveries(int count);
    // More fuel on every delivering pump, as between two real polls.
    void keepDelivering();
    RoundCost pollAll();

    // Errors the drivers wrote; a sound round writes none.
    const std::vector<std::string>& errors() const { return drivers_.errorLog; }

private:
    testing::station::TempStation station_;
    testing::simulators::tokheim::LoopSimulator simulatorA_{Loop::A};
    testing::simulators::tokheim::LoopSimulator simulatorB_{Loop::B};
    testing::simulators::common::ServedLoop loopA_{comm::tPort::COM1, simulatorA_,
                                                   testing::simulators::tokheim::LoopAServeThreshold};
    testing::simulators::common::ServedLoop loopB_{comm::tPort::COM2, simulatorB_,
                                                   testing::simulators::tokheim::LoopBServeThreshold};

    forecourt::pacing::ClockPacer pacerA_{loopA_};
    forecourt::pacing::ClockPacer pacerB_{loopB_};
    forecourt::driverkit::testing::RecordedDrivers drivers_;
    forecourt::driverkit::DriverContext contextA_{drivers_.contextOn(loopA_, pacerA_)};
    forecourt::driverkit::DriverContext contextB_{drivers_.contextOn(loopB_, pacerB_)};
    TokheimShared shared_;
    TFrmTokA driverA_;
    TfrmTokB driverB_;
    std::vector<int> delivering_;

    testing::simulators::tokheim::LoopSimulator& loopOf(int pump)
    {
        return pump <= PumpCount / 2 ? simulatorA_ : simulatorB_;
    }
    forecourt::driverkit::PumpDriver& driverOf(int pump);
    void poll(int pump);
};

}  // namespace qem::till::drivers::tokheim::bench
