#pragma once
// The rows of the demo station, written into tables its creators have just made.

#include "tables/password/passwordhash.h"

#include <optional>
#include <string_view>

namespace qem::testing::demo {

void seedCompany();
void seedStaff(std::string_view password, tables::password::HashCost cost);
struct DemoForecourt;
struct DemoTagReader;

// Grades, tanks and pumps; with `tags` every pump reads its tags at its head of that reader.
void seedForecourt(const DemoForecourt& forecourt, const std::optional<DemoTagReader>& tags);
void seedShop();       // warehouse, groups and items

}  // namespace qem::testing::demo
