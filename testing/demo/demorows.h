#pragma once
// The rows of the demo station, written into tables its creators have just made.

#include "tables/password/passwordhash.h"

#include <string_view>

namespace qem::testing {

void seedCompany();
void seedStaff(std::string_view password, password::HashCost cost);
struct DemoForecourt;

void seedForecourt(const DemoForecourt& forecourt);  // grades, tanks and pumps
void seedShop();       // warehouse, groups and items

}  // namespace qem::testing
