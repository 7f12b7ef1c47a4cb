/*
 * Checks how a Table cursor passes between browsing, editing and inserting, and where it stands
 * after each step. Every test begins with the rows 40 A, 41 B and 42 C in an open Stock table.
 * edit() or append() opens a pending row, the field setters fill it, and post() stores it or
 * throws, while cancel() drops it. Where a test needs to know what is really stored, or needs a
 * competing change, it opens a second Table on the same folder.
 */
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/db/tests/dbtest.h"

#include <gtest/gtest.h>

namespace qem::db::testing {
namespace {

class Editing : public StockTest {
protected:
    void SetUp() override {
        // The base must run first: it creates the table and opens the cursor that addStock writes
        // through.
        StockTest::SetUp();
        addStock(stock, {{40, "A"}, {41, "B"}, {42, "C"}});
    }
    int plu() { return static_cast<int>(stock.fieldByName("PluNumber").asInteger()); }
};

TEST_P(Editing, KeyViolationLeavesTheTableUnchangedAndTheEditOpen) {
    stock.append();
    stock.fieldByName("PluNumber").setAsInteger(41);
    stock.fieldByName("Description").setAsString("Dup");
    EXPECT_THROW(stock.post(), KeyViolation);
    EXPECT_EQ(stock.state(), DatasetState::Insert);
    // The refused insert keeps its other values, so a free key is enough: the row posts as 43 with
    // the description Dup.
    stock.fieldByName("PluNumber").setAsInteger(43);
    stock.post();
    EXPECT_EQ(stock.recordCount(), 4);

    ASSERT_TRUE(stock.findKey({40}));
    stock.edit();
    // An edit can collide as well: 40 may not become 42 while another row has that key. Cancelling
    // goes back to the stored 40.
    stock.fieldByName("PluNumber").setAsInteger(42);
    EXPECT_THROW(stock.post(), KeyViolation);
    EXPECT_EQ(stock.state(), DatasetState::Edit);
    stock.cancel();
    EXPECT_EQ(plu(), 40);
    Table other(db, "Stock");
    other.open();
    EXPECT_EQ(walk(other, "Description"), (std::vector<std::string>{"A", "B", "C", "Dup"}));
}

TEST_P(Editing, PostStaysOnTheRowWhereverItsKeyNowSorts) {
    ASSERT_TRUE(stock.findKey({40}));
    stock.edit();
    stock.fieldByName("PluNumber").setAsInteger(50);
    stock.post();
    EXPECT_EQ(plu(), 50);
    // Key 50 now sorts after 42, so the row before it is 42; from its old place at the front there
    // would be none.
    stock.prior();
    EXPECT_EQ(plu(), 42);
    stock.first();
    EXPECT_EQ(walk(stock, "PluNumber"), (std::vector<std::string>{"41", "42", "50"}));
}

TEST_P(Editing, CancelUndoesEditAndInsert) {
    stock.first();
    stock.next();
    stock.edit();
    stock.fieldByName("Description").setAsString("Changed");
    stock.cancel();
    EXPECT_EQ(stock.fieldByName("Description").asString(), "B");
    // The cursor stands on 41 when the insert begins, and cancelling has to bring it back there.
    stock.append();
    stock.fieldByName("PluNumber").setAsInteger(99);
    stock.cancel();
    EXPECT_EQ(plu(), 41) << "back on the row before the insert";
    EXPECT_EQ(stock.recordCount(), 3);
}

TEST_P(Editing, MovingPostsAPendingEdit) {
    stock.first();
    stock.edit();
    stock.fieldByName("Description").setAsString("Posted");
    stock.next();
    EXPECT_EQ(stock.state(), DatasetState::Browse);
    ASSERT_TRUE(stock.findKey({40}));
    EXPECT_EQ(stock.fieldByName("Description").asString(), "Posted");
}

TEST_P(Editing, WritesOutsideEditAreRefused) {
    EXPECT_THROW(stock.fieldByName("Description").setAsString("x"), CursorStateError);
    EXPECT_THROW(stock.post(), CursorStateError);
}

TEST_P(Editing, DeleteMovesToTheNextRowOrTheNewLastRow) {
    ASSERT_TRUE(stock.findKey({41}));
    // Deleting 41 moves on to 42. Deleting 42 leaves no next row, so the cursor falls back to 40
    // with eof() set; deleting 40 leaves the table empty, with eof() and bof() both true.
    stock.deleteRecord();
    EXPECT_EQ(plu(), 42);
    stock.deleteRecord();
    EXPECT_EQ(plu(), 40);
    EXPECT_TRUE(stock.eof());
    stock.deleteRecord();
    EXPECT_TRUE(stock.eof() && stock.bof());
    EXPECT_EQ(stock.recordCount(), 0);
}

TEST_P(Editing, DeletingEveryRowFromTheFirstEmptiesTheTable) {
    // The loop needs no next(), since each delete brings the following row under the cursor. It
    // must start at the first row, or eof() would come while earlier rows remain.
    stock.first();
    while (!stock.eof()) stock.deleteRecord();
    EXPECT_EQ(stock.recordCount(), 0);
}

TEST_P(Editing, EditStartsFromTheStoredRowNotAStalePage) {
    stock.first();
    Table other(db, "Stock");
    other.open();
    other.edit();
    other.fieldByName("Quantity").setAsFloat(5);
    other.post();
    // This cursor read the row while Quantity was blank. edit() must fetch it again, giving 5 + 1
    // = 6; the old values would give 1 and lose the other cursor's change.
    stock.edit();
    stock.fieldByName("Quantity").setAsFloat(stock.fieldByName("Quantity").asFloat() + 1);
    stock.post();
    other.refresh();
    EXPECT_EQ(other.fieldByName("Quantity").asFloat(), 6);
}

TEST_P(Editing, EditOfARowDeletedMeanwhileFailsClearly) {
    stock.first();
    Table other(db, "Stock");
    other.open();
    other.deleteRecord();
    EXPECT_THROW(stock.edit(), DbError);
}

TEST_P(Editing, BlankStaysDistinctFromZeroAndMoneyIsExact) {
    stock.append();
    stock.fieldByName("PluNumber").setAsInteger(60);
    // Money counts in ten-thousandths, so 12.3456 is kept as 123456 units. Quantity is left unset
    // in this row and written as 0 in the next; asFloat() gives 0 for a blank too, so only
    // isNull() tells them apart.
    stock.fieldByName("CostPrice").setAsString("12.3456");
    stock.post();
    stock.append();
    stock.fieldByName("PluNumber").setAsInteger(61);
    stock.fieldByName("Quantity").setAsFloat(0);
    stock.fieldByName("CostPrice").setAsMoney({0});
    stock.post();
    Table fresh(db, "Stock");
    fresh.open();
    ASSERT_TRUE(fresh.findKey({60}));
    EXPECT_TRUE(fresh.fieldByName("Quantity").isNull());
    EXPECT_EQ(fresh.fieldByName("Quantity").asFloat(), 0);
    EXPECT_EQ(fresh.fieldByName("CostPrice").asMoney().units, 123456);
    ASSERT_TRUE(fresh.findKey({61}));
    EXPECT_FALSE(fresh.fieldByName("Quantity").isNull());
    EXPECT_FALSE(fresh.fieldByName("CostPrice").isNull());
}

TEST_P(Editing, FieldWritesConvertToTheFieldsKind) {
    stock.append();
    stock.fieldByName("PluNumber").setAsString("70");
    stock.fieldByName("Description").setAsString("A description far longer than twenty");
    stock.fieldByName("Quantity").setAsString("1.5");
    // A refused write throws at the setter, not at post(), and leaves the earlier value: Quantity
    // is still 1.5 afterwards. Text that is too long is cut to the field's 20 characters instead.
    EXPECT_THROW(stock.fieldByName("Quantity").setAsString("lots"), ValueError);
    EXPECT_THROW(stock.fieldByName("PluNumber").setAsFloat(1e12), ValueError);
    stock.post();
    EXPECT_EQ(stock.fieldByName("Description").asString(), "A description far lo");
    EXPECT_EQ(stock.fieldByName("Quantity").asFloat(), 1.5);
}

TEST_P(Editing, ReopeningAfterTheTableWasRecreatedUsesItsNewLayout) {
    stock.close();
    TableLayout wider = stockLayout();
    wider.fields.push_back({"Barcode", FieldKind::Alpha, 13});
    db.createTable(wider);
    stock.open();
    addStock(stock, {{40, "A"}});
    stock.first();
    // Four stock fields plus Barcode make five. addStock never sets Barcode, so it reads as blank.
    EXPECT_EQ(stock.fieldCount(), 5);
    EXPECT_TRUE(stock.fieldByName("Barcode").isNull());
}

TEST_P(Editing, ATableMadeAnewWithOtherKindsReadsAsItsNewLayout) {
    stock.first();  // the rows read once with the old kinds
    stock.close();
    TableLayout numbered = stockLayout();
    numbered.fields[1].kind = FieldKind::Long;  // Description now holds numbers
    // The one secondary index is the case-insensitive one on Description, so it goes when that
    // field stops being text.
    numbered.indexes.clear();
    db.createTable(numbered);
    stock.open();
    stock.append();
    stock.fieldByName("PluNumber").setAsInteger(41);
    stock.fieldByName("Description").setAsInteger(7);
    stock.post();
    stock.first();
    // Reading 7 back shows that the reopened cursor takes the field's kind from the new layout,
    // not from its earlier reads.
    EXPECT_EQ(stock.fieldByName("Description").asInteger(), 7);
    EXPECT_EQ(stock.recordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Backends, Editing, backends(), backendName);

}  // namespace
}  // namespace qem::db::testing
