#pragma once
// The pumps the demo station runs, by maker: what PumpConf, Proto.Ini and the pump files say of
// them. The demo script starts the maker's simulator program, qem-<maker>-sim, on them.

#include "testing/demo/demosettings.h"

#include <array>
#include <string>
#include <string_view>

namespace qem::testing::demo {

struct DemoPump {
    std::string_view pumpType;  // PumpConf PumpType
    int hoses = 1;
};

struct DemoForecourt {
    std::string_view maker;          // as `--pumps` names it
    std::string_view interfaceKind;  // PumpType of interface 1 of Proto.Ini
    std::array<DemoPump, kDemoPumps> pumps;
    std::string_view region;   // PumpConf Region of every pump
    int maxDel = 0;            // PumpConf MaxDel: the litres a pump is authorised for at most
    bool gilbarcoNew = false;  // [Gilbarco] New of the pump files: prices in hundredths
};

inline constexpr std::string_view DefaultDemoMaker = "gilbarco";

// Throws std::invalid_argument for a maker the demo has no pumps of.
const DemoForecourt& demoForecourt(std::string_view maker = DefaultDemoMaker);
// "gilbarco, tokheim, agw, wayne, petrotec": the makers `--pumps` takes.
std::string demoPumpMakers();

}  // namespace qem::testing::demo
