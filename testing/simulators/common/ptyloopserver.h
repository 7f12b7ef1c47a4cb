#pragma once
// Serves a simulated loop on the device end of a pseudo-terminal: each call answers what the host
// (the component on the pty's slave) has written since the last one, and passes on what the loop
// sends unasked. A test calls it whenever the host pauses, typically from the clock the host
// sleeps on, so no thread is needed; a host in another thread or process is served by calling it
// in a loop.

#include "testing/pty/ptypair.h"
#include "testing/simulators/common/simulatedloop.h"

#include <chrono>
#include <cstddef>

namespace qem::testing::simulators::common {

// When the host reads the loop's answer: after `serve` returned, in the same thread (serve then
// waits until the answer is readable), or on its own meanwhile.
enum class HostReads { AfterServe, Concurrently };

class PtyLoopServer {
public:
    PtyLoopServer(pty::PtyPair& line, SimulatedLoop& loop, HostReads hostReads = HostReads::AfterServe)
        : line_(line), loop_(loop), hostReads_(hostReads)
    {
    }

    // Answers every byte the host has written; when none has come yet, waits up to
    // `firstByteWait` for one (the pty hands bytes across a moment after the write). Returns the
    // number of host bytes taken.
    std::size_t serve(std::chrono::milliseconds firstByteWait = std::chrono::milliseconds(0));

private:
    void pass(const Bytes& bytes);

    pty::PtyPair& line_;
    SimulatedLoop& loop_;
    HostReads hostReads_;
};

}  // namespace qem::testing::simulators::common
