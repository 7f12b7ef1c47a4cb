/*
 * Reduces a folder path to one spelling when the location is built.
 */
#include "platform/db/location.h"

#include <system_error>

namespace qem::db {

Location::Location(const std::filesystem::path& folder) {
    std::error_code error;
    folder_ = std::filesystem::weakly_canonical(std::filesystem::absolute(folder), error);
    // If the disk cannot resolve it, dots are taken out of the text alone.
    if (error) folder_ = std::filesystem::absolute(folder).lexically_normal();
    if (!folder_.has_filename()) folder_ = folder_.parent_path();  // "C:\QemPos\TempData\"
}

}  // namespace qem::db
