#include "testing/demo/demostation.h"

#include "platform/db/aliases.h"
#include "platform/db/database.h"
#include "platform/db/transaction.h"
#include "platform/paths/paths.h"
#include "tables/catalogue.h"
#include "tables/create.h"
#include "tables/files.h"
#include "testing/demo/demoaccounts.h"
#include "testing/demo/demorows.h"
#include "testing/demo/demosettings.h"

#include <array>

namespace qem::testing::demo {

namespace {

constexpr std::array kTillFolders{tables::Folder::PermData, tables::Folder::TempData, tables::Folder::DispData,
                                  tables::Folder::ConfigData, tables::Folder::History};

// Aliases left from an earlier station in this root could name folders outside it.
void makeOwnFoldersAndAliases()
{
    for (auto folder : kTillFolders)
        if (db::aliasExists(tables::aliasName(folder)))
            db::deleteAlias(tables::aliasName(folder));
    tables::CreateTillDataFolders();
}

// Every table of the till's folders, empty or with the rows its creator starts it with.
void createTillTables()
{
    for (const auto& entry : tables::catalogue())
        if (entry.folder != tables::Folder::MivoBack)
            tables::createTable(entry.folder, entry.layout.name);
}

}  // namespace

void buildDemoStation(const std::filesystem::path& root, std::string_view password, tables::password::HashCost cost,
                      const DemoForecourt& forecourt, const std::optional<DemoTagReader>& tags)
{
    paths::setDrive('C', root);
    std::filesystem::create_directories(paths::windowsFolder());
    makeOwnFoldersAndAliases();
    writeDemoSettings(forecourt, tags);

    std::vector<db::Database> folders;
    for (auto folder : kTillFolders)
        folders.push_back(db::Database::fromAlias(tables::aliasName(folder)));
    // One commit for the whole station: far quicker than one per table, and all or nothing.
    db::Transaction transaction(folders);
    createTillTables();
    seedCompany();
    seedStaff(password, cost);
    seedForecourt(forecourt, tags);
    seedShop();
    seedAccounts();
    if (tags)
        seedDemoTags();
    transaction.commit();
}

}  // namespace qem::testing::demo
