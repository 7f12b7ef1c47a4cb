#include "platform/paths/filesweep.h"

#include "platform/paths/paths.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <system_error>

namespace qem::paths {

namespace {

bool endsWithIgnoringCase(std::string_view name, std::string_view ending)
{
    if (name.size() <= ending.size())
        return false;
    return std::ranges::equal(name.substr(name.size() - ending.size()), ending, [](char a, char b) {
        return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
    });
}

}  // namespace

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
        if (!entry.is_regular_file(statusError) || entry.is_symlink(statusError) ||
            !endsWithIgnoringCase(entry.path().filename().string(), extension))
            continue;
        std::error_code ignored;
        std::filesystem::remove(entry.path(), ignored);
        ++deleted;
    }
}

}  // namespace qem::paths
