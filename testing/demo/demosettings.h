#pragma once
// The settings files of the demo station's till.

namespace qem::testing {

inline constexpr int kDemoPumps = 4;
inline constexpr int kDemoTanks = 4;
inline constexpr const char* kDemoTill = "FC  1 - A";
inline constexpr const char* kDemoCompany = "Demo Fuel Station";
inline constexpr const char* kDemoWarehouse = "C-Store/Fc";

// C:\QemPos\QemPos.Ini of the main forecourt till and Proto.Ini with its one Gilbarco loop.
void writeDemoSettings();

}  // namespace qem::testing
