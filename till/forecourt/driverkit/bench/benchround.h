#pragma once
// One round of a driver benchmark: the host's work for one poll cycle of a forecourt on simulated
// loops, its CPU time told apart from the simulators' and the time its bytes need on the wire.

#include <chrono>
#include <string>
#include <vector>

namespace qem::till::forecourt::driverkit::bench {

struct RoundCost {
    std::chrono::nanoseconds hostCpu{0};  // the pump file writes included
    // Of it, the pump file writes and their flushes, which the till's pacer hands to a thread of
    // its own.
    std::chrono::nanoseconds fileWriteCpu{0};
    std::chrono::duration<double> wireTime{0};  // both ways, on every loop
};

class BenchRound {
public:
    virtual ~BenchRound() = default;

    virtual RoundCost run() = 0;
    // What the drivers wrote to Error.Log that is a fault; a sound round writes none.
    virtual std::vector<std::string> errors() const = 0;
};

}  // namespace qem::till::forecourt::driverkit::bench
