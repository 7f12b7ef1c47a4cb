/*
 * Drives a Table through moves, look-ups, ranges and filters, and checks where the cursor stands
 * and what eof(), bof(), recNo() and recordCount() say. Tests fill the stock table with
 * addStock(), often against key order, and read it back with walk(). Those with 300 rows or more
 * exceed the cursor's page of 128, so they cross page edges. The suite is run on each backend that
 * backends() lists.
 */
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/db/tests/dbtest.h"

#include <gtest/gtest.h>

namespace qem::db::testing {
namespace {

using Cursor = StockTest;

// Without rows, each of the four moves must leave both ends set. A field then reads as blank and
// does not throw, while edit() and deleteRecord() need a current row and do.
TEST_P(Cursor, EmptyTableIsAtBothEndsWhateverTheMove) {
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

TEST_P(Cursor, NextOnTheLastRowSetsEofAndStaysThere) {
    // Added as 41, 40, so that reading 40, 41 proves the key order and not the order of insertion.
    addStock(stock, {{41, "B"}, {40, "A"}});
    stock.first();
    EXPECT_EQ(walk(stock, "PluNumber"), (std::vector<std::string>{"40", "41"}));
    EXPECT_TRUE(stock.eof());
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 41);
    // At eof the cursor still stands on 41, so a single prior() lands on 40 and clears eof.
    stock.prior();
    EXPECT_FALSE(stock.eof());
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 40);
    stock.prior();
    EXPECT_TRUE(stock.bof());
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 40);
}

TEST_P(Cursor, WalksAcrossPagesBothWaysWithoutLosingOrSkippingRows) {
    std::vector<std::pair<int, std::string>> rows;
    // Added from 300 down to 1, against key order. At 128 rows a page, a walk over them spans
    // three pages: 128, 128 and 44.
    for (int i = 300; i > 0; --i) rows.emplace_back(i, "Item" + std::to_string(i));
    addStock(stock, rows);
    stock.first();
    std::vector<std::string> forward = walk(stock, "PluNumber");
    ASSERT_EQ(forward.size(), 300u);
    EXPECT_EQ(forward.front(), "1");
    EXPECT_EQ(forward[199], "200");
    EXPECT_EQ(forward.back(), "300");
    int back = 0;
    // Counts a row before each prior(). The 300th prior() is made on row 1 and sets bof, which
    // ends the loop with a count of 300.
    for (stock.last(); !stock.bof(); stock.prior()) ++back;
    EXPECT_EQ(back, 300);
    stock.setRecNo(250);
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 250);
    EXPECT_EQ(stock.recNo(), 250);
    // A jump of 200 rows is longer than a page, so it cannot be served from one page alone.
    stock.moveBy(-200);
    EXPECT_EQ(stock.recNo(), 50);
    // One past the last of the 300 rows.
    stock.setRecNo(301);
    EXPECT_TRUE(stock.eof());
}

TEST_P(Cursor, OpenStandsOnTheFirstRowAndWalksOnFromItWithOrWithoutFilter) {
    std::vector<std::pair<int, std::string>> rows;
    for (int i = 300; i > 0; --i) rows.emplace_back(i, "Item" + std::to_string(i));
    addStock(stock, rows);
    for (bool filtered : {false, true}) {
        SCOPED_TRACE(filtered);
        stock.close();
        // Set while the table is closed, so open() itself must honour it. The multiples of 3 up to
        // 300 make the 100 rows expected below.
        if (filtered) stock.setFilter([](Dataset& row) { return row.fieldByName("PluNumber").asInteger() % 3 == 0; });
        stock.open();
        const std::string firstPlu = filtered ? "3" : "1";
        EXPECT_FALSE(stock.eof());
        EXPECT_FALSE(stock.bof());
        EXPECT_EQ(stock.fieldByName("PluNumber").asString(), firstPlu);
        EXPECT_EQ(stock.recNo(), 1);
        // A prior() on the first row sets bof but keeps the record, and the walk below still has
        // to begin with that row.
        stock.prior();
        EXPECT_TRUE(stock.bof());
        EXPECT_EQ(stock.fieldByName("PluNumber").asString(), firstPlu);
        std::vector<std::string> forward = walk(stock, "PluNumber");
        ASSERT_EQ(forward.size(), filtered ? 100u : 300u);
        EXPECT_EQ(forward.front(), firstPlu);
        // The second value shows that the first row is neither read twice nor followed by a gap.
        EXPECT_EQ(forward[1], filtered ? "6" : "2");
        EXPECT_EQ(forward.back(), "300");
    }
}

TEST_P(Cursor, OpenThenAppendAddsTheRowAndStandsOnIt) {
    addStock(stock, {{40, "A"}, {41, "B"}});
    // Closed and opened again so that append() meets a cursor straight from open(), before any
    // move.
    stock.close();
    stock.open();
    stock.append();
    stock.fieldByName("PluNumber").setAsInteger(39);
    stock.fieldByName("Description").setAsString("C");
    stock.post();
    EXPECT_EQ(stock.fieldByName("Description").asString(), "C");
    // 39 sorts before 40 and 41, so the row added last is number 1.
    EXPECT_EQ(stock.recNo(), 1);
    EXPECT_EQ(stock.recordCount(), 3);
    stock.first();
    EXPECT_EQ(walk(stock, "PluNumber"), (std::vector<std::string>{"39", "40", "41"}));
}

TEST_P(Cursor, FieldNamesMatchWithoutRegardToCase) {
    addStock(stock, {{40, "Bread"}});
    EXPECT_EQ(stock.fieldByName("DESCRIPTION").asString(), "Bread");
    EXPECT_EQ(stock.fieldByName("plunumber").asInteger(), 40);
    EXPECT_THROW(stock.fieldByName("Nope"), NoSuchField);
    EXPECT_FALSE(stock.findField("Nope").has_value());
}

TEST_P(Cursor, FindKeyIsExactAndLeavesTheCursorWhenNothingMatches) {
    addStock(stock, {{40, "A"}, {42, "C"}, {44, "E"}});
    stock.first();
    stock.next();
    EXPECT_FALSE(stock.findKey({43}));
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 42) << "cursor stays where it was";
    EXPECT_TRUE(stock.findKey({"44"})) << "the key converts to the field's kind";
    EXPECT_EQ(stock.fieldByName("Description").asString(), "E");
    // findKey() read only the matching row 44, so prior() has to fetch what lies before it.
    stock.prior();
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 42) << "moves go on from the found row";
}

TEST_P(Cursor, FindNearestGoesToTheNextKeyOrTheLastRowPastTheEnd) {
    addStock(stock, {{40, "A"}, {42, "C"}, {44, "E"}});
    struct Case {
        std::vector<Value> key;
        int expected;
    };
    // 41 is missing and goes on to 42, and 1 lies before the first row. 99 has nothing at or after
    // it and falls back to the last row, 44. A blank value sets no condition and gives the first
    // row, 40.
    for (const Case& c : std::vector<Case>{{{41}, 42}, {{42}, 42}, {{1}, 40}, {{99}, 44}, {{Value{}}, 40}}) {
        stock.findNearest(c.key);
        EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), c.expected) << c.key[0].asString();
    }
}

TEST_P(Cursor, RangesAreInclusiveAndAnEmptyRangeIsEmpty) {
    addStock(stock, {{40, "A"}, {41, "B"}, {42, "C"}, {43, "D"}});
    stock.setRange({41}, {42});
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 41);
    EXPECT_EQ(walk(stock, "PluNumber"), (std::vector<std::string>{"41", "42"}));
    EXPECT_EQ(stock.recordCount(), 2);
    stock.last();
    EXPECT_EQ(stock.recNo(), 2);
    EXPECT_FALSE(stock.findKey({43})) << "keys outside the range are not found";
    // No key lies between 50 and 60, so there is no current row, and cancelRange() has to start
    // again from the first one.
    stock.setRange({50}, {60});
    EXPECT_TRUE(stock.eof() && stock.bof());
    EXPECT_EQ(stock.recordCount(), 0);
    stock.cancelRange();
    EXPECT_EQ(stock.recordCount(), 4);
}

TEST_P(Cursor, WalksPagesBothWaysUnderARangeAndAFilterTogether) {
    std::vector<std::pair<int, std::string>> rows;
    for (int i = 1000; i > 0; --i) rows.emplace_back(i, i % 2 == 0 ? "even" : "odd");
    addStock(stock, rows);
    // The range leaves 800 rows, more than six pages of 128. The filter keeps every second one,
    // 102, 104 and so on up to 900, which makes 400.
    stock.setRange({101}, {900});
    stock.setFilter([](Dataset& row) { return row.fieldByName("Description").asString() == "even"; });
    std::vector<std::string> expected;
    for (int i = 102; i <= 900; i += 2) expected.push_back(std::to_string(i));
    stock.first();
    EXPECT_EQ(walk(stock, "PluNumber"), expected);
    EXPECT_EQ(walkBackward(stock, "PluNumber"), std::vector<std::string>(expected.rbegin(), expected.rend()));
    EXPECT_EQ(stock.recordCount(), 400);
    stock.last();
    EXPECT_EQ(stock.recNo(), 400);
    struct Case {
        int key;
        int expected;
    };
    // 1 lies below the range and gives its first passing row, 102. 501 is odd, so the filter
    // refuses it and 502 follows. 5000 lies past the range and gives its last passing row, 900.
    for (const Case& c : std::vector<Case>{{1, 102}, {501, 502}, {502, 502}, {5000, 900}}) {
        stock.findNearest({c.key});
        EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), c.expected) << c.key;
    }
}

TEST_P(Cursor, FilterSkipsRejectedRowsAcrossPagesAndCanRejectAll) {
    std::vector<std::pair<int, std::string>> rows;
    for (int i = 1; i <= 400; ++i) rows.emplace_back(i, i % 150 == 0 ? "keep" : "drop");
    addStock(stock, rows);
    // Only 150 and 300 pass. Rows 1 to 128 fill a whole page with refused rows, so fetch() must
    // read a second page before it has anything to show.
    stock.setFilter([](Dataset& row) { return row.fieldByName("Description").asString() == "keep"; });
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 150);
    EXPECT_EQ(walk(stock, "PluNumber"), (std::vector<std::string>{"150", "300"}));
    EXPECT_EQ(stock.recordCount(), 2);
    stock.last();
    EXPECT_EQ(stock.recNo(), 2);
    // The cursor stands on 300, but locate() gives fetch() no starting position, so it searches
    // from the first row and finds 150.
    EXPECT_TRUE(stock.locate("Description", {"keep"}));
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 150);

    // With all rows refused, fetch() goes on through three full pages and stops at the fourth,
    // which is short with 16 rows.
    stock.setFilter([](Dataset&) { return false; });
    EXPECT_TRUE(stock.eof() && stock.bof());
    EXPECT_EQ(stock.recordCount(), 0);
    EXPECT_FALSE(stock.findKey({150}));
    // No row is current under the filter before this, so clearFilter() takes its way through
    // first().
    stock.clearFilter();
    EXPECT_EQ(stock.recordCount(), 400);
}

TEST_P(Cursor, LocateMatchesWholeOrPartialValuesWithChosenCase) {
    addStock(stock, {{40, "Coke 500ml"}, {41, "coke 2l"}, {42, "Pie"}});
    struct Case {
        std::string text;
        LocateOptions options;
        int expected;  // 0: not found
    };
    // The first option ignores case, the second allows a partial value. "COKE" with both matches
    // 40 and 41, and the lower key wins. "Pies" fails because the first four characters of "Pie"
    // are still only "Pie".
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
    // The names and values pair up by position, and both fields must match the same row.
    EXPECT_TRUE(stock.locate("PluNumber;Description", {42, "Pie"}));
    EXPECT_THROW(stock.locate("Nope", {1}), NoSuchField);
}

TEST_P(Cursor, ClosedTableRefusesAccessAndRunsItsHookOnce) {
    int closed = 0;
    stock.setAfterClose([&] { ++closed; });
    stock.close();
    // The table is closed already, so this call must not run the hook a second time.
    stock.close();
    EXPECT_EQ(closed, 1);
    EXPECT_THROW(stock.first(), CursorStateError);
    EXPECT_THROW(stock.fieldByName("PluNumber"), DbError);
}

INSTANTIATE_TEST_SUITE_P(Backends, Cursor, backends(), backendName);

}  // namespace
}  // namespace qem::db::testing
