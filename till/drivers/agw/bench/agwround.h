#pragma once
// The AGW forecourt of the driver benchmark: 32 pumps, 1 to 16 on the SPD loop (COM1) and 17 to
// 32 on the second (COM2); odd pumps have one hose, even pumps four. The loops do not echo the
// till's bytes. Idle and with eight delivering, 100 rounds each, at 4800 baud 8E1.

#include "testing/simulators/agw/loopsimulator.h"
#include "till/drivers/agw/driver/agwprot.h"
#include "till/forecourt/driverkit/bench/loopdriverpair.h"
#include "till/forecourt/driverkit/bench/looppollround.h"

namespace qem::till::drivers::agw::bench {

namespace kit = forecourt::driverkit::bench;

class AgwRound : public kit::MakerDefaults<testing::simulators::agw::LoopSimulator>,
                 public kit::LoopDriverPair<AgwShared, TfrmAgwSpd, TfrmAgwSpd17> {
public:
    static constexpr int PumpCount = 32;
    static constexpr auto Echo = kit::LoopEcho::HostBytesNotEchoed;

    using LoopDriverPair::LoopDriverPair;

    static std::chrono::milliseconds serveThreshold(kit::LoopSide) { return testing::simulators::agw::ServeThreshold; }
    static double wireSecondsPerByte();

    void setUp(forecourt::driverkit::testing::RecordedDrivers& drivers);
    void addPump(int pump, Simulator& loop, forecourt::driverkit::testing::RecordedDrivers& drivers);
};

kit::MakerRounds agwRounds();

}  // namespace qem::till::drivers::agw::bench
