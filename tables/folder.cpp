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
};

constexpr std::array kFolders{
    FolderInfo{Folder::PermData, "PermData", "C:\\QemPos\\PermData\\"},
    FolderInfo{Folder::TempData, "TempData", "C:\\QemPos\\TempData\\"},
    FolderInfo{Folder::DispData, "DispData", "C:\\QemPos\\DispData\\"},
    FolderInfo{Folder::ConfigData, "ConfigData", "C:\\QemPos\\ConfigData\\"},
    FolderInfo{Folder::History, "History", "C:\\QemPos\\History\\"},
    FolderInfo{Folder::MivoBack, "MivoBack", std::nullopt},
    FolderInfo{Folder::Temp, "Temp", std::nullopt},
    FolderInfo{Folder::MivoAge, "MivoAge", std::nullopt},
    FolderInfo{Folder::Satelite, "Satelite", std::nullopt},
    FolderInfo{Folder::ConfigDataFC1, "ConfigDataFC1", std::nullopt},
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
    return std::nullopt;
}

std::optional<std::string_view> defaultTillPath(Folder folder)
{
    return infoOf(folder).tillPath;
}

}  // namespace qem::tables
