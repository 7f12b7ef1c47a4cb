/*
 * Answers questions about a data folder from one constant table: its alias, its default path on a
 * till and its place below the back office's root. Lookups by folder index the table directly, and
 * lookups by alias search it. The paths are only put together as text; the disk is not touched.
 */
#include "tables/folder.h"

#include "tables/names.h"

#include <array>
#include <utility>

namespace qem::tables {

namespace {

struct FolderInfo {
    Folder folder;
    std::string_view alias;
    std::optional<std::string_view> tillPath;
    std::optional<std::string_view> belowBackOffice;  // a back-office folder: its place below MivoBack
};

// The rows must stay in the order of the Folder enum, because infoOf uses the enum value as the
// index.
constexpr std::array kFolders{
    FolderInfo{Folder::PermData, "PermData", "C:\\QemPos\\PermData\\", std::nullopt},
    FolderInfo{Folder::TempData, "TempData", "C:\\QemPos\\TempData\\", std::nullopt},
    FolderInfo{Folder::DispData, "DispData", "C:\\QemPos\\DispData\\", std::nullopt},
    FolderInfo{Folder::ConfigData, "ConfigData", "C:\\QemPos\\ConfigData\\", std::nullopt},
    FolderInfo{Folder::History, "History", "C:\\QemPos\\History\\", std::nullopt},
    FolderInfo{Folder::MivoBack, "MivoBack", std::nullopt, "Data\\"},
    FolderInfo{Folder::Temp, "Temp", std::nullopt, "Temp\\"},
    FolderInfo{Folder::MivoAge, "MivoAge", std::nullopt, std::nullopt},
    FolderInfo{Folder::Satelite, "Satelite", std::nullopt, std::nullopt},
    FolderInfo{Folder::ConfigDataFC1, "ConfigDataFC1", std::nullopt, std::nullopt},
};

const FolderInfo& infoOf(Folder folder)
{
    return kFolders[static_cast<std::size_t>(folder)];
}

}  // namespace

std::string_view aliasName(Folder folder)
{
    return infoOf(folder).alias;
}

std::optional<Folder> folderFromAlias(std::string_view alias)
{
    for (const auto& info : kFolders)
        if (sameName(info.alias, alias))
            return info.folder;
    // An unknown alias gives an empty result, not an error.
    return std::nullopt;
}

std::optional<std::string_view> defaultTillPath(Folder folder)
{
    return infoOf(folder).tillPath;
}

bool isTillFolder(Folder folder)
{
    return defaultTillPath(folder).has_value();
}

std::string backOfficeRootFolder(std::string_view root)
{
    std::string path(root);
    // Adds a backslash only where none ends the root, so "C:" and "C:\" both give C:\MivoBack\.
    if (path.empty() || path.back() != '\\')
        path += '\\';
    return path + "MivoBack\\";
}

std::optional<std::string> backOfficePath(Folder folder, std::string_view root)
{
    const auto below = infoOf(folder).belowBackOffice;
    // MivoAge, for example, has no place recorded and ends here.
    if (!below)
        return std::nullopt;
    return backOfficeRootFolder(root) + std::string(*below);
}

}  // namespace qem::tables
