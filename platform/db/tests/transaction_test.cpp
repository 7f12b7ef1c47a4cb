/*
 * Exercises transactions over two folders on each backend: commit, rollback, nesting, failures
 * part way and writes from a deeper event loop. The fixture creates one table per folder,
 * writeBoth adds a row to each, and rows counts them afterwards through a newly opened table. Many
 * tests end the transaction by leaving an inner block, so the checks after the block see what the
 * destructor left behind.
 */
#include "platform/db/errors.h"
#include "platform/db/query.h"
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
    // Opens its own Table objects on the same folders, so the rows join whatever transaction the
    // caller has open; nothing is passed in.
    void writeBoth() {
        Table log(temp, "SunTemp");
        log.open();
        addLog(log, {"Amy"});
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

TEST_P(Transactions, RollbackAcrossTwoFoldersLeavesBothUnchanged) {
    {
        Transaction work({temp, perm});
        writeBoth();
        EXPECT_EQ(rows(temp, "SunTemp"), 1) << "the work sees its own rows";
    }
    EXPECT_EQ(rows(temp, "SunTemp"), 0);
    EXPECT_EQ(rows(perm, "Stock"), 0);
}

TEST_P(Transactions, CommitLandsInBothFolders) {
    // Folders are named in the opposite order to the rollback test; the constructor sorts them
    // before locking, so the order given does not matter.
    Transaction work({perm, temp});
    writeBoth();
    work.commit();
    EXPECT_FALSE(work.open());
    EXPECT_EQ(rows(temp, "SunTemp"), 1);
    EXPECT_EQ(rows(perm, "Stock"), 1);
}

TEST_P(Transactions, InnerRollbackTakesBackOnlyItsOwnWorkAndTheOuterGoesOn) {
    Transaction outer({temp});
    Table log(temp, "SunTemp");
    log.open();
    log.append();
    log.post();
    {
        // The inner transaction adds a folder the outer one never named. Its rollback goes to a
        // savepoint, so the row posted before it survives and the outer transaction can still
        // write.
        Transaction inner({temp, perm});
        writeBoth();
        inner.rollback();
    }
    log.append();
    log.post();
    outer.commit();
    // One row from before the inner transaction and one from after it; the row from writeBoth is
    // gone.
    EXPECT_EQ(rows(temp, "SunTemp"), 2);
    EXPECT_EQ(rows(perm, "Stock"), 0);
}

TEST_P(Transactions, OuterRollbackUndoesWhatAnInnerOneCommitted) {
    {
        Transaction outer({temp, perm});
        // Declared second, so it is destroyed first. By then it has committed, which merely
        // released its savepoint, and the outer destructor still undoes its rows.
        Transaction inner({temp, perm});
        writeBoth();
        inner.commit();
        EXPECT_EQ(rows(perm, "Stock"), 1);
    }
    EXPECT_EQ(rows(temp, "SunTemp"), 0);
    EXPECT_EQ(rows(perm, "Stock"), 0);
}

TEST_P(Transactions, AFailedStatementInsideOneLeavesItUsable) {
    perm.addIndex("Stock", {"ByDesc", {"Description"}, true, true});
    Table stock(perm, "Stock");
    stock.open();
    {
        Transaction work({perm});
        addStock(stock, {{40, "Bread"}});
        stock.append();
        stock.fieldByName("PluNumber").setAsInteger(41);
        stock.fieldByName("Description").setAsString("BREAD");
        EXPECT_THROW(stock.post(), KeyViolation) << "a unique index without regard to case";
        Query wrong(perm, "update Stock set Nope = 1");
        EXPECT_THROW(wrong.execSql(), NoSuchField);
        // The refused post leaves the new record pending with PluNumber 41, so correcting the
        // description is enough to post it again.
        stock.fieldByName("Description").setAsString("Rolls");
        stock.post();
        EXPECT_TRUE(work.intact());
        work.commit();
    }
    Table fresh(perm, "Stock");
    fresh.open();
    EXPECT_EQ(walk(fresh, "Description"), (std::vector<std::string>{"Bread", "Rolls"}));
}

TEST_P(Transactions, AFailureMidWayRollsBackWhatWasWritten) {
    try {
        Transaction work({perm});
        Table stock(perm, "Stock");
        stock.open();
        // The third row repeats key 40 and throws, so commit is never reached; unwinding destroys
        // the transaction and takes the first two rows back.
        addStock(stock, {{40, "Bread"}, {41, "Milk"}, {40, "Again"}});
        work.commit();
    } catch (const KeyViolation&) {
    }
    EXPECT_EQ(rows(perm, "Stock"), 0);
}

TEST_P(Transactions, CreatingATableInsideOneIsUndoneByRollback) {
    {
        Transaction work({temp});
        temp.createTable(stockLayout("Stock9"));
        EXPECT_TRUE(temp.tableExists("Stock9"));
    }
    EXPECT_FALSE(temp.tableExists("Stock9"));
}

TEST_P(Transactions, AFolderFirstUsedByOneThatRollsBackStaysUsable) {
    Database fresh = folder("Shift41");
    {
        // As the outermost transaction, this attaches the new folder before it begins, so the
        // rollback removes the table but not the folder's catalogue.
        Transaction work({temp, fresh});
        fresh.createTable(stockLayout());
    }
    EXPECT_FALSE(fresh.tableExists("Stock"));
    fresh.createTable(stockLayout());
    EXPECT_TRUE(fresh.tableExists("Stock"));
}

TEST_P(Transactions, OneThatEndedIsNotIntact) {
    Transaction committed({temp});
    committed.commit();
    EXPECT_FALSE(committed.intact());
    Transaction rolledBack({temp});
    rolledBack.rollback();
    EXPECT_FALSE(rolledBack.intact());
}

// Work that an event loop runs while a transaction waits (a timer inside a modal window) is
// another operation: it may not write into the waiting transaction.
class TransactionPlaces : public Transactions {
protected:
    void SetUp() override {
        Transactions::SetUp();
        // The callback reads loopLevel at each call, so a test changes its apparent place just by
        // assigning to it.
        setEventLoopDepth([this] { return loopLevel; });
        setMisuseReporter([this](const std::string& what) { refusals.push_back(what); });
    }
    void TearDown() override {
        // Both hooks are process-wide and capture this fixture, so they must be cleared before it
        // is destroyed.
        setEventLoopDepth({});
        setMisuseReporter({});
    }
    void appendLogRow() {
        Table log(temp, "SunTemp");
        log.open();
        log.append();
        log.post();
    }

    int loopLevel = 0;
    std::vector<std::string> refusals;
};

TEST_P(TransactionPlaces, AWriteFromADeeperEventLoopIsRefusedAndTheWaitingTransactionKeepsItsOwnWork) {
    Transaction sale({temp});
    appendLogRow();
    {
        // The open transaction recorded level 0 when it began; a write is accepted only while the
        // current level equals the recorded one.
        loopLevel = 1;  // a window's loop runs other work now
        EXPECT_THROW({ Transaction nested({temp}); }, WrongPlace);
        EXPECT_THROW(appendLogRow(), WrongPlace);
        loopLevel = 0;
    }
    EXPECT_EQ(refusals.size(), 2U) << "each refusal is reported, whoever catches the throw";
    sale.commit();
    EXPECT_EQ(rows(temp, "SunTemp"), 1);
}

TEST_P(TransactionPlaces, NestingInThePlaceThatOpenedItAndWritingAfterItEndsAreFine) {
    {
        Transaction sale({temp});
        Transaction step({temp});
        appendLogRow();
        step.commit();
        sale.commit();
    }
    EXPECT_FALSE(transactionOpen());
    // The level itself is not restricted: with no transaction open, the next one records 2 as its
    // own place and the write at level 2 matches it.
    loopLevel = 2;
    Transaction elsewhere({temp});
    appendLogRow();
    elsewhere.commit();
    EXPECT_TRUE(refusals.empty());
    EXPECT_EQ(rows(temp, "SunTemp"), 2);
}

INSTANTIATE_TEST_SUITE_P(Backends, Transactions, backends(), backendName);
INSTANTIATE_TEST_SUITE_P(Backends, TransactionPlaces, backends(), backendName);

}  // namespace
}  // namespace qem::db::testing
