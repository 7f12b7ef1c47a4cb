#pragma once
// A maker's rounds in the driver benchmark, registered side by side with every other maker's: per
// round, the host's CPU time, the wire time and the host's share of it (the goal: under 5%), and
// the same without the pump file writes the till's pacer runs on its own thread.

#include "till/forecourt/driverkit/bench/benchround.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace qem::till::forecourt::driverkit::bench {

struct MakerRounds {
    std::string maker;
    // A forecourt of the maker's pumps, `delivering` of them delivering in every round.
    std::function<std::unique_ptr<BenchRound>(int delivering)> forecourt;
    std::vector<int> delivering;  // one benchmark for each count
    int rounds;
};

// Registers `maker/idle` or `maker/<n>_delivering` for each count.
void registerRounds(const MakerRounds& maker);

}  // namespace qem::till::forecourt::driverkit::bench
