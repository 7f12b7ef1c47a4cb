#pragma once
// Clearing stale files of one kind out of a folder: the engines' lock files that a program left
// behind when it stopped.

#include <cstddef>
#include <string_view>

namespace qem::paths {

// Deletes up to `limit` plain files of the station folder whose names end in `extension` (".LCK",
// without regard to case), in the order the folder lists them. Folders, links and other entries
// stay whatever their name; a missing folder and every failed deletion are ignored.
void deleteMatchingFiles(std::string_view stationFolder, std::string_view extension, std::size_t limit);

}  // namespace qem::paths
