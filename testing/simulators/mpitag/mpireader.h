#pragma once
// An MPI tag reader: it echoes each request the till sends; a sound one ("U", address,
// complement) asks the head the address names, which then sends the tag presented there (six
// zero bytes when none is) and a seventh byte. Faults: a short reply (four tag bytes), a bad check
// (the echo's complement byte spoilt), silence (no echo, no reply).

#include "testing/simulators/common/simulatedloop.h"
#include "testing/simulators/common/tagheads.h"

#include <chrono>
#include <string_view>

namespace qem::testing::simulators::mpitag {

// The till waits 500 ms after its request (the serving clock's threshold).
inline constexpr std::chrono::milliseconds ServeThreshold{20};

class MpiReader final : public common::SimulatedLoop {
public:
    // `tag`: twelve hex digits, as the till hands the number on; `head` 1 to 4.
    void present(int reader, int head, std::string_view tag);
    void takeAway(int reader, int head);
    void failNext(int reader, int head, common::TagFault fault, int times = 1);

    linecodec::Bytes exchange(linecodec::ByteView written) override;

private:
    void answer(linecodec::Bytes& back);

    common::TagHeads heads_;
    linecodec::Bytes request_;  // the request so far
};

}  // namespace qem::testing::simulators::mpitag
