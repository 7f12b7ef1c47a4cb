#pragma once
// The Wayne drivers on COM2, which a pseudo-terminal stands in for, with simulated pumps on the
// other end. The drivers' clock stands still and serves the loop whenever they pause, so the
// pumps answer as they would during the wait and no test sleeps.

#include "platform/db/fieldname.h"
#include "testing/pty/ptyport.h"
#include "testing/simulators/common/servingclock.h"
#include "testing/simulators/wayne/loopsimulator.h"
#include "testing/station/tempstation.h"
#include "till/drivers/wayne/driver/wayneregistry.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qem::till::drivers::wayne {

using testing::simulators::wayne::Fault;
using testing::simulators::wayne::SimulatedPump;

class WayneLoopTest : public testing::station::StationTest, protected forecourt::driverkit::testing::RecordedDrivers {
protected:
    static constexpr int LoopPort = 1;  // COM2
    static constexpr int LoopInterface = 1;

    WayneLoopTest();

    // Pump `pump` of `code` on the loop and in the till, on interface 1; hose h draws grade h
    // from tank h at `price` + h - 1.
    SimulatedPump& addPump(int pump, int code, text::Currency price, int hoses = 1);
    void writeTillSettings(const std::string& text);

    // One poll as the host makes it: the drivers sharing the port closed, the pump's driver
    // connected on the pump's interface, then its poll.
    void poll(int pump);
    // A field of the pump's Totalise row.
    static double totaliseField(int pump, db::FieldName field);
    std::string tile(int pump) { return screen.statuses[pump]; }

    testing::pty::PtyPort device{comm::tPort::COM2};
    testing::simulators::wayne::LoopSimulator loop;
    testing::simulators::common::ServingClock clock{device, loop, testing::simulators::wayne::ServeThreshold};
    forecourt::pacing::ClockPacer pacer{clock};

    forecourt::driverkit::DriverContext context{contextOn(clock, pacer)};
    WayneFamily family{context};
};

inline text::Currency money(double value) { return text::Currency::fromDouble(value); }

}  // namespace qem::till::drivers::wayne
