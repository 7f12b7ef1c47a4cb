#pragma once
// The settings files of the demo station's till.

#include "tables/password/passwordhash.h"

#include <optional>
#include <string_view>

namespace qem::testing::demo {

inline constexpr int kDemoPumps = 4;
inline constexpr int kDemoTanks = 4;
inline constexpr const char* kDemoTill = "FC  1 - A";
inline constexpr const char* kDemoSecondTill = "FC  2 - B";
inline constexpr const char* kDemoCompany = "Demo Fuel Station";
inline constexpr const char* kDemoWarehouse = "C-Store/Fc";

struct DemoForecourt;
struct DemoTagReader;

// C:\QemPos\QemPos.Ini of the forecourt till named `till` (kDemoTill or kDemoSecondTill), Proto.Ini
// with the line of its pumps (and of the tag reader, with `tags`), and the pump files.
void writeDemoSettings(const char* till, const DemoForecourt& forecourt, const std::optional<DemoTagReader>& tags);

// MivoBack.Ini of a back office on the main till's computer: its folders under C:, the demo till
// as its forecourt unit selling from the demo warehouse, a log-in at start, printers that are PDF
// files in the station's folder Printed, and `password` as the master password.
void writeDemoOfficeSettings(std::string_view password, tables::password::HashCost cost);

}  // namespace qem::testing::demo
