/*
 * Runs the folder-level operations of Database on each backend: creating, copying, renaming,
 * emptying and deleting tables, and adding or dropping indexes. A test makes a folder, creates
 * tables from the shared layouts, runs one operation and looks at the result through the table
 * names, the stored layout or a Table cursor. Table names often change case or carry a .db suffix
 * between calls, since all spellings must reach the same table. A refused operation has to leave
 * the folder as it was, so several tests check the state after the exception too.
 */
#include "platform/db/database.h"
#include "platform/db/datafolders.h"
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/db/tests/dbtest.h"

#include <gtest/gtest.h>

namespace qem::db::testing {
namespace {

using Folders = DbTest;

TEST_P(Folders, TableNamesListOnlyCreatedTablesWhateverTheCaseOrDbSuffix) {
    Database db = folder("TempData");
    EXPECT_TRUE(db.tableNames().empty());
    db.createTable(stockLayout("Stock"));
    db.createTable(logLayout("SunTemp"));
    EXPECT_EQ(db.tableNames(), (std::vector<std::string>{"Stock", "SunTemp"}));
    for (const char* name : {"Stock", "stock", "STOCK.DB", "Stock.db"}) EXPECT_TRUE(db.tableExists(name)) << name;
    EXPECT_FALSE(db.tableExists("Stock1"));
    EXPECT_FALSE(db.tableExists("qem_layouts"));
}

TEST_P(Folders, FieldCountIsTheLayoutsAndNothingElse) {
    Database db = folder("TempData");
    db.createTable(stockLayout());
    Table t(db, "stock.db");
    t.open();
    EXPECT_EQ(t.fieldCount(), 4);
    EXPECT_EQ(t.fieldDefs()[1].name, "Description");
    EXPECT_EQ(t.fieldDefs()[1].size, 20);
}

TEST_P(Folders, RecreatingOrEmptyingATableEmptiesItAndDeletingRemovesIt) {
    Database db = folder("TempData");
    db.createTable(stockLayout());
    Table t(db, "Stock");
    t.open();
    addStock(t, {{40, "Bread"}});
    t.close();
    // Creating a name that exists replaces the table instead of failing: the row for 40 is gone
    // and the reopened cursor counts 0.
    db.createTable(stockLayout());
    t.open();
    EXPECT_EQ(t.recordCount(), 0);
    addStock(t, {{40, "Bread"}});
    // The cursor stays open here, and its count must fall from 1 to 0 without a reopen. Only rows
    // go; the secondary index stays in the layout.
    db.emptyTable("STOCK.db");
    EXPECT_EQ(t.recordCount(), 0);
    EXPECT_EQ(db.layout("Stock").indexes.size(), 1u);
    t.close();
    db.deleteTable("stock");
    EXPECT_FALSE(db.tableExists("Stock"));
    EXPECT_THROW(t.open(), NoSuchTable);
}

TEST_P(Folders, CopyIntoAnotherFolderKeepsLayoutRowsAndOrder) {
    Database temp = folder("TempData");
    Database shift = folder("Shifts/12");
    temp.createTable(logLayout());
    Table t(temp, "SunTemp");
    t.open();
    // The names are added out of alphabetical order, so the walk over the copy can tell the order
    // of adding from a sorted one.
    addLog(t, {"Zed", "Amy", "Bob"});
    t.close();
    temp.copyTable("suntemp", shift);
    Table copy(shift, "SunTemp");
    copy.open();
    EXPECT_EQ(copy.layout().fields.size(), 2u);
    EXPECT_EQ(walk(copy, "Attendant"), (std::vector<std::string>{"Zed", "Amy", "Bob"}));
    EXPECT_EQ(temp.tableNames().size(), 1u) << "the source stays";
}

TEST_P(Folders, CopyKeepsIndexesSoKeysStillHold) {
    Database perm = folder("PermData");
    Database back = folder("Backup");
    perm.createTable(stockLayout());
    Table t(perm, "Stock");
    t.open();
    addStock(t, {{40, "Bread"}});
    perm.copyTable("Stock", back, "Stock2");
    Table copy(back, "Stock2");
    copy.open();
    EXPECT_THROW(addStock(copy, {{40, "Again"}}), KeyViolation);
    // Drops the pending row of the failed post before the index is changed.
    copy.cancel();
    EXPECT_NO_THROW(copy.setIndexName("desc"));
}

TEST_P(Folders, CopyOntoItselfIsRefused) {
    Database db = folder("TempData");
    db.createTable(logLayout());
    EXPECT_THROW(db.copyTable("SunTemp", db), TableExists);
    // A second Database object for the same location, with another spelling of the table, is still
    // the same target: identity goes by place and name, not by object.
    EXPECT_THROW(db.copyTable("SunTemp", Database::at(db.location()), "suntemp.db"), TableExists);
}

TEST_P(Folders, RenameMovesRowsAndIndexesAndRefusesATakenName) {
    Database db = folder("PermData");
    db.createTable(stockLayout());
    db.createTable(logLayout());
    Table t(db, "Stock");
    t.open();
    addStock(t, {{40, "Bread"}});
    t.close();
    // SUNTEMP differs from the existing SunTemp only in case, so it counts as taken. Stock keeps
    // its name and the next rename still finds it.
    EXPECT_THROW(db.renameTable("Stock", "SUNTEMP"), TableExists);
    db.renameTable("Stock", "Stock1");
    EXPECT_FALSE(db.tableExists("Stock"));
    db.createTable(stockLayout());  // the old name is free again, indexes included
    Table renamed(db, "Stock1");
    renamed.open();
    EXPECT_EQ(renamed.recordCount(), 1);
    EXPECT_THROW(addStock(renamed, {{40, "Again"}}), KeyViolation);
    // A change of case alone is no clash with the table itself, and the layout then reports the
    // new spelling even when asked for by the old one.
    db.renameTable("stock1", "STOCK1");
    EXPECT_EQ(db.layout("stock1").name, "STOCK1");
}

TEST_P(Folders, MissingThingsGiveTypedErrors) {
    Database db = folder("TempData");
    EXPECT_THROW(db.deleteTable("Nothing"), NoSuchTable);
    EXPECT_THROW(db.layout("Nothing"), NoSuchTable);
    EXPECT_THROW(Table(db, "Nothing").open(), NoSuchTable);
    EXPECT_THROW(Database::fromAlias("NoAlias"), NoSuchAlias);
    // The table has to exist for the next two checks, so that the missing index or field is what
    // fails.
    db.createTable(stockLayout());
    EXPECT_THROW(db.deleteIndex("Stock", "Nope"), NoSuchIndex);
    EXPECT_THROW(db.addIndex("Stock", {"ByNothing", {"Nothing"}}), NoSuchField);
}

TEST_P(Folders, UniqueIndexOverDuplicatesIsAKeyViolationAndChangesNothing) {
    Database db = folder("TempData");
    db.createTable(stockLayout());
    Table t(db, "Stock");
    t.open();
    // The keys differ, but with case ignored both descriptions are equal, so a unique index that
    // ignores case cannot hold them.
    addStock(t, {{40, "Bread"}, {41, "bread"}});
    EXPECT_THROW(db.addIndex("Stock", {"ByDesc", {"Description"}, true, true}), KeyViolation);
    // The refused index leaves only Desc, so the count is 1; ByQty makes it 2, and dropping it
    // brings back 1.
    EXPECT_EQ(db.layout("Stock").indexes.size(), 1u);
    db.addIndex("Stock", {"ByQty", {"Quantity"}});
    EXPECT_EQ(db.layout("Stock").indexes.size(), 2u);
    db.deleteIndex("Stock", "byqty");
    EXPECT_EQ(db.layout("Stock").indexes.size(), 1u);
    EXPECT_NO_THROW(db.rebuildIndexes("stock.db"));
}

TEST_P(Folders, BackupReplacesTheWholeTargetFolder) {
    Database perm = folder("PermData");
    Database set = folder("BackupSet");
    perm.createTable(stockLayout());
    set.createTable(logLayout());
    Table t(perm, "Stock");
    t.open();
    addStock(t, {{40, "Bread"}});
    DataFolders::copy(perm.location(), set.location());
    // SunTemp was in the target before the copy and must be gone: the folders are not merged.
    EXPECT_EQ(set.tableNames(), std::vector<std::string>{"Stock"});
    Table copy(set, "Stock");
    copy.open();
    EXPECT_EQ(copy.fieldByName("Description").asString(), "Bread");
}

INSTANTIATE_TEST_SUITE_P(Backends, Folders, backends(), backendName);

}  // namespace
}  // namespace qem::db::testing
