#pragma once
// Tokheim dispensers on one loop (A or B), driven step by step by a test: the host's bytes go in,
// the addressed pump's answers come out. A request is read whole once its bytes are in (its
// length follows from its command and the addressed pump's model); one whose complements do not
// match is not heard. Nothing is echoed. On loop A the second address of multi-hose pump p is
// pump p + 16's address, so the loop refuses the pair.

#include "testing/simulators/common/customerpump.h"
#include "testing/simulators/common/simulatedloop.h"
#include "testing/simulators/tokheim/simulatedpump.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>

namespace qem::testing::simulators::tokheim {

// The shortest pause each driver makes after the bytes it sends (the serving clock's threshold).
inline constexpr std::chrono::milliseconds LoopAServeThreshold{10};
inline constexpr std::chrono::milliseconds LoopBServeThreshold{37};

class LoopSimulator final : public common::SimulatedLoop, public common::CustomerPumps {
public:
    explicit LoopSimulator(Loop loop) : loop_(loop) {}

    Loop loop() const { return loop_; }
    std::chrono::milliseconds serveThreshold() const
    {
        return loop_ == Loop::A ? LoopAServeThreshold : LoopBServeThreshold;
    }

    // Throws std::invalid_argument when one of its addresses is another pump's.
    SimulatedPump& addPump(const PumpSetup& setup);
    // Throws std::out_of_range for a pump that is not on this loop.
    SimulatedPump& pump(int number);

    Bytes exchange(linecodec::ByteView written) override;
    common::CustomerPump& customerPump(int number) override { return pump(number); }

private:
    struct Listener {
        SimulatedPump* pump;
        bool second;
    };
    // Answers every whole request at the front of what came.
    void answerRequests(Bytes& back);

    Loop loop_;
    std::map<int, std::unique_ptr<SimulatedPump>> pumps_;
    std::map<std::uint8_t, Listener> listeners_;  // by address
    Bytes pending_;                               // host bytes not yet a whole request
};

}  // namespace qem::testing::simulators::tokheim
