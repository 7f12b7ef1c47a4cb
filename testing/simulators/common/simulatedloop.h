#pragma once
// A simulated pump loop as the host's serial line meets it: the host's bytes go in, the bytes the
// loop carries back come out. A maker's simulator implements this and nothing of the serving: the
// pty, the clock, the in-memory line, the customers and the program are this kit's.

#include "common/linecodec/linebytes.h"

namespace qem::testing::simulators::common {

using linecodec::Bytes;
using linecodec::ByteView;

class SimulatedLoop {
public:
    virtual ~SimulatedLoop() = default;

    // Takes the bytes the host wrote, in order, and returns what the host reads back.
    virtual Bytes exchange(ByteView written) = 0;
    // What the loop sends on its own by now, unasked (a box that reports its pumps' events).
    virtual Bytes unasked() { return {}; }
};

}  // namespace qem::testing::simulators::common
