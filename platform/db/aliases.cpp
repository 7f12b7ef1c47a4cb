/*
 * Keeps aliases as keys of one ini section; the calls open the settings file for themselves and
 * this code holds nothing between them.
 */
#include "platform/db/aliases.h"

#include "platform/db/errors.h"
#include "platform/ini/inifile.h"
#include "platform/paths/paths.h"

namespace qem::db {
namespace {

ini::IniFile registry() { return ini::IniFile(kAliasFileName); }

}  // namespace

void addAlias(std::string_view alias, std::string_view folder) {
    // Only the name is checked; the folder text is stored without testing that such a folder
    // exists.
    if (alias.empty()) throw DbError("An alias needs a name");
    registry().writeString(kAliasSection, alias, folder);
}

void deleteAlias(std::string_view alias) { registry().deleteKey(kAliasSection, alias); }

bool aliasExists(std::string_view alias) { return registry().valueExists(kAliasSection, alias); }

std::vector<std::string> aliasNames() { return registry().readSection(kAliasSection); }

std::filesystem::path aliasFolder(std::string_view alias) {
    const ini::IniFile file = registry();
    // Tested first, because a missing alias reads as empty text, which must not be resolved as if
    // it were a folder.
    if (!file.valueExists(kAliasSection, alias)) throw NoSuchAlias("Unknown alias: " + std::string(alias));
    return paths::resolve(file.readString(kAliasSection, alias));
}

std::string aliasFolderText(std::string_view alias) { return registry().readString(kAliasSection, alias); }

}  // namespace qem::db
