/*
 * Checks how the SQLite backend treats the files and directories under its tables, and so runs
 * with that backend alone. Several tests go behind the Database object, by overwriting or removing
 * the storage file, locking the folder or sending SQL to the shared connection, and then check
 * what the ordinary calls report.
 */
#include "platform/db/aliases.h"
#include "platform/db/datafolders.h"
#include "platform/db/detail/connection.h"
#include "platform/db/detail/sqlite/sqlitestorage.h"
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/db/tests/dbtest.h"
#include "platform/db/tests/exclusivefolderlock.h"
#include "platform/db/transaction.h"

#include <gtest/gtest.h>

#include <fstream>

namespace qem::db::testing {
namespace {

// The SQLite backend's own storage: a database file in each folder's directory, found by its
// path, on one connection that SQLite may end a transaction on by itself.
using SQLiteFolders = DbTest;

TEST_P(SQLiteFolders, AFileThatIsNotADatabaseIsADamagedFileNotACrash) {
    const Database db = folder("Garbage");
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the next one opens it.
    std::ofstream(detail::sqlite::storageFile(db.folder()), std::ios::binary | std::ios::trunc) << std::string(5000, 'x');
    EXPECT_THROW(Database::at(db.location()).tableNames(), DamagedFile);
}

TEST_P(SQLiteFolders, AFolderWhoseFileWasReplacedIsReadAnew) {
    Database db = folder("TempData");
    db.createTable(stockLayout());
    std::filesystem::remove(detail::sqlite::storageFile(db.folder()));
    // The first Database is still alive here, so this also checks that nothing kept for the old
    // file is used for the new one.
    Database again = Database::at(db.location());
    EXPECT_FALSE(again.tableExists("Stock")) << "the new, empty file";
}

TEST_P(SQLiteFolders, AMissingDirectoryIsNoSuchTable) {
    // The exception comes from at() itself; no table has to be named first.
    EXPECT_THROW(Database::at(Location(station.root() / "NoFolder")), NoSuchTable);
}

TEST_P(SQLiteFolders, AliasesNameFoldersWrittenAsTheSuiteWritesPaths) {
    const Database made = folder("TempData");
    // The path has a drive letter, lower case and a trailing backslash, yet must lead to the
    // folder created as TempData. The alias keeps the spelling it was added with, and lookups
    // ignore case.
    addAlias("TempData", "C:\\qempos\\tempdata\\");
    EXPECT_TRUE(aliasExists("TEMPDATA"));
    EXPECT_EQ(aliasNames(), std::vector<std::string>{"TempData"});
    Database db = Database::fromAlias("tempdata");
    EXPECT_EQ(db.folder(), made.folder());
    db.createTable(logLayout());
    EXPECT_TRUE(Table("TempData", "SunTemp").exists());
    deleteAlias("TempData");
    EXPECT_FALSE(aliasExists("TempData"));
}

TEST_P(SQLiteFolders, ATransactionSQLiteEndedByItselfIsNoLongerIntact) {
    Transaction work({folder("TempData")});
    Transaction inner({folder("PermData")});
    EXPECT_TRUE(work.intact());
    EXPECT_TRUE(inner.intact());
    // What SQLite does on its own after a full disk or an I/O error in the middle of the work.
    detail::Connection::instance().execute("ROLLBACK");
    // The two transactions are on different folders but share one connection, so a single ROLLBACK
    // ends both, and each must report it.
    EXPECT_FALSE(work.intact());
    EXPECT_FALSE(inner.intact());
}

TEST_P(SQLiteFolders, OnlyTheDatabaseAndItsJournalAreEngineFiles) {
    // The whole name has to match: a ".bak" after the database's name makes it an ordinary file.
    const std::vector<std::pair<std::string, bool>> cases{
        {"tables.sqlite", true},   {"tables.sqlite-journal", true}, {"Sale.Log", false},
        {"PayType.db", false},     {"tables.sqlite.bak", false},
    };
    const auto tempData = folder("TempData").folder();
    for (const auto& [name, engine] : cases) EXPECT_EQ(DataFolders::isEngineFile(tempData / name), engine) << name;
}

TEST_P(SQLiteFolders, AFolderHeldExclusivelyRefusesReadsAndWritesUntilItIsLetGo) {
    Database db = folder("TempData");
    db.createTable(logLayout());
    Table t(db, "SunTemp");
    t.open();
    const auto previous = busyTimeout();
    // With no waiting, a refusal comes at once. The lock is held by this same test, so it could
    // not be let go during a wait.
    setBusyTimeout(std::chrono::milliseconds(0));
    {
        ExclusiveFolderLock held(db);
        EXPECT_THROW(t.recordCount(), Busy);
        // append() and the field's setter work while the folder is locked; it is post() that needs
        // the file.
        t.append();
        t.fieldByName("Attendant").setAsString("Amy");
        EXPECT_THROW(t.post(), Busy);
    }
    // The lock went with the block above, and the refused row is still pending, so posting again
    // stores it once.
    t.post();
    EXPECT_EQ(t.recordCount(), 1);
    setBusyTimeout(previous);
}

INSTANTIATE_TEST_SUITE_P(SQLite, SQLiteFolders, ::testing::Values(sqliteBackend()), backendName);

}  // namespace
}  // namespace qem::db::testing
