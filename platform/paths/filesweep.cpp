/*
 * Resolves the station folder to a local one, walks its direct entries once and removes the
 * regular files whose names match, until `limit` removals have been tried.
 */
#include "platform/paths/filesweep.h"

#include "platform/paths/namecase.h"
#include "platform/paths/paths.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace qem::paths {

void deleteMatchingFiles(std::string_view stationFolder, std::string_view extension, std::size_t limit)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(resolve(stationFolder), error);
    if (error)
        return;
    std::size_t deleted = 0;
    for (const auto& entry : entries) {
        if (deleted == limit)
            return;
        std::error_code statusError;
        // is_regular_file follows links, so a link to a plain file would pass it; is_symlink is
        // asked as well to keep links out.
        if (!entry.is_regular_file(statusError) || entry.is_symlink(statusError) ||
            !endsWithIgnoringCase(entry.path().filename().string(), extension))
            continue;
        std::error_code ignored;
        std::filesystem::remove(entry.path(), ignored);
        ++deleted;
    }
}

}  // namespace qem::paths
