#pragma once
// The Wayne forecourt of the driver benchmark: 31 pumps, Dir pumps 1 to 8, iGem pumps 9 to 12 and
// M70 pumps 13 to 16 on the first port (COM1), which the M70 pumps share with the Direct driver;
// Dir pumps 17 to 24 and iGem pumps 25 to 31 on the second port (COM2). Each pump is polled as the
// host does it (the sharing driver's port closed and the pump's own opened). Idle and with eight
// delivering, 100 rounds each, at 9600 baud 8O1.

#include "testing/simulators/wayne/loopsimulator.h"
#include "till/drivers/wayne/driver/wayneregistry.h"
#include "till/forecourt/driverkit/bench/looppollround.h"

#include <string>

namespace qem::till::drivers::wayne::bench {

namespace kit = forecourt::driverkit::bench;

class WayneRound : public kit::MakerDefaults<testing::simulators::wayne::LoopSimulator> {
public:
    static constexpr int PumpCount = 31;
    // The first round sends the prices.
    static constexpr bool FirstRoundWrites = true;

    WayneRound(forecourt::driverkit::DriverContext& loopA, forecourt::driverkit::DriverContext& loopB)
        : pumps_(loopA.pumps), familyA_(loopA), familyB_(loopB)
    {
    }

    static std::chrono::milliseconds serveThreshold(kit::LoopSide)
    {
        return testing::simulators::wayne::ServeThreshold;
    }
    static double wireSecondsPerByte();
    // The M70 readings' values go to Error.Log too; they are no fault.
    static bool isFault(const std::string& line) { return !line.starts_with("Liters - "); }

    void setUp(forecourt::driverkit::testing::RecordedDrivers& drivers);
    void addPump(int pump, Simulator& loop, forecourt::driverkit::testing::RecordedDrivers& drivers);
    // The host's poll opens each pump's port.
    void connect() {}
    forecourt::pacing::Task<> poll(int pump, kit::LoopSide side);

private:
    forecourt::PumpStates& pumps_;
    WayneFamily familyA_;  // the first port's drivers
    WayneFamily familyB_;  // the second port's
};

kit::MakerRounds wayneRounds();

}  // namespace qem::till::drivers::wayne::bench
