#pragma once
// The demo station's printers: every printer slot of its till names one print queue, whose jobs
// land as text files in the station's folder "Printed" (qem-demo-printers serves it).

#include <filesystem>

namespace qem::testing::demo {

// The queue that [Printers] Receipt, Report, Shift and Drop of the demo till name.
inline constexpr const char* kDemoPrinter = "QemDemo";

// Where the demo printer's jobs land: "job-<n> <title>.txt" in the station's "Printed".
std::filesystem::path demoPrintedFolder(const std::filesystem::path& station);

}  // namespace qem::testing::demo
