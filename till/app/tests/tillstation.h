#pragma once
// Stations for the till's start-up tests: bare folders, or the demo station with every table.

#include "testing/station/tempstation.h"

#include <string_view>

namespace qem::till::testing {

// Folders and aliases of a till, no tables.
void makeTillFolders();

// The demo station ("FC  1 - A", every table, the company in period 1) in the test's station.
void layOutDemoStation(const qem::testing::TempStation& station);

// [Main] TillNumber of the till's settings file.
void setTillName(std::string_view tillId);

}  // namespace qem::till::testing
