#pragma once
// The shift's auto sales as the auto-sale window lists them, in table order.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till {

struct AutoSaleColumn {
    std::string_view field;
    std::string_view title;
    int width;  // pixels
    bool centred;
};

inline constexpr std::array<AutoSaleColumn, 7> AutoSaleColumns{{
    {"Pump", "P", 26, true},
    {"Hose", "H", 25, false},
    {"Time", "Time", 87, true},
    {"FuelType", "FuelType", 87, true},
    {"Attendant", "Attendant", 106, true},
    {"Quantity", "Litres", 92, true},
    {"TotalCurr", "Money", 104, true},
}};

using AutoSaleRow = std::array<std::string, AutoSaleColumns.size()>;

// Throws the engine's errors.
std::vector<AutoSaleRow> readAutoSales();

}  // namespace qem::till
