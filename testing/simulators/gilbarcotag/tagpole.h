#pragma once
// A Gilbarco tag pole: each address byte the till sends asks one head of one reader, which answers
// with the tag presented there and its check byte, or nothing when none is. The pole does not
// echo. Faults: a short reply (the check byte missing), a bad check byte, silence.

#include "testing/simulators/common/simulatedloop.h"
#include "testing/simulators/common/tagheads.h"

#include <chrono>
#include <string_view>

namespace qem::testing::simulators::gilbarcotag {

// The till waits at least 110 ms after its address byte (the serving clock's threshold).
inline constexpr std::chrono::milliseconds ServeThreshold{20};

class TagPole final : public common::SimulatedLoop {
public:
    // `tag`: twelve hex digits, as the till hands the number on.
    void present(int head, int reader, std::string_view tag);
    void takeAway(int head, int reader);
    void failNext(int head, int reader, common::TagFault fault, int times = 1);

    linecodec::Bytes exchange(linecodec::ByteView written) override;

private:
    common::TagHeads heads_;
};

}  // namespace qem::testing::simulators::gilbarcotag
