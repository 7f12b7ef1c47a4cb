/*
 * Follows data folders through their life by location: locating, creating, listing, copying,
 * measuring and dropping them. Locating a station path makes nothing; create() turns the location
 * into a usable Database, and the other calls take the location itself. The tests keep a directory
 * on disk apart from a data folder, which exists only once storage for tables has been made in it.
 */
#include "platform/db/datafolders.h"

#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/db/tests/dbtest.h"
#include "platform/db/transaction.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qem::db::testing {
namespace {

using DataFolderLife = DbTest;

// The stream is a temporary, closed at the end of its statement, so the text is written out before
// the path is returned. The parent directory must exist already; a failed write is not reported.
std::filesystem::path writeFile(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
    return file;
}

TEST_P(DataFolderLife, AStationPathAndItsSpellingsAreOneLocation) {
    const Database made = folder("TempData");
    EXPECT_EQ(DataFolders::locate("C:\\QemPos\\TempData\\"), made.location());
    EXPECT_EQ(DataFolders::locate("c:\\qempos\\tempdata"), made.location());
}

TEST_P(DataFolderLife, CreateMakesTheFolderAndDropTakesOnlyItsTables) {
    const Location location = DataFolders::locate("C:\\QemPos\\Shifts\\7");
    EXPECT_FALSE(DataFolders::exists(location));
    Database tables = DataFolders::create(location);
    EXPECT_TRUE(DataFolders::exists(location));
    tables.createTable(logLayout());
    // Written after create(), because the directory has to be there first.
    const auto trace = writeFile(location.folder() / "Sale.Log", "trace");

    DataFolders::drop(location);
    EXPECT_FALSE(DataFolders::exists(location));
    EXPECT_TRUE(std::filesystem::exists(trace)) << "the folder's other files are the caller's";
    EXPECT_FALSE(DataFolders::create(location).tableExists("SunTemp")) << "made again, empty";
    DataFolders::drop(DataFolders::locate("C:\\QemPos\\Never"));  // nothing to drop
}

TEST_P(DataFolderLife, NoDropInsideATransaction) {
    Database perm = folder("PermData");
    Database shift = DataFolders::create(DataFolders::locate("C:\\QemPos\\Shifts\\1"));
    perm.createTable(stockLayout());
    // The transaction covers PermData only, yet dropping the shift folder is refused as well: the
    // rule is not limited to folders taking part.
    Transaction work({perm});
    EXPECT_THROW(DataFolders::drop(shift.location()), DbError);
    EXPECT_TRUE(DataFolders::exists(shift.location()));
}

TEST_P(DataFolderLife, TableExistsMakesNothing) {
    const Location empty = DataFolders::locate("C:\\QemPos\\Shifts\\3");
    // Only a bare directory is made. Asking for a table in it must answer false without creating
    // storage, which the exists() check then confirms.
    std::filesystem::create_directories(empty.folder());
    EXPECT_FALSE(DataFolders::tableExists(empty, "SaleMast"));
    EXPECT_FALSE(DataFolders::exists(empty));
    Database shift = DataFolders::create(empty);
    shift.createTable(stockLayout("SaleMast"));
    EXPECT_TRUE(DataFolders::tableExists(empty, "salemast.db"));
    EXPECT_GT(DataFolders::storedBytes(empty), 0U);
    EXPECT_EQ(DataFolders::storedBytes(DataFolders::locate("C:\\QemPos\\Shifts\\4")), 0U);
}

TEST_P(DataFolderLife, CopyReplacesTheTargetsTablesWithTheSourcesRows) {
    Database perm = folder("PermData");
    perm.createTable(stockLayout());
    Table stock(perm, "Stock");
    stock.open();
    addStock(stock, {{1, "Bread"}, {2, "Milk"}});
    perm.createTable(logLayout());
    Table log(perm, "SunTemp");
    log.open();
    addLog(log, {"Amy", "Bob"});
    const Location set = DataFolders::locate("C:\\QemPos\\Backup\\1");
    // This table has no counterpart in the source, so it must be missing from the names after the
    // copy.
    DataFolders::create(set).createTable(logLayout("Old"));

    DataFolders::copy(perm.location(), set);
    Database copied = Database::at(set);
    EXPECT_EQ(copied.tableNames(), (std::vector<std::string>{"Stock", "SunTemp"}));
    Table copy(copied, "Stock");
    copy.open();
    EXPECT_EQ(walk(copy, "Description"), (std::vector<std::string>{"Bread", "Milk"}));
    Table copiedLog(copied, "SunTemp");
    copiedLog.open();
    // Adding to the copy checks that its row order carries on from the copied rows; if it started
    // over, Cid could land before Amy or Bob.
    addLog(copiedLog, {"Cid"});
    copiedLog.first();
    EXPECT_EQ(walk(copiedLog, "Attendant"), (std::vector<std::string>{"Amy", "Bob", "Cid"}))
        << "rows added to the copy follow the copied ones";
    EXPECT_THROW(DataFolders::copy(DataFolders::locate("C:\\QemPos\\Backup\\2"), set), NoSuchTable);
}

TEST_P(DataFolderLife, ListNamesTheFoldersBelowThatHoldTables) {
    for (const char* shift : {"12", "3"}) DataFolders::create(DataFolders::locate(std::string("C:\\QemPos\\Shifts\\") + shift));
    std::filesystem::create_directories(station.path("C:\\QemPos\\Shifts\\5"));  // no tables
    writeFile(station.path("C:\\QemPos\\Shifts") / "3.Sft", "report");
    std::vector<std::string> names;
    for (const Location& found : DataFolders::list(DataFolders::locate("C:\\QemPos\\Shifts")))
        names.push_back(found.folder().filename().string());
    // Directory 5 holds no tables and 3.Sft is a plain file, so neither is listed. The order is
    // that of text, which puts "12" before "3".
    EXPECT_EQ(names, (std::vector<std::string>{"12", "3"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, DataFolderLife, backends(), backendName);

}  // namespace
}  // namespace qem::db::testing
