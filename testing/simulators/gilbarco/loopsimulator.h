#pragma once
// Gilbarco pumps on one two-wire loop, driven step by step by a test: the host's bytes go in, the
// bytes the loop carries back come out. Every byte the host sends comes back to it (the loop's
// echo); the addressed pump's answer follows the echo of its command. A byte for an address no
// pump has comes back alone, and so does a data block's byte.

#include "testing/simulators/common/customerpump.h"
#include "testing/simulators/common/simulatedloop.h"
#include "testing/simulators/gilbarco/simulatedpump.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>

namespace qem::testing::simulators::gilbarco {

// The driver pauses 20 ms or more after every byte it sends (the serving clock's threshold).
inline constexpr std::chrono::milliseconds ServeThreshold{20};

class LoopSimulator final : public common::SimulatedLoop, public common::CustomerPumps {
public:
    // Adds a pump. A loop addresses its pumps by number modulo 16, so two pumps on it may not share
    // an address (pump 1 and pump 17); throws std::invalid_argument then.
    SimulatedPump& addPump(int number, bool newFormat = false);
    // Throws std::out_of_range for a pump that is not on this loop.
    SimulatedPump& pump(int number);

    // Takes the bytes the host wrote, in order, and returns what the host reads back.
    Bytes exchange(ByteView written) override;
    common::CustomerPump& customerPump(int number) override { return pump(number); }

private:
    void exchangeByte(std::uint8_t byte, Bytes& back);

    std::map<std::uint8_t, std::unique_ptr<SimulatedPump>> pumps_;  // by address nibble
    SimulatedPump* blockReceiver_ = nullptr;  // the pump that accepted the last data request
};

}  // namespace qem::testing::simulators::gilbarco
