#pragma once
// Stations for the till's start-up tests: bare folders, or the demo station with every table.

#include "testing/station/tempstation.h"

#include <optional>
#include <string_view>

namespace qem::till::app::testing {

// Folders and aliases of a till, no tables.
void makeTillFolders();

// The demo station ("FC  1 - A", every table, the company in period 1) in the test's station,
// with its pumps of `pumpMaker` (testing/demo/demopumps.h), reading tags on `tagReader` when one is
// named (testing/demo/demotags.h).
void layOutDemoStation(const qem::testing::station::TempStation& station, std::string_view pumpMaker = "gilbarco",
                       std::optional<std::string_view> tagReader = std::nullopt);

// [Main] TillNumber of the till's settings file.
void setTillName(std::string_view tillId);

// A finished delivery waiting on its pump's stack (DispData Display), as the posting leaves it.
struct StackedDelivery {
    int pump = 1;
    int hose = 1;
    std::string_view grade;
    std::string_view attendant;
    std::string_view time;  // of the day the delivery ended, "13:58:07"
    double ppl = 0;
    double litres = 0;
    double money = 0;
};
void stackDelivery(const StackedDelivery& delivery);

}  // namespace qem::till::app::testing
