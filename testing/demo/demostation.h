#pragma once
// A demo station to try the suite on and to test against: the main forecourt till "FC  1 - A"
// (and a second one, "FC  2 - B", on a computer of its own) with its settings files, the company record, staff, four grades in four tanks, four pumps of
// one maker on one line (demopumps.h), the pay types, twenty shop items in two groups, account and
// COD customers (testing/demo/demoaccounts.h) and empty shift tables.

#include "tables/password/passwordhash.h"
#include "testing/demo/demopumps.h"
#include "testing/demo/demotags.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::testing::demo {

struct DemoLogin {
    std::string name;
    int number;
    bool allRights;
};

// Lays the station out in `root`, the folder that drive C: stands for from now on in this
// process. Every log-in gets `password`, stored only as a salted hash of the given cost (tests
// that build many stations pass the cheapest). The station's aliases name its own folders, so
// an earlier station in `root` is replaced and nothing outside it is touched. With `tags` the
// pumps read tags at their calls on that reader and authorise only for a tag the till accepts.
void buildDemoStation(const std::filesystem::path& root, std::string_view password,
                      tables::password::HashCost cost = tables::password::HashCost::interactive(),
                      const DemoForecourt& forecourt = demoForecourt(),
                      const std::optional<DemoTagReader>& tags = std::nullopt);

// Lays out the station's second forecourt till, kDemoSecondTill, in `root`, its own computer's C:
// drive, as buildDemoStation lays out the main till: its own folders, settings and pumps. Its
// permanent tables are the main till's, reached as drive `mainTillDrive`, which stands for the main
// till's C: drive ($QEM_DRIVE_<letter>) here and in every program of the second till.
void buildSecondTill(const std::filesystem::path& root, char mainTillDrive,
                     const DemoForecourt& forecourt = demoForecourt(),
                     const std::optional<DemoTagReader>& tags = std::nullopt);

// The staff rows the builder writes: the owner (a cashier with every right) and attendants.
const std::vector<DemoLogin>& demoLogins();

}  // namespace qem::testing::demo
