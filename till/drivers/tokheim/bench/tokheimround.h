#pragma once
// The Tokheim forecourt of the driver benchmark: 32 pumps, 1 to 16 on loop A (COM1), single-hose
// and multi-hose pumps in turn, and 17 to 32 on loop B (COM2) of the three models it drives. The
// loops do not echo the till's bytes, and what a poll sent last reaches the pumps before the
// next. Idle and with eight delivering (half on each loop), 100 rounds each, at 9600 baud 8N1.

#include "testing/simulators/tokheim/loopsimulator.h"
#include "till/drivers/tokheim/driver/tokaprot.h"
#include "till/drivers/tokheim/driver/tokbprot.h"
#include "till/forecourt/driverkit/bench/loopdriverpair.h"
#include "till/forecourt/driverkit/bench/looppollround.h"

namespace qem::till::drivers::tokheim::bench {

namespace kit = forecourt::driverkit::bench;

class TokheimRound : public kit::MakerDefaults<testing::simulators::tokheim::LoopSimulator>,
                     public kit::LoopDriverPair<TokheimShared, TFrmTokA, TfrmTokB> {
public:
    static constexpr int PumpCount = 32;
    static constexpr auto Echo = kit::LoopEcho::HostBytesNotEchoed;
    static constexpr bool PauseAfterEveryPoll = true;

    using LoopDriverPair::LoopDriverPair;

    static Simulator simulator(kit::LoopSide side) { return Simulator{side == kit::LoopSide::A ? Loop::A : Loop::B}; }
    static std::chrono::milliseconds serveThreshold(kit::LoopSide side);
    static double wireSecondsPerByte();
    // Loop A and loop B in turn.
    static int deliveringPump(int at);

    void setUp(forecourt::driverkit::testing::RecordedDrivers& drivers);
    void addPump(int pump, Simulator& loop, forecourt::driverkit::testing::RecordedDrivers& drivers);
};

kit::MakerRounds tokheimRounds();

}  // namespace qem::till::drivers::tokheim::bench
