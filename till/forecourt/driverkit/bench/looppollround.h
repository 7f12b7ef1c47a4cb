#pragma once
// A forecourt of one maker's pumps on two loops (COM1 and COM2), each a simulator on a pty served
// at the drivers' pauses, on a fresh station that authorises every call. Pumps 1 to 16 are on loop
// A, the rest on loop B. A round polls every pump once, as the poll cycle does, with more fuel on
// every delivering pump since the last one.
//
// The maker's description `Maker` derives from `MakerDefaults<its loop simulator>` and gives:
//   PumpCount, static serveThreshold(LoopSide) and wireSecondsPerByte();
//   Maker(DriverContext& loopA, DriverContext& loopB): its drivers (a LoopDriverPair, say);
//   setUp(RecordedDrivers&): the station's grades and settings; addPump(pump, Simulator&,
//   RecordedDrivers&); connect(); poll(pump, side): one poll as the host makes it.

#include "tables/files.h"
#include "testing/simulators/common/servedloop.h"
#include "testing/station/tempstation.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/driverkit/bench/benchround.h"
#include "till/forecourt/driverkit/bench/loopside.h"
#include "till/forecourt/driverkit/bench/makerrounds.h"
#include "till/forecourt/driverkit/bench/measureround.h"
#include "till/forecourt/driverkit/bench/timedhandoffs.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qem::till::forecourt::driverkit::bench {

// What a maker's description may leave as it is.
template <class LoopSimulator>
struct MakerDefaults {
    using Simulator = LoopSimulator;
    static Simulator simulator(LoopSide) { return {}; }
    static constexpr LoopEcho Echo = LoopEcho::HostBytesEchoed;
    // Whether the round pauses after each poll, so that what it sent last reaches the pumps.
    static constexpr bool PauseAfterEveryPoll = false;
    // Whether the first round writes to Error.Log as it settles (the prices sent).
    static constexpr bool FirstRoundWrites = false;
    // The pump that takes delivery `at` (from 0).
    static int deliveringPump(int at) { return at + 1; }
    // Whether an Error.Log line is a fault rather than a reading the driver logs.
    static bool isFault(const std::string&) { return true; }
};

template <class Maker>
class LoopPollRound final : public BenchRound {
public:
    using Simulator = typename Maker::Simulator;
    static constexpr int LoopAPumps = 16;

    // Pumps `Maker::deliveringPump(0 .. delivering - 1)` deliver.
    explicit LoopPollRound(int delivering)
    {
        tables::CreateConfigData();
        tables::CreateTotalisers();
        station_.writeFile(core::TillSettingsPath, "[Protocol]\nAutoAuth=1\n");
        maker_.setUp(drivers_);
        for (int pump = 1; pump <= Maker::PumpCount; ++pump)
            maker_.addPump(pump, simulatorOf(pump), drivers_);
        maker_.connect();
        // The first round writes each pump's file once; rounds after it are the steady state.
        run();
        if (Maker::FirstRoundWrites)
            drivers_.errorLog.clear();
        startDeliveries(delivering);
    }

    RoundCost run() override
    {
        for (const int pump : delivering_)
            simulatorOf(pump).pump(pump).deliver(0.5);
        return measureRound({{&loopA_, &loopB_}, Maker::Echo, Maker::wireSecondsPerByte()}, fileWrites_, [this] {
            for (int pump = 1; pump <= Maker::PumpCount; ++pump) {
                maker_.poll(pump, sideOf(pump)).result();
                if (Maker::PauseAfterEveryPoll)
                    pause(pump);
            }
        });
    }

    std::vector<std::string> errors() const override
    {
        std::vector<std::string> faults;
        std::ranges::copy_if(drivers_.errorLog, std::back_inserter(faults), &Maker::isFault);
        return faults;
    }

private:
    static LoopSide sideOf(int pump) { return pump <= LoopAPumps ? LoopSide::A : LoopSide::B; }
    Simulator& simulatorOf(int pump) { return sideOf(pump) == LoopSide::A ? simulatorA_ : simulatorB_; }

    // The frames that get no reply reach the pumps by the next pause, as on the line.
    void pause(int pump)
    {
        const LoopSide side = sideOf(pump);
        (side == LoopSide::A ? loopA_ : loopB_).sleepFor(Maker::serveThreshold(side));
    }

    void pollThenPause(int pump)
    {
        maker_.poll(pump, sideOf(pump)).result();
        pause(pump);
    }

    // Lifts a nozzle at each delivering pump, lets the till authorise it and starts the delivery,
    // which the next poll marks in the pump's file.
    void startDeliveries(int count)
    {
        for (int at = 0; at < count; ++at) {
            const int pump = Maker::deliveringPump(at);
            auto& simulated = simulatorOf(pump).pump(pump);
            simulated.liftNozzle();
            pollThenPause(pump);
            if (!simulated.authorised())
                throw std::runtime_error("pump " + std::to_string(pump) + " was not authorised");
            simulated.deliver(1.0);
            pollThenPause(pump);
            delivering_.push_back(pump);
        }
    }

    qem::testing::station::TempStation station_;
    Simulator simulatorA_ = Maker::simulator(LoopSide::A);
    Simulator simulatorB_ = Maker::simulator(LoopSide::B);
    qem::testing::simulators::common::ServedLoop loopA_{comm::tPort::COM1, simulatorA_,
                                                        Maker::serveThreshold(LoopSide::A)};
    qem::testing::simulators::common::ServedLoop loopB_{comm::tPort::COM2, simulatorB_,
                                                        Maker::serveThreshold(LoopSide::B)};
    HandOffTimer fileWrites_;
    TimedClockPacer pacerA_{loopA_, fileWrites_};
    TimedClockPacer pacerB_{loopB_, fileWrites_};
    testing::RecordedDrivers drivers_;
    DriverContext contextA_{drivers_.contextOn(loopA_, pacerA_)};
    DriverContext contextB_{drivers_.contextOn(loopB_, pacerB_)};
    Maker maker_{contextA_, contextB_};
    std::vector<int> delivering_;
};

// A maker's rounds on this forecourt, idle and with eight delivering.
template <class Maker>
MakerRounds loopPollRounds(std::string maker, int rounds)
{
    return {.maker = std::move(maker),
            .forecourt = [](int delivering) { return std::make_unique<LoopPollRound<Maker>>(delivering); },
            .delivering = {0, 8},
            .rounds = rounds};
}

}  // namespace qem::till::forecourt::driverkit::bench
