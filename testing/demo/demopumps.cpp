#include "testing/demo/demopumps.h"

#include <stdexcept>

namespace qem::testing::demo {

namespace {

constexpr std::string_view demoRegionA = "A-S.A./Botswana/Namibia(Standard)";

// One row per maker.
const std::array<DemoForecourt, 5> demoForecourts{{
    // Four pumps on one two-wire loop.
    {"gilbarco", "Gilbarco", {{{"Gilbarco", 4}, {"Gilbarco", 4}, {"Gilbarco", 4}, {"Gilbarco", 4}}}, demoRegionA, 0,
     true},
    // Single-hose pumps (model 156) and multi-hose ones (150) on loop A; their four price digits
    // hold the demo prices (22.49 and the like) in hundredths, as region 1 counts them.
    {"tokheim", "Tokheim Direct A",
     {{{"Tokheim A", 1}, {"Tokheim A", 4}, {"Tokheim A", 1}, {"Tokheim A", 4}}}, "1 - S.A. OVER R10 (Standard)", 150,
     false},
    // Two single-hose pumps and two with a hose for every grade on the first AGW loop.
    {"agw", "AGW - SPD/MPD", {{{"AGWSPD/MPD", 1}, {"AGWSPD/MPD", 1}, {"AGWSPD/MPD", 4}, {"AGWSPD/MPD", 4}}},
     demoRegionA, 0, false},
    // Two Dir pumps, an iGem and an M70 on one port. No interface kind records a Wayne port, so
    // the port is recorded on a kind that opens nothing, as a station without a Wayne kind would.
    {"wayne", "AGW - SPD/MPD", {{{"Wayne Dir", 3}, {"Wayne Dir", 3}, {"Wayne IGem", 3}, {"Wayne M70", 1}}}, demoRegionA, 0,
     false},
    // Four pumps of four hoses behind one multiplexer box.
    {"petrotec", "PetroTec Multiplexer", {{{"PetroTec", 4}, {"PetroTec", 4}, {"PetroTec", 4}, {"PetroTec", 4}}},
     demoRegionA, 0, false},
}};

}  // namespace

const DemoForecourt& demoForecourt(std::string_view maker)
{
    for (const DemoForecourt& forecourt : demoForecourts)
        if (forecourt.maker == maker)
            return forecourt;
    throw std::invalid_argument("the demo has no pumps of \"" + std::string(maker) + "\" (it has " + demoPumpMakers() +
                                ")");
}

std::string demoPumpMakers()
{
    std::string makers;
    for (const DemoForecourt& forecourt : demoForecourts)
        makers += (makers.empty() ? "" : ", ") + std::string(forecourt.maker);
    return makers;
}

}  // namespace qem::testing::demo
