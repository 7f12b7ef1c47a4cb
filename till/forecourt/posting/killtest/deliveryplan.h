#pragma once
// The deliveries the posting child works through, the same in the child and in the test that
// kills it, and the pump side's own record of how far the till has taken them.

#include "platform/text/currency.h"

#include <filesystem>
#include <string>

namespace qem::till::forecourt::posting::testing {

inline constexpr int PlanPumps = 4;
inline constexpr int PlanHoses = 4;

struct PlannedDelivery {
    int pump = 1;
    int hose = 1;
    double litres = 0.0;
    text::Currency ppl;
    text::Currency money;
    // Unique per delivery, so that every stack row tells which delivery it is.
    std::string attendant;
};

// Delivery `index` (from 0) of the plan: pumps and hoses in turn, litres in quarter litres so
// that sums of them are exact.
PlannedDelivery plannedDelivery(int index);

// What the pumps know of the deliveries, kept apart from the till: the delivery the pump holds
// now and whether the till has taken its data (the driver's acknowledgement). A delivery counts
// as done once the pump moves on to the next one. Written in one step (a rename).
struct PumpSide {
    int next = 0;
    bool taken = false;
};

PumpSide readPumpSide(const std::filesystem::path& file);
void writePumpSide(const std::filesystem::path& file, const PumpSide& side);

}  // namespace qem::till::forecourt::posting::testing
