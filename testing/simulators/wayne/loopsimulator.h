#pragma once
// Wayne pumps of any family on one current loop, driven step by step by a test: the host's bytes
// go in, the bytes the loop carries back come out. Every byte the host sends comes back to it
// (the loop's echo); the addressed pump's reply follows the echo of a whole request, in the
// request's own layout. Requests to a pump the loop does not have, and bytes that make no
// frame, come back as their echo alone.

#include "testing/simulators/common/customerpump.h"
#include "testing/simulators/common/simulatedloop.h"
#include "testing/simulators/wayne/simulatedpump.h"

#include <chrono>
#include <map>
#include <memory>

namespace qem::testing::simulators::wayne {

// The driver pauses 10 ms or more after every byte it sends (the serving clock's threshold).
inline constexpr std::chrono::milliseconds ServeThreshold{10};

class LoopSimulator final : public common::SimulatedLoop, public common::CustomerPumps {
public:
    // Throws std::invalid_argument for a number the line cannot address or already taken.
    SimulatedPump& addPump(int number, Family family, int hoses = 1, PumpCounting counting = {});
    // Throws std::out_of_range for a pump that is not on this loop.
    SimulatedPump& pump(int number);

    Bytes exchange(linecodec::ByteView written) override;
    common::CustomerPump& customerPump(int number) override { return pump(number); }

private:
    void takeFrameByte(std::uint8_t byte, Bytes& back);

    std::map<int, std::unique_ptr<SimulatedPump>> pumps_;
    Bytes frame_;  // the request being received
};

}  // namespace qem::testing::simulators::wayne
