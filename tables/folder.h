#pragma once
// The data folders of the shared tables, each reached through an alias of the same name.

#include <optional>
#include <string_view>

namespace qem::tables {

enum class Folder { PermData, TempData, DispData, ConfigData, History, MivoBack };

std::string_view aliasName(Folder folder);                     // "PermData", ...
std::optional<Folder> folderFromAlias(std::string_view alias);  // without regard to case

// Where the folder creators put a till folder when its alias does not exist yet
// ("C:\QemPos\PermData\"); the back office's folder has no till default.
std::optional<std::string_view> defaultTillPath(Folder folder);

}  // namespace qem::tables
