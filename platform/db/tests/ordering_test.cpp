/*
 * Checks the order in which rows are walked, and which row a key lookup lands on, for each
 * backend. A test adds rows, usually picks an order by index name or by a list of fields, goes to
 * the first row and compares the whole walk with the expected keys. The two larger tests write 300
 * rows in one transaction and commit it before reading, then compare the backward walk with the
 * exact reverse of the forward one.
 */
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/db/tests/dbtest.h"
#include "platform/db/transaction.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>

namespace qem::db::testing {
namespace {

// The order rows come in: by index, blanks first, case folded where the index says, and rows
// that tie on the order's fields in the order they were added.
using Ordering = StockTest;

TEST_P(Ordering, CaseInsensitiveIndexOrdersAndFindsWithoutRegardToCase) {
    addStock(stock, {{1, "banana"}, {2, "Apple"}, {3, "cherry"}, {4, "BANANA2"}});
    // The name is written "DESC" here and "Desc" in other tests: index names match without regard
    // to case.
    stock.setIndexName("DESC");
    stock.first();
    // Folded, "banana" is a prefix of "banana2" and comes first. Compared by plain bytes,
    // "BANANA2" would come before "banana".
    EXPECT_EQ(walk(stock, "Description"), (std::vector<std::string>{"Apple", "banana", "BANANA2", "cherry"}));
    EXPECT_TRUE(stock.findKey({"CHERRY"}));
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 3);
    // No description equals "b", so the cursor lands on the first key after it.
    stock.findNearest({"b"});
    EXPECT_EQ(stock.fieldByName("Description").asString(), "banana");
    EXPECT_THROW(stock.setIndexName("Nope"), NoSuchIndex);
}

TEST_P(Ordering, IndexFieldNamesOrderByAnyFields) {
    addStock(stock, {{40, "B"}, {41, "A"}, {42, "B"}});
    stock.setIndexFieldNames("Description;PluNumber");
    stock.first();
    EXPECT_EQ(walk(stock, "PluNumber"), (std::vector<std::string>{"41", "40", "42"}));
    // Rows 40 and 42 both have "B"; the second value is matched against PluNumber and picks 42.
    EXPECT_TRUE(stock.findKey({"B", 42}));
    stock.setIndexName("");
    stock.first();
    EXPECT_EQ(walk(stock, "PluNumber"), (std::vector<std::string>{"40", "41", "42"}));
}

TEST_P(Ordering, BlankKeysSortFirstAndCanBeWalkedPast) {
    addStock(stock, {{40, "B"}, {41, ""}, {42, ""}, {43, "A"}});
    stock.setIndexName("Desc");
    stock.first();
    EXPECT_EQ(walk(stock, "PluNumber"), (std::vector<std::string>{"41", "42", "43", "40"}));
    EXPECT_EQ(walkBackward(stock, "PluNumber"), (std::vector<std::string>{"40", "43", "42", "41"}));
}

TEST_P(Ordering, DescendingIndexWithBlanksWalksBothWaysAcrossPages) {
    // The last flag makes the index descending, which the checks on order below depend on.
    db.addIndex("Stock", {"ByQty", {"Quantity"}, false, false, true});
    {
        Transaction work({db});
        for (int i = 1; i <= 300; ++i) {
            stock.append();
            stock.fieldByName("PluNumber").setAsInteger(i);
            // Rows 3, 6, 9 and so on keep a null quantity, 100 in all. The other 200 share the
            // seven values 0 to 6, so each value is a long run of ties.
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
    // comesBefore is false for two blanks and for two equal quantities, so ties pass. A number
    // that follows a blank, or a larger number that follows a smaller one, fails the check.
    EXPECT_TRUE(std::is_sorted(quantities.begin(), quantities.end(), comesBefore));
    EXPECT_EQ(forward.size(), 300u);
    std::ranges::reverse(forward);
    EXPECT_EQ(walkBackward(stock, "PluNumber"), forward);
    // Going down, 3.5 falls between 4 and 3, so the nearest key at or after it is 3. An ascending
    // index would give 4.
    stock.findNearest({3.5});
    EXPECT_EQ(stock.fieldByName("Quantity").asFloat(), 3) << "the next key in descending order";
}

TEST_P(Ordering, UnkeyedTableKeepsInsertionOrder) {
    db.createTable(logLayout());
    Table log(db, "SunTemp");
    log.open();
    addLog(log, {"Zed", "Amy", "Bob"});
    log.first();
    EXPECT_EQ(walk(log, "Attendant"), (std::vector<std::string>{"Zed", "Amy", "Bob"}));
}

TEST_P(Ordering, CaseInsensitiveIndexesFoldAsciiLettersOnly) {
    // In UTF-8 "É" is the bytes C3 89 and "é" is C3 A9. Neither is folded, so row 3 comes before
    // row 1, and both come after "banana".
    addStock(stock, {{1, "éclair"}, {2, "apple"}, {3, "Éclair"}, {4, "Apple"}, {5, "banana"}});
    stock.setIndexName("Desc");
    stock.first();
    // "apple" and "Apple" are one key, in the order added; "é" and "É" are two, after every
    // ASCII letter.
    EXPECT_EQ(walk(stock, "PluNumber"), (std::vector<std::string>{"2", "4", "5", "3", "1"}));
    struct Case {
        const char* key;
        int found;  // 0: not found
    };
    // "APPLE" matches rows 2 and 4 and finds the one added first. "éCLAIR" finds row 1 because its
    // ASCII letters fold while the accented one must match exactly; "ECLAIR" has no accent and
    // matches nothing.
    for (const Case& c : std::vector<Case>{{"APPLE", 2}, {"ÉCLAIR", 3}, {"éCLAIR", 1}, {"ECLAIR", 0}}) {
        const bool found = stock.findKey({c.key});
        EXPECT_EQ(found ? stock.fieldByName("PluNumber").asInteger() : 0, c.found) << c.key;
    }
    stock.first();
    EXPECT_TRUE(stock.locate("Description", {"ÉCLAIR"}, {true, false}));
    EXPECT_EQ(stock.fieldByName("PluNumber").asInteger(), 3) << "locate folds the same letters";
}

TEST_P(Ordering, RowsThatTieComeInTheOrderTheyWereAddedBothWays) {
    db.addIndex("Stock", {"ByQty", {"Quantity"}, false, false, true});
    std::vector<std::string> added;
    {
        Transaction work({db});
        for (int i = 0; i < 300; ++i) {
            // 7 and 300 share no factor, so the 300 numbers are all different: 1, 8, 15 and so on,
            // with 2 reached only at i = 43. Ties broken by PluNumber instead of by order of
            // adding would therefore show up in the walk.
            const int plu = i * 7 % 300 + 1;  // not in key order
            stock.append();
            stock.fieldByName("PluNumber").setAsInteger(plu);
            // The three spellings fold to one key in Desc, and the quantity is 1 in every row, so
            // all 300 rows tie in both indexes.
            stock.fieldByName("Description").setAsString(std::array{"same", "SAME", "Same"}[i % 3]);
            stock.fieldByName("Quantity").setAsFloat(1);
            stock.post();
            added.push_back(std::to_string(plu));
        }
        work.commit();
    }
    const std::vector<std::string> reversed(added.rbegin(), added.rend());
    for (const char* index : {"Desc", "ByQty"}) {
        SCOPED_TRACE(index);
        stock.setIndexName(index);
        stock.first();
        EXPECT_EQ(walk(stock, "PluNumber"), added);
        EXPECT_EQ(walkBackward(stock, "PluNumber"), reversed);
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, Ordering, backends(), backendName);

}  // namespace
}  // namespace qem::db::testing
