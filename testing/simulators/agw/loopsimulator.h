#pragma once
// AGW pumps on one loop, driven step by step by a test: the host's bytes go in, the bytes the
// loop carries back come out. The loop gathers the host's bytes into frames up to the end byte
// 0xB0; a frame that is not a request, or names a pump the loop lacks, gets no reply.

#include "testing/simulators/agw/simulatedpump.h"
#include "testing/simulators/common/customerpump.h"
#include "testing/simulators/common/simulatedloop.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>

namespace qem::testing::simulators::agw {

// The driver pauses 50 ms or more before it reads any reply (the serving clock's threshold);
// the frames it does not wait after get no reply.
inline constexpr std::chrono::milliseconds ServeThreshold{50};

class LoopSimulator final : public common::SimulatedLoop, public common::CustomerPumps {
public:
    // Adds a pump with `hoses` hoses. A loop addresses its pumps by number modulo 16, so two pumps
    // on it may not share a digit (pump 1 and pump 17); throws std::invalid_argument then.
    SimulatedPump& addPump(int number, int hoses);
    // Throws std::out_of_range for a pump that is not on this loop.
    SimulatedPump& pump(int number);

    Bytes exchange(ByteView written) override;
    common::CustomerPump& customerPump(int number) override { return pump(number); }

    // Frames the loop could not read as requests.
    int unreadFrames() const { return unreadFrames_; }

private:
    void exchangeFrame(Bytes& back);

    std::map<std::uint8_t, std::unique_ptr<SimulatedPump>> pumps_;  // by pump digit
    Bytes frame_;
    int unreadFrames_ = 0;
};

}  // namespace qem::testing::simulators::agw
