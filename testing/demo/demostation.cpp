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

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string>

namespace qem::testing::demo {

namespace {

constexpr std::array kTillFolders{tables::Folder::PermData, tables::Folder::TempData, tables::Folder::DispData,
                                  tables::Folder::ConfigData, tables::Folder::History};
// A second till's own folders: its permanent tables are the main till's.
constexpr std::array kSecondTillFolders{tables::Folder::TempData, tables::Folder::DispData, tables::Folder::ConfigData,
                                        tables::Folder::History};

// Aliases left from an earlier station in this root could name folders outside it.
void makeOwnFoldersAndAliases(std::span<const tables::Folder> own)
{
    for (auto folder : own)
        if (db::aliasExists(tables::aliasName(folder)))
            db::deleteAlias(tables::aliasName(folder));
    tables::CreateTillDataFolders();
}

// Every table of the folders, empty or with the rows its creator starts it with, and then the
// seed's rows, in one commit: far quicker than one per table, and all or nothing.
void layOutTables(std::span<const tables::Folder> folders, const std::function<void()>& seed)
{
    std::vector<db::Database> databases;
    for (auto folder : folders)
        databases.push_back(db::Database::fromAlias(tables::aliasName(folder)));
    db::Transaction transaction(databases);
    for (const auto& entry : tables::catalogue())
        if (std::ranges::find(folders, entry.folder) != folders.end())
            tables::createTable(entry.folder, entry.layout.name);
    seed();
    transaction.commit();
}

void startStation(const std::filesystem::path& root)
{
    paths::setDrive('C', root);
    std::filesystem::create_directories(paths::windowsFolder());
}

}  // namespace

void buildDemoStation(const std::filesystem::path& root, std::string_view password, tables::password::HashCost cost,
                      const DemoForecourt& forecourt, const std::optional<DemoTagReader>& tags)
{
    startStation(root);
    makeOwnFoldersAndAliases(kTillFolders);
    writeDemoSettings(kDemoTill, forecourt, tags);
    writeDemoOfficeSettings(password, cost);
    layOutTables(kTillFolders, [&] {
        seedCompany();
        seedStaff(password, cost);
        seedForecourt(forecourt, tags);
        seedShop();
        seedAccounts();
        if (tags)
            seedDemoTags();
    });
}

void buildSecondTill(const std::filesystem::path& root, char mainTillDrive, const DemoForecourt& forecourt,
                     const std::optional<DemoTagReader>& tags)
{
    startStation(root);
    // "C:\QemPos\PermData\" on the main till's drive.
    std::string mainPermData(*tables::defaultTillPath(tables::Folder::PermData));
    mainPermData.front() = mainTillDrive;
    db::addAlias(tables::aliasName(tables::Folder::PermData), mainPermData);
    makeOwnFoldersAndAliases(kSecondTillFolders);
    writeDemoSettings(kDemoSecondTill, forecourt, tags);
    layOutTables(kSecondTillFolders, [&] { seedForecourt(forecourt, tags); });
}

}  // namespace qem::testing::demo
