#pragma once
// A copy of one data folder: its tables through the table engine, which takes a consistent copy
// while other programs write them, then every other file of the folder. Used by the shift-end
// backup sets and by the end of month's copy of the permanent tables.

#include "platform/ui/workprogress.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::setup {

// How the entries name the folder's tables, which travel as one.
inline constexpr std::string_view TablesEntry = "Tables";

// The names of the entries `copyDataFolder` would copy from `source`: the tables first, when the
// folder has any, then its other files.
std::vector<std::string> dataFolderEntries(const std::filesystem::path& source);

// Copies `source` into `target`, which must exist: the tables replace the target's tables, each
// other file replaces the file of its name, and files only the target has stay. Every entry is
// tried; the names of those that could not be copied are returned, so an empty result is a
// complete copy. `progress` hears one step per entry.
std::vector<std::string> copyDataFolder(const std::filesystem::path& source, const std::filesystem::path& target,
                                        ui::WorkProgress& progress);

}  // namespace qem::till::setup
