#pragma once
// The data folders of the shared tables, each reached through an alias of the same name.

#include <optional>
#include <string>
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
// Whether a till's station holds the folder: those with a till default.
bool isTillFolder(Folder folder);

// The back office's folder below its root, a station path such as "C:" or "F:\Station"
// ("C:\MivoBack\"), and where its data and scratch folders lie in it ("C:\MivoBack\Data\" for
// MivoBack, "C:\MivoBack\Temp\" for Temp; none for the other folders).
std::string backOfficeRootFolder(std::string_view root);
std::optional<std::string> backOfficePath(Folder folder, std::string_view root);

}  // namespace qem::tables
