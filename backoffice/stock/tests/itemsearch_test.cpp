// The stock searches over a small stock table: what TfrmSearchMain lists, and where the typed keys
// of each search lead, through the grid's rows and through the table's description index.

#include "backoffice/stock/itemsearch.h"

#include "backoffice/stock/tests/searchstation.h"
#include "common/tablemodel/typeahead.h"
#include "domain/stock/stocksearch.h"
#include "tables/fieldnames.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::backoffice::stock {
namespace {

using ::testing::ElementsAre;
using domain::stock::StockDescriptionColumn;

class ItemSearchTest : public fixture::SearchStationTest {
protected:
    static std::vector<double> numbers(const tablemodel::TableModel& rows)
    {
        std::vector<double> listed;
        for (int row = 0; row < rows.rowCount(); ++row)
            listed.push_back(itemNumberAt(rows, row));
        return listed;
    }

    // The keys typed one by one ('\b' for Backspace) with `keys`: the search text after each.
    static std::vector<std::string> typed(tablemodel::SearchKeys keys, const std::string& presses)
    {
        tablemodel::TypeAhead search(keys);
        std::vector<std::string> texts;
        for (const char key : presses) {
            key == '\b' ? search.backspace() : search.type(key);
            texts.push_back(search.text());
        }
        return texts;
    }

    tablemodel::TableModel rows{domain::stock::stockSearchColumns()};
};

TEST_F(ItemSearchTest, TheSearchListsTheScopeInEitherOrder)
{
    const StockSearchScope everything{.stockTable = std::string(fixture::kStockTable)};
    listStockItems(everything, StockOrder::Alphabetical, rows);
    EXPECT_THAT(numbers(rows), ElementsAre(3001, 3002, 1001, 4002)) << "descriptions without regard to case";
    EXPECT_EQ(rows.text(2, 2), "32.99");

    listStockItems(everything, StockOrder::Numeric, rows);
    EXPECT_THAT(numbers(rows), ElementsAre(1001, 3001, 3002, 4002));
    listStockItems({.stockTable = everything.stockTable, .group = "DRINK"}, StockOrder::Numeric, rows);
    EXPECT_THAT(numbers(rows), ElementsAre(1001, 3001));
    listStockItems({.stockTable = everything.stockTable, .group = "DRINK"}, StockOrder::Alphabetical, rows);
    EXPECT_THAT(numbers(rows), ElementsAre(3001, 1001));
}

TEST_F(ItemSearchTest, EachSearchTakesItsOwnKeys)
{
    // Backspace on an empty text, a letter, a digit (nothing), a blank, Backspace.
    const std::string presses = "\bT9a \b";
    EXPECT_THAT(typed(kSearchMainKeys, presses), ElementsAre("", "t", "t", "ta", "ta", "t"));
    EXPECT_THAT(typed(kSearchPluKeys, presses), ElementsAre("", "t", "t", "ta", "ta ", "ta"));
}

// Where "T", "e", "a" and the rest lead: the nearest description at or after the text.
struct NearestCase {
    std::string presses;
    tablemodel::SearchKeys keys;
    const char* description;
};

class NearestItemTest : public ItemSearchTest, public ::testing::WithParamInterface<NearestCase> {
protected:
    std::string textOf(const NearestCase& nearest) { return typed(nearest.keys, nearest.presses).back(); }
};

TEST_P(NearestItemTest, TheGridOfTheMainSearchAndTheTableOfThePluSearchReachTheSameItem)
{
    const NearestCase& nearest = GetParam();
    const std::string text = textOf(nearest);
    listStockItems({.stockTable = std::string(fixture::kStockTable)}, StockOrder::Alphabetical, rows);
    EXPECT_EQ(rows.text(tablemodel::nearestRow(rows, StockDescriptionColumn, text), StockDescriptionColumn),
              nearest.description);

    db::Table stock("PermData", fixture::kStockTable);
    stock.open();  // in number order, as the item screen holds it
    stock.last();
    moveToNearestDescription(stock, text);
    EXPECT_EQ(stock.fieldByName(field::Stock::Description).asString(), nearest.description);
}

INSTANTIATE_TEST_SUITE_P(Keys, NearestItemTest,
                         ::testing::Values(NearestCase{"Tea", kSearchMainKeys, "TEA BAGS 100"},
                                           NearestCase{"T", kSearchMainKeys, "TAPE"},
                                           NearestCase{"Tea7", kSearchMainKeys, "TEA BAGS 100"},
                                           NearestCase{"sun\b\b\b\b", kSearchMainKeys, "Sunflower oil 750ml"},
                                           // the main search drops the blank: "teab" is past "tea bags"
                                           NearestCase{"tea b", kSearchMainKeys, "TEABREAK BISCUITS"},
                                           NearestCase{"tea b", kSearchPluKeys, "TEA BAGS 100"},
                                           NearestCase{"z", kSearchPluKeys, "TEABREAK BISCUITS"}));

}  // namespace
}  // namespace qem::backoffice::stock
