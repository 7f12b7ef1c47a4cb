#pragma once
// The registry of aliases: names of data folders, kept in one settings file in the Windows
// folder so that every program of the station sees the same names.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qem::db {

inline constexpr std::string_view kAliasFileName = "QemAlias.Ini";
inline constexpr std::string_view kAliasSection = "Aliases";

// Adds or replaces an alias; the folder is kept as written ("C:\QemPos\PermData\") and resolved
// on every use.
void addAlias(std::string_view alias, std::string_view folder);
void deleteAlias(std::string_view alias);
bool aliasExists(std::string_view alias);  // without regard to case
std::vector<std::string> aliasNames();
std::filesystem::path aliasFolder(std::string_view alias);  // resolved; NoSuchAlias
// The folder as written, unresolved; empty when there is no such alias.
std::string aliasFolderText(std::string_view alias);

}  // namespace qem::db
