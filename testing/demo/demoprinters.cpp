/*
 * Derives the printout folder from the station's root; it creates nothing.
 */
#include "testing/demo/demoprinters.h"

namespace qem::testing::demo {

std::filesystem::path demoPrintedFolder(const std::filesystem::path& station) { return station / "Printed"; }

}  // namespace qem::testing::demo
