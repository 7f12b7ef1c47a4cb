#pragma once
// The rows that the creators of the pump, tank and grade tables leave behind: no program adds or
// deletes rows of these tables, so the n-th row of each must exist from the start.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qem::tables::layouts {

// A whole-number value of one field (keys, loop numbers and the running totals that start at 0;
// a money field takes it in whole currency units).
struct SeedValue {
    std::string field;
    std::int64_t value;
};

using SeedRow = std::vector<SeedValue>;

// The rows of a freshly created "PumpConf" (pumps 1..32), "TankConf" (tanks 1..10) or "Grade"
// (grades 1..6), in key order; no rows for any other table. The name is compared without regard to case.
std::vector<SeedRow> configSeedRows(std::string_view table);

}  // namespace qem::tables::layouts
