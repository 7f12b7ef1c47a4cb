/*
 * Checks how a table hands out AutoInc numbers: counting on from the highest, kept through deletes
 * and layout changes, and given back when the row that took them does not land. add() posts a row
 * and returns its number, so the tests read as series of expected numbers.
 */
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/db/tests/dbtest.h"
#include "platform/db/transaction.h"
#include "testing/process/childprocess.h"

#include <gtest/gtest.h>

namespace qem::db::testing {
namespace {

using qem::testing::process::ChildProcess;

// Receipt-like: numbered by the table, keyed on a short code.
class AutoIncrement : public DbTest {
protected:
    void SetUp() override {
        db.createTable({"Receipt", 1, {{"Id", FieldKind::AutoInc}, {"Code", FieldKind::Alpha, 5}}, {"Code"}, {}});
        receipts.open();
    }
    // Posts a new row with the code; the number the table gave it.
    static std::int64_t add(Table& t, const char* code) {
        t.append();
        t.fieldByName("Code").setAsString(code);
        t.post();
        return t.fieldByName("Id").asInteger();
    }
    // Declared before receipts, which is constructed from it.
    Database db = folder("Data");
    Table receipts{db, "Receipt"};
};

TEST_P(AutoIncrement, NumbersAreNeverReusedNorLostToAFailedPost) {
    EXPECT_EQ(add(receipts, "a"), 1);
    EXPECT_EQ(add(receipts, "b"), 2);
    EXPECT_THROW(add(receipts, "b"), KeyViolation);
    // The refused post left the table in insert mode, so the new row is dropped before moving on.
    receipts.cancel();
    receipts.last();
    receipts.deleteRecord();
    // Not 2, though the row with that number is gone, and not 4, though a post failed in between.
    EXPECT_EQ(add(receipts, "c"), 3);
}

TEST_P(AutoIncrement, AWrittenNumberOnlyRaisesTheCountAndALayoutChangeKeepsIt) {
    const auto write = [&](std::int64_t id, const char* code) {
        receipts.append();
        receipts.fieldByName("Id").setAsInteger(id);
        receipts.fieldByName("Code").setAsString(code);
        receipts.post();
    };
    write(10, "x");
    EXPECT_EQ(add(receipts, "a"), 11);
    // 5 is below the 11 given last, so the count goes on to 12.
    write(5, "y");
    EXPECT_EQ(add(receipts, "b"), 12) << "a lower number leaves the count";
    receipts.close();
    db.addIndex("Receipt", {"ByCode", {"Code"}});
    receipts.open();
    EXPECT_EQ(add(receipts, "c"), 13);
}

TEST_P(AutoIncrement, AnotherProgramGoesOnFromTheHighestNumberEverGivenAfterEveryRowIsDeleted) {
    add(receipts, "a");
    add(receipts, "b");
    receipts.first();
    while (!receipts.eof()) receipts.deleteRecord();
    receipts.close();
    // The child opens the folder by its location with a Table of its own, so it must learn the
    // count from what is stored.
    ChildProcess other([&] {
        Table own(Database::at(db.location()), "Receipt");
        own.open();
        add(own, "c");
    });
    ASSERT_TRUE(other.succeeded());
    receipts.open();
    EXPECT_EQ(receipts.fieldByName("Id").asInteger(), 3);
}

TEST_P(AutoIncrement, ARolledBackNumberIsGivenAgain) {
    add(receipts, "a");
    {
        // Leaves its scope without commit(), which undoes the row and its number 2.
        Transaction work({db});
        EXPECT_EQ(add(receipts, "b"), 2);
    }
    EXPECT_EQ(add(receipts, "c"), 2);
    Transaction outer({db});
    {
        Transaction inner({db});
        EXPECT_EQ(add(receipts, "d"), 3);
    }
    EXPECT_EQ(add(receipts, "e"), 3) << "an inner rollback takes its numbers back too";
    outer.commit();
    receipts.first();
    EXPECT_EQ(walk(receipts, "Code"), (std::vector<std::string>{"a", "c", "e"}));
}

INSTANTIATE_TEST_SUITE_P(Backends, AutoIncrement, backends(), backendName);

}  // namespace
}  // namespace qem::db::testing
