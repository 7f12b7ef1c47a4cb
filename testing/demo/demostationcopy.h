#pragma once
// The demo station for tests that lay one out again and again: each set of options is built once
// per process into a template folder and every station after that is a copy of the folder, so
// each test still changes a station of its own.

#include "testing/demo/demopumps.h"
#include "testing/demo/demotags.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace qem::testing::demo {

// As buildDemoStation at the cheapest hash cost: lays the station out in `root` and makes drive
// C: stand for `root`. Files in `root` that the station has too are replaced. A template is known
// by the password, the forecourt's maker and the tag reader's name, as demoForecourt and
// demoTagReader give them.
void copyDemoStation(const std::filesystem::path& root, std::string_view password,
                     const DemoForecourt& forecourt = demoForecourt(),
                     const std::optional<DemoTagReader>& tags = std::nullopt);

}  // namespace qem::testing::demo
