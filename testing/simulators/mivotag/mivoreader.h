#pragma once
// A Mivotag reader: each byte the till sends names a reader (the low byte of the pump's Tag),
// which answers nine bytes with the number of the tag presented there, or nothing when none is.
// Faults: a short reply (five bytes), silence; its replies have no check to spoil.

#include "testing/simulators/common/simulatedloop.h"
#include "testing/simulators/common/tagheads.h"

#include <chrono>
#include <cstdint>

namespace qem::testing::simulators::mivotag {

// The till waits 100 ms after its request (the serving clock's threshold).
inline constexpr std::chrono::milliseconds ServeThreshold{20};

class MivoReader final : public common::SimulatedLoop {
public:
    void present(int tag, std::int32_t number);
    void takeAway(int tag);
    // Throws std::invalid_argument for a bad check.
    void failNext(int tag, common::TagFault fault, int times = 1);

    linecodec::Bytes exchange(linecodec::ByteView written) override;

private:
    common::TagHeads heads_;
};

}  // namespace qem::testing::simulators::mivotag
