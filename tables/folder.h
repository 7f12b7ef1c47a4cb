#pragma once
// The data folders of the shared tables, each reached through an alias of the same name.

#include <optional>
#include <string_view>

namespace qem::tables {

// The back office's folders (MivoBack, Temp, MivoAge) lie under its root; Satelite is the second
// site's permanent tables and ConfigDataFC1 the second forecourt till's configuration.
enum class Folder { PermData, TempData, DispData, ConfigData, History, MivoBack, Temp, MivoAge, Satelite, ConfigDataFC1 };

std::string_view aliasName(Folder folder);                     // "PermData", ...
std::optional<Folder> folderFromAlias(std::string_view alias);  // without regard to case

// Where the folder creators put a till folder when its alias does not exist yet
// ("C:\QemPos\PermData\"); the back office's folders have no till default.
std::optional<std::string_view> defaultTillPath(Folder folder);

}  // namespace qem::tables
