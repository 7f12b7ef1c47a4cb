#pragma once
// The mechanism behind every creator: a folder with its alias, a catalogue table in its layout
// with its initial rows, a catalogue table's indexes.

#include "platform/db/layout.h"
#include "tables/folder.h"

#include <string_view>

namespace qem::tables {

// Makes the till's data folders at their usual places; folders that exist stay as they are.
void createTillFolders();

// Makes the back office's folder under its root (a station path such as "C:" or "F:\Station")
// with its data and scratch folders; folders that exist stay as they are.
void createBackOfficeFolders(std::string_view root);

// Registers the alias with the folder at the station path and makes the folder, unless the alias
// exists: an existing alias may point elsewhere on purpose (a second till reaching the main
// till's permanent tables), so it and its data stay as they are; only a missing folder is made.
void createFolder(Folder folder, std::string_view stationPath);
// The same at the folder's till default (std::invalid_argument for a folder without one).
void createFolder(Folder folder);

// Makes the table of the folder's alias empty in its catalogue layout with its initial rows,
// replacing a table of that name. The folder's alias must exist (db::NoSuchAlias otherwise).
void createTable(Folder folder, std::string_view table);
// The same in a layout of the caller's (a second shape of a catalogue table).
void createTable(Folder folder, const db::TableLayout& layout);

// Gives the table every index of its catalogue layout again and rebuilds them
// (db::NoSuchTable when the table is missing).
void createIndexes(Folder folder, std::string_view table);

}  // namespace qem::tables
