#pragma once
// The Gilbarco forecourt of the driver benchmark: 32 single-hose pumps of the new format, 1 to 16
// on loop A (COM1) and 17 to 32 on loop B (COM2). Idle and with eight delivering, 200 rounds
// each, at the driver's own rate, 8E1.

#include "testing/simulators/gilbarco/loopsimulator.h"
#include "till/drivers/gilbarco/driver/gilprot.h"
#include "till/forecourt/driverkit/bench/loopdriverpair.h"
#include "till/forecourt/driverkit/bench/looppollround.h"

namespace qem::till::drivers::gilbarco::bench {

namespace kit = forecourt::driverkit::bench;

class GilbarcoRound : public kit::MakerDefaults<testing::simulators::gilbarco::LoopSimulator>,
                      public kit::LoopDriverPair<GilbarcoShared, TfrmGilProt, TfrmGilProtB> {
public:
    static constexpr int PumpCount = 32;

    using LoopDriverPair::LoopDriverPair;

    static std::chrono::milliseconds serveThreshold(kit::LoopSide)
    {
        return testing::simulators::gilbarco::ServeThreshold;
    }
    static double wireSecondsPerByte();

    void setUp(forecourt::driverkit::testing::RecordedDrivers& drivers);
    void addPump(int pump, Simulator& loop, forecourt::driverkit::testing::RecordedDrivers& drivers);
};

kit::MakerRounds gilbarcoRounds();

}  // namespace qem::till::drivers::gilbarco::bench
