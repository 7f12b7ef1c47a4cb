#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"

#include <algorithm>
#include <optional>
#include "platform/db/tests/dbtest.h"

#include <gtest/gtest.h>

namespace qem::db::testing {
namespace {

class Cursor : public DbTest {
protected:
    void SetUp() override {
        db.createTable(stockLayout());
        stock.open();
    }
    Database db = folder("PermData");
    Table stock{db, "Stock"};
};

TEST_F(Cursor, EmptyTableIsAtBothEndsWhateverTheMove) {
    for (auto move : {&Table::first, &Table::last, &Table::next, &Table::prior}) {
        (stock.*move)();
        EXPECT_TRUE(stock.eof());
        EXPECT_TRUE(stock.bof());
    }
    EXPECT_EQ(stock.recordCount(), 0);
    EXPECT_EQ(stock.recNo(), 0);
    EXPECT_TRUE(stock.isEmpty());
    EXPECT_TRUE(stock.fieldByName("Description").isNull());
    EXPECT_THROW(stock.edit(), CursorStateError);
    EXPECT_THROW(stock.deleteRecord(), CursorStateError);
}

TEST_F(Cursor, NextOnTheLastRowSetsEofAndStaysThere) {
    addStock(stock, {{41, "B"}, {40, "A"}});
    stock.first();
    EXPECT_EQ(walk(stock, "PluNumber"), (std::vector<std::string>{"40", "41"}));
    EXPECT_TRUE(stock.eof());
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 41);
    stock.prior();
    EXPECT_FALSE(stock.eof());
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 40);
    stock.prior();
    EXPECT_TRUE(stock.bof());
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 40);
}

TEST_F(Cursor, WalksAcrossPagesBothWaysWithoutLosingOrSkippingRows) {
    std::vector<std::pair<int, std::string>> rows;
    for (int i = 300; i > 0; --i) rows.emplace_back(i, "Item" + std::to_string(i));
    addStock(stock, rows);
    stock.first();
    std::vector<std::string> forward = walk(stock, "PluNumber");
    ASSERT_EQ(forward.size(), 300u);
    EXPECT_EQ(forward.front(), "1");
    EXPECT_EQ(forward[199], "200");
    EXPECT_EQ(forward.back(), "300");
    int back = 0;
    for (stock.last(); !stock.bof(); stock.prior()) ++back;
    EXPECT_EQ(back, 300);
    stock.setRecNo(250);
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 250);
    EXPECT_EQ(stock.recNo(), 250);
    stock.moveBy(-200);
    EXPECT_EQ(stock.recNo(), 50);
    stock.setRecNo(301);
    EXPECT_TRUE(stock.eof());
}

TEST_F(Cursor, OpenStandsOnTheFirstRowAndWalksOnFromItWithOrWithoutFilter) {
    std::vector<std::pair<int, std::string>> rows;
    for (int i = 300; i > 0; --i) rows.emplace_back(i, "Item" + std::to_string(i));
    addStock(stock, rows);
    for (bool filtered : {false, true}) {
        SCOPED_TRACE(filtered);
        stock.close();
        if (filtered) stock.setFilter([](Dataset& row) { return row.fieldByName("PluNumber").asInteger() % 3 == 0; });
        stock.open();
        const std::string firstPlu = filtered ? "3" : "1";
        EXPECT_FALSE(stock.eof());
        EXPECT_FALSE(stock.bof());
        EXPECT_EQ(stock.fieldByName("PluNumber").asString(), firstPlu);
        EXPECT_EQ(stock.recNo(), 1);
        stock.prior();
        EXPECT_TRUE(stock.bof());
        EXPECT_EQ(stock.fieldByName("PluNumber").asString(), firstPlu);
        std::vector<std::string> forward = walk(stock, "PluNumber");
        ASSERT_EQ(forward.size(), filtered ? 100u : 300u);
        EXPECT_EQ(forward.front(), firstPlu);
        EXPECT_EQ(forward[1], filtered ? "6" : "2");
        EXPECT_EQ(forward.back(), "300");
    }
}

TEST_F(Cursor, OpenThenAppendAddsTheRowAndStandsOnIt) {
    addStock(stock, {{40, "A"}, {41, "B"}});
    stock.close();
    stock.open();
    stock.append();
    stock.fieldByName("PluNumber").setAsInteger(39);
    stock.fieldByName("Description").setAsString("C");
    stock.post();
    EXPECT_EQ(stock.fieldByName("Description").asString(), "C");
    EXPECT_EQ(stock.recNo(), 1);
    EXPECT_EQ(stock.recordCount(), 3);
    stock.first();
    EXPECT_EQ(walk(stock, "PluNumber"), (std::vector<std::string>{"39", "40", "41"}));
}

TEST_F(Cursor, FieldNamesMatchWithoutRegardToCase) {
    addStock(stock, {{40, "Bread"}});
    EXPECT_EQ(stock.fieldByName("DESCRIPTION").asString(), "Bread");
    EXPECT_EQ(stock.fieldByName("plunumber").asInteger(), 40);
    EXPECT_THROW(stock.fieldByName("Nope"), NoSuchField);
    EXPECT_FALSE(stock.findField("Nope").has_value());
}

TEST_F(Cursor, FindKeyIsExactAndLeavesTheCursorWhenNothingMatches) {
    addStock(stock, {{40, "A"}, {42, "C"}, {44, "E"}});
    stock.first();
    stock.next();
    EXPECT_FALSE(stock.findKey({43}));
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 42) << "cursor stays where it was";
    EXPECT_TRUE(stock.findKey({"44"})) << "the key converts to the field's kind";
    EXPECT_EQ(stock.fieldByName("Description").asString(), "E");
    stock.prior();
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 42) << "moves go on from the found row";
}

TEST_F(Cursor, FindNearestGoesToTheNextKeyOrTheLastRowPastTheEnd) {
    addStock(stock, {{40, "A"}, {42, "C"}, {44, "E"}});
    struct Case {
        std::vector<Value> key;
        int expected;
    };
    for (const Case& c : std::vector<Case>{{{41}, 42}, {{42}, 42}, {{1}, 40}, {{99}, 44}, {{Value{}}, 40}}) {
        stock.findNearest(c.key);
        EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), c.expected) << c.key[0].asString();
    }
}

TEST_F(Cursor, CaseInsensitiveIndexOrdersAndFindsWithoutRegardToCase) {
    addStock(stock, {{1, "banana"}, {2, "Apple"}, {3, "cherry"}, {4, "BANANA2"}});
    stock.setIndexName("DESC");
    stock.first();
    EXPECT_EQ(walk(stock, "Description"), (std::vector<std::string>{"Apple", "banana", "BANANA2", "cherry"}));
    EXPECT_TRUE(stock.findKey({"CHERRY"}));
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 3);
    stock.findNearest({"b"});
    EXPECT_EQ(stock.fieldByName("Description").asString(), "banana");
    EXPECT_THROW(stock.setIndexName("Nope"), NoSuchIndex);
}

TEST_F(Cursor, RangesAreInclusiveAndAnEmptyRangeIsEmpty) {
    addStock(stock, {{40, "A"}, {41, "B"}, {42, "C"}, {43, "D"}});
    stock.setRange({41}, {42});
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 41);
    EXPECT_EQ(walk(stock, "PluNumber"), (std::vector<std::string>{"41", "42"}));
    EXPECT_EQ(stock.recordCount(), 2);
    stock.last();
    EXPECT_EQ(stock.recNo(), 2);
    EXPECT_FALSE(stock.findKey({43})) << "keys outside the range are not found";
    stock.setRange({50}, {60});
    EXPECT_TRUE(stock.eof() && stock.bof());
    EXPECT_EQ(stock.recordCount(), 0);
    stock.cancelRange();
    EXPECT_EQ(stock.recordCount(), 4);
}

TEST_F(Cursor, FilterSkipsRejectedRowsAcrossPagesAndCanRejectAll) {
    std::vector<std::pair<int, std::string>> rows;
    for (int i = 1; i <= 400; ++i) rows.emplace_back(i, i % 150 == 0 ? "keep" : "drop");
    addStock(stock, rows);
    stock.setFilter([](Dataset& row) { return row.fieldByName("Description").asString() == "keep"; });
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 150);
    EXPECT_EQ(walk(stock, "PluNumber"), (std::vector<std::string>{"150", "300"}));
    EXPECT_EQ(stock.recordCount(), 2);
    stock.last();
    EXPECT_EQ(stock.recNo(), 2);
    EXPECT_TRUE(stock.locate("Description", {"keep"}));
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 150);

    stock.setFilter([](Dataset&) { return false; });
    EXPECT_TRUE(stock.eof() && stock.bof());
    EXPECT_EQ(stock.recordCount(), 0);
    EXPECT_FALSE(stock.findKey({150}));
    stock.clearFilter();
    EXPECT_EQ(stock.recordCount(), 400);
}

TEST_F(Cursor, LocateMatchesWholeOrPartialValuesWithChosenCase) {
    addStock(stock, {{40, "Coke 500ml"}, {41, "coke 2l"}, {42, "Pie"}});
    struct Case {
        std::string text;
        LocateOptions options;
        int expected;  // 0: not found
    };
    for (const Case& c : std::vector<Case>{{"coke 2l", {}, 41},
                                           {"COKE 2L", {}, 0},
                                           {"COKE 2L", {true, false}, 41},
                                           {"coke", {false, true}, 41},
                                           {"COKE", {true, true}, 40},
                                           {"Pie", {false, true}, 42},
                                           {"Pies", {false, true}, 0}}) {
        stock.first();
        const bool found = stock.locate("description", {c.text}, c.options);
        EXPECT_EQ(found ? stock.fieldByName("PluNumber").asInteger() : 0, c.expected) << c.text;
    }
    EXPECT_TRUE(stock.locate("PluNumber;Description", {42, "Pie"}));
    EXPECT_THROW(stock.locate("Nope", {1}), NoSuchField);
}

TEST_F(Cursor, IndexFieldNamesOrderByAnyFields) {
    addStock(stock, {{40, "B"}, {41, "A"}, {42, "B"}});
    stock.setIndexFieldNames("Description;PluNumber");
    stock.first();
    EXPECT_EQ(walk(stock, "PluNumber"), (std::vector<std::string>{"41", "40", "42"}));
    EXPECT_TRUE(stock.findKey({"B", 42}));
    stock.setIndexName("");
    stock.first();
    EXPECT_EQ(walk(stock, "PluNumber"), (std::vector<std::string>{"40", "41", "42"}));
}

TEST_F(Cursor, BlankKeysSortFirstAndCanBeWalkedPast) {
    addStock(stock, {{40, "B"}, {41, ""}, {42, ""}, {43, "A"}});
    stock.setIndexName("Desc");
    stock.first();
    EXPECT_EQ(walk(stock, "PluNumber"), (std::vector<std::string>{"41", "42", "43", "40"}));
    stock.last();
    std::vector<std::string> back;
    for (; !stock.bof(); stock.prior()) back.push_back(stock.fieldByName("PluNumber").asString());
    EXPECT_EQ(back, (std::vector<std::string>{"40", "43", "42", "41"}));
}

TEST_F(Cursor, DescendingIndexWithBlanksWalksBothWaysAcrossPages) {
    db.addIndex("Stock", {"ByQty", {"Quantity"}, false, false, true});
    {
        Transaction work({db});
        for (int i = 1; i <= 300; ++i) {
            stock.append();
            stock.fieldByName("PluNumber").setAsInteger(i);
            if (i % 3 != 0) stock.fieldByName("Quantity").setAsFloat(i % 7);  // ties, and blanks
            stock.post();
        }
        work.commit();
    }
    stock.setIndexName("ByQty");
    stock.first();
    std::vector<std::string> forward;
    std::vector<std::optional<double>> quantities;
    for (; !stock.eof(); stock.next()) {
        forward.push_back(stock.fieldByName("PluNumber").asString());
        const Field quantity = stock.fieldByName("Quantity");
        quantities.push_back(quantity.isNull() ? std::nullopt : std::optional<double>(quantity.asFloat()));
    }
    // Larger quantities first, blanks last.
    const auto comesBefore = [](std::optional<double> a, std::optional<double> b) { return a && (!b || *a > *b); };
    EXPECT_TRUE(std::is_sorted(quantities.begin(), quantities.end(), comesBefore));
    std::vector<std::string> backward;
    for (stock.last(); !stock.bof(); stock.prior()) backward.push_back(stock.fieldByName("PluNumber").asString());
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(forward.size(), 300u);
    EXPECT_EQ(forward, backward);
    stock.findNearest({3.5});
    EXPECT_EQ(stock.fieldByName("Quantity").asFloat(), 3) << "the next key in descending order";
}

TEST_F(Cursor, UnkeyedTableKeepsInsertionOrder) {
    db.createTable(logLayout());
    Table log(db, "SunTemp");
    log.open();
    for (const char* who : {"Zed", "Amy", "Bob"}) {
        log.append();
        log.fieldByName("Attendant").setAsString(who);
        log.post();
    }
    log.first();
    EXPECT_EQ(walk(log, "Attendant"), (std::vector<std::string>{"Zed", "Amy", "Bob"}));
}

TEST_F(Cursor, ClosedTableRefusesAccessAndRunsItsHookOnce) {
    int closed = 0;
    stock.setAfterClose([&] { ++closed; });
    stock.close();
    stock.close();
    EXPECT_EQ(closed, 1);
    EXPECT_THROW(stock.first(), CursorStateError);
    EXPECT_THROW(stock.fieldByName("PluNumber"), DbError);
}

}  // namespace
}  // namespace qem::db::testing
