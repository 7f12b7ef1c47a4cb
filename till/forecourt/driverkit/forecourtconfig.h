#pragma once
// The forecourt configuration the protocol host loads from the configuration tables and the
// interface file, and that the drivers and the posting read: prices per level and grade, grade
// limits, the grade of each tank, the tank of each hose, and each interface's port.

#include "domain/pumpfile/forecourtlimits.h"
#include "domain/pumpfile/onebasedarray.h"
#include "platform/text/currency.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace qem::till::forecourt::driverkit {

inline constexpr std::size_t PriceLevels = 6;
inline constexpr std::size_t Grades = 6;
inline constexpr std::size_t Tanks = 10;
inline constexpr std::size_t Interfaces = 4;  // Interface1 .. Interface4 of Proto.Ini
inline constexpr int DefaultInterfaceBaud = 5787;

struct ForecourtConfig {
    // [price level][grade]
    domain::pumpfile::OneBasedArray<domain::pumpfile::OneBasedArray<text::Currency, Grades>, PriceLevels> GradePrice{};
    domain::pumpfile::OneBasedArray<std::string, Grades> GradeNames{};
    domain::pumpfile::OneBasedArray<double, Grades> GradeMaxDel{};
    domain::pumpfile::OneBasedArray<std::int16_t, Tanks> TankGrade{};
    // [pump][hose]
    domain::pumpfile::OneBasedArray<domain::pumpfile::OneBasedArray<std::int16_t, domain::pumpfile::HosesPerPump>,
                                    domain::pumpfile::MaxPumps>
        HoseTank{};

    // Port index (0 = COM1) of each interface; nothing until an opening records one.
    domain::pumpfile::OneBasedArray<std::optional<int>, Interfaces> InterfacePort{};
    domain::pumpfile::OneBasedArray<int, Interfaces> InterfaceBaud{};

    // From the till's settings file at the host's start-up.
    bool DebugSaleInfo = false;
    std::chrono::milliseconds ThreadSleep{50};
    bool ErrorPumpEnabled = false;
};

// The price at `level` of the grade in the tank of the pump's hose; nothing when any link of
// that chain is not set up.
inline std::optional<text::Currency> hosePrice(const ForecourtConfig& config, int level, int pump, int hose)
{
    try {
        return config.GradePrice[level][config.TankGrade[config.HoseTank[pump][hose]]];
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

}  // namespace qem::till::forecourt::driverkit
