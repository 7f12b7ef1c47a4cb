#include "platform/db/detail/connection.h"
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/db/tests/dbtest.h"
#include "platform/db/transaction.h"

#include <gtest/gtest.h>

namespace qem::db::testing {
namespace {

class Transactions : public DbTest {
protected:
    void SetUp() override {
        temp.createTable(logLayout());
        perm.createTable(stockLayout());
    }
    void writeBoth() {
        Table log(temp, "SunTemp");
        log.open();
        log.append();
        log.fieldByName("Attendant").setAsString("Amy");
        log.post();
        Table stock(perm, "Stock");
        stock.open();
        addStock(stock, {{40, "Bread"}});
    }
    int rows(const Database& db, const char* table) {
        Table t(db, table);
        t.open();
        return t.recordCount();
    }
    Database temp = folder("TempData");
    Database perm = folder("PermData");
};

TEST_F(Transactions, RollbackAcrossTwoFoldersLeavesBothUnchanged) {
    {
        Transaction work({temp, perm});
        writeBoth();
        EXPECT_EQ(rows(temp, "SunTemp"), 1) << "the work sees its own rows";
    }
    EXPECT_EQ(rows(temp, "SunTemp"), 0);
    EXPECT_EQ(rows(perm, "Stock"), 0);
}

TEST_F(Transactions, CommitLandsInBothFolders) {
    Transaction work({perm, temp});
    writeBoth();
    work.commit();
    EXPECT_FALSE(work.open());
    EXPECT_EQ(rows(temp, "SunTemp"), 1);
    EXPECT_EQ(rows(perm, "Stock"), 1);
}

TEST_F(Transactions, InnerRollbackTakesBackOnlyItsOwnWork) {
    Transaction outer({temp});
    Table log(temp, "SunTemp");
    log.open();
    log.append();
    log.post();
    {
        Transaction inner({temp, perm});
        writeBoth();
        inner.rollback();
    }
    outer.commit();
    EXPECT_EQ(rows(temp, "SunTemp"), 1);
    EXPECT_EQ(rows(perm, "Stock"), 0);
}

TEST_F(Transactions, AFailureMidWayRollsBackWhatWasWritten) {
    try {
        Transaction work({perm});
        Table stock(perm, "Stock");
        stock.open();
        addStock(stock, {{40, "Bread"}, {41, "Milk"}, {40, "Again"}});
        work.commit();
    } catch (const KeyViolation&) {
    }
    EXPECT_EQ(rows(perm, "Stock"), 0);
}

TEST_F(Transactions, CreatingATableInsideOneIsUndoneByRollback) {
    {
        Transaction work({temp});
        temp.createTable(stockLayout("Stock9"));
        EXPECT_TRUE(temp.tableExists("Stock9"));
    }
    EXPECT_FALSE(temp.tableExists("Stock9"));
}

TEST_F(Transactions, AFolderFirstUsedByOneThatRollsBackStaysUsable) {
    Database fresh = folder("Shift41");
    {
        Transaction work({temp, fresh});
        fresh.createTable(stockLayout());
    }
    EXPECT_FALSE(fresh.tableExists("Stock"));
    fresh.createTable(stockLayout());
    EXPECT_TRUE(fresh.tableExists("Stock"));
}

TEST_F(Transactions, OneThatSQLiteEndedByItselfIsNoLongerIntact) {
    Transaction work({temp});
    Transaction inner({perm});
    EXPECT_TRUE(work.intact());
    EXPECT_TRUE(inner.intact());
    // What SQLite does on its own after a full disk or an I/O error in the middle of the work.
    detail::execute(detail::Connection::instance().handle(), "ROLLBACK");
    EXPECT_FALSE(work.intact());
    EXPECT_FALSE(inner.intact());
}

TEST_F(Transactions, OneThatEndedIsNotIntact) {
    Transaction committed({temp});
    committed.commit();
    EXPECT_FALSE(committed.intact());
    Transaction rolledBack({temp});
    rolledBack.rollback();
    EXPECT_FALSE(rolledBack.intact());
}

}  // namespace
}  // namespace qem::db::testing
