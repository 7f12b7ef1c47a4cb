/*
 * Makes data folders with their aliases and creates tables in them, taking shapes from the
 * catalogue and first rows from initialRows. The alias links the steps: createFolder registers it,
 * and createTable and createIndexes open their database through it, so a folder comes before its
 * tables. The overloads with fewer details look up the default path or the layout and hand over to
 * the others.
 */
#include "tables/create.h"

#include "platform/db/aliases.h"
#include "platform/db/datafolders.h"
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/paths/paths.h"
#include "tables/catalogue.h"
#include "tables/initialrows.h"

#include <filesystem>
#include <stdexcept>
#include <string>

namespace qem::tables {

namespace {

db::Database databaseOf(Folder folder)
{
    return db::Database::fromAlias(aliasName(folder));
}

void addRows(const db::Database& database, std::string_view table, const std::vector<InitialRow>& rows)
{
    if (rows.empty())
        return;
    db::Table cursor(database, table);
    cursor.open();
    for (const auto& row : rows) {
        cursor.append();
        for (const auto& value : row)
            cursor.fieldByName(value.field).setValue(value.value);
        cursor.post();
    }
    cursor.close();
}

}  // namespace

void createTillFolders()
{
    for (auto folder : {Folder::PermData, Folder::TempData, Folder::DispData, Folder::ConfigData, Folder::History})
        db::DataFolders::create(db::DataFolders::locate(*defaultTillPath(folder)));
}

void createBackOfficeFolders(std::string_view root)
{
    std::filesystem::create_directories(paths::resolve(backOfficeRootFolder(root)));
    for (auto folder : {Folder::MivoBack, Folder::Temp})
        db::DataFolders::create(db::DataFolders::locate(*backOfficePath(folder, root)));
}

void createFolder(Folder folder, std::string_view stationPath)
{
    const auto alias = aliasName(folder);
    if (db::aliasExists(alias)) {
        // The alias stays as it is, but its folder must exist afterwards.
        db::DataFolders::create(db::DataFolders::ofAlias(alias));
        return;
    }
    // The folder comes first: if making it throws, no alias is left pointing at a missing folder.
    db::DataFolders::create(db::DataFolders::locate(stationPath));
    db::addAlias(alias, stationPath);
}

void createFolder(Folder folder)
{
    const auto tillPath = defaultTillPath(folder);
    if (!tillPath)
        throw std::invalid_argument("no till folder for the alias " + std::string(aliasName(folder)));
    createFolder(folder, *tillPath);
}

void createTable(Folder folder, std::string_view table)
{
    createTable(folder, layoutOf(folder, table));
}

void createTable(Folder folder, const db::TableLayout& layout)
{
    auto database = databaseOf(folder);
    // The table and its rows share one transaction, and commit is reached only after the last row
    // is posted, so an exception on the way leaves the work uncommitted.
    db::Transaction transaction({database});
    database.createTable(layout);
    addRows(database, layout.name, initialRows(folder, layout.name));
    transaction.commit();
}

void createIndexes(Folder folder, std::string_view table)
{
    const auto& layout = layoutOf(folder, table);
    auto database = databaseOf(folder);
    // Uses the catalogue's spelling of the name, as the caller's may differ in case or end in
    // ".db".
    if (!database.tableExists(layout.name))
        throw db::NoSuchTable(std::string(aliasName(folder)) + " has no table " + layout.name);
    for (const auto& index : layout.indexes)
        database.addIndex(layout.name, index);
    database.rebuildIndexes(layout.name);
}

}  // namespace qem::tables
