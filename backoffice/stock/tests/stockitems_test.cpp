/*
 * Checks the item editor: which numbers it accepts for a new item, how a new item and its movement
 * row stay in step, and what each price box computes. The fixture lays out item 100 with a seeded
 * movement row and opens the editor on it, so tests that insert nothing work on that item.
 * Messages must be scripted on the prompter before the call that shows them. Results are read
 * partly from the editor's current record and partly by opening the tables again.
 */
#include "backoffice/stock/stockitems.h"

#include "backoffice/stock/movementledger.h"
#include "backoffice/stock/tests/stockstation.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "testing/prompts/scriptedprompter.h"

#include <gtest/gtest.h>

namespace qem::backoffice::stock::tests {

namespace {

namespace item = field::Stock;
using domain::pricing::ItemPrices;

class StockItemsTest : public StockStationTest {
protected:
    // The order matters: the item is added before CreateStMove so that the seed gives it a
    // movement row, that work is committed, and only then does the editor open its tables.
    StockItemsTest()
    {
        tables::CreateStockCom();
        addItem(1, {100, "TEA BAGS 100", "DRINKS", 6, money("80.00"), 14});
        db::Transaction work({folders.permData, folders.mivoBack});
        StockMovementLedger(folders, 1).CreateStMove();
        work.commit();
        items.open();
    }

    // A pack row holding just a number is enough to make that number taken.
    void addPack(double number)
    {
        db::Table packs(folders.permData, "StockCom");
        packs.open();
        packs.append();
        packs.fieldByName(field::StockCom::Plunumber).setAsFloat(number);
        packs.post();
    }

    // Opens the table by itself, so the answer does not depend on the record the editor stands on.
    bool stockHas(double number)
    {
        db::Table stock(folders.permData, "Stock");
        stock.open();
        return stock.findKey({db::Value::number(number)});
    }

    ItemPrices currentPrices() { return storedPrices(*items.items()); }

    double currentNumber() { return items.items()->fieldByName(item::Plunumber).asFloat(); }

    testing::prompts::ScriptedPrompter prompter;
    // Built from the folders and the prompter, so it is declared after the prompter; the folders
    // come from the base class.
    StockItems items{folders, 1, prompter};
};

TEST_F(StockItemsTest, NumbersThatNameNoNewItemAreRefusedAndNothingIsMade)
{
    addPack(40);
    struct Case {
        const char* number;
        const char* told;  // information, or an error when it starts "Wrong"
    };
    // An empty entry is refused without a message. 32 itself is still too low, and 40 passes that
    // limit but belongs to the pack added above.
    const Case cases[] = {{"", nullptr},
                          {"x", "Wrong Entry. Please try Again!!"},
                          {"32", "Please Enter a value greater than 32 !"},
                          {"40", "Number  40  is used by a Combo Pack."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        if (c.told && std::string_view(c.told).starts_with("Wrong"))
            prompter.expectError(c.told);
        else if (c.told)
            prompter.expectInformation(c.told);
        EXPECT_EQ(items.insertNewItem(c.number, false), NewItemOutcome::Nothing);
        // Verified inside the loop, so a message that never came is reported under its own case.
        prompter.verify();
    }
    EXPECT_FALSE(stockHas(32));
    EXPECT_FALSE(stockHas(40));
    // The one row is that of item 100.
    EXPECT_EQ(movementRows(1), 1);
}

TEST_F(StockItemsTest, AnItemsNumberOffersThatItemForEditing)
{
    addItem(1, {200, "TAPE", "SHOP", 1, money("1.00"), 14});
    const std::string question = "Number  200  is already used.\n\rWould you like to Edit this Record ?";
    prompter.expectYesNo(ui::MessageKind::Information, question, ui::Answer::No);
    EXPECT_EQ(items.insertNewItem("200", false), NewItemOutcome::Declined);
    prompter.expectYesNo(ui::MessageKind::Information, question, ui::Answer::Yes);
    EXPECT_EQ(items.insertNewItem("200", false), NewItemOutcome::EditExisting);
    prompter.verify();
    // Answering Yes moves the editor to the existing record. It does not count as new, so later
    // edits leave its movement row alone.
    EXPECT_EQ(currentNumber(), 200);
    EXPECT_FALSE(items.isNewItem());
}

TEST_F(StockItemsTest, ANewItemIsMadeWithItsMovementRowWhichFollowsItsQuantityAndCost)
{
    ASSERT_EQ(items.insertNewItem("33", true), NewItemOutcome::Inserted);
    EXPECT_EQ(currentNumber(), 33);
    EXPECT_TRUE(items.items()->fieldByName(item::Barcode).asBoolean());
    EXPECT_TRUE(items.isNewItem());
    // The row exists at once, still empty; a missing row would be nullopt and not equal.
    EXPECT_EQ(movementRow(1, 33), MovementRow{});

    ASSERT_TRUE(items.storeText(item::Description, "SUGAR 1KG"));
    ASSERT_TRUE(items.storeText(item::Quantity, "12"));
    // The opening follows the fields as they are stored, and a negative cost counts by its size:
    // 12 at 2.50 gives 30.00.
    ASSERT_TRUE(items.costEntered("-2.50", ""));

    EXPECT_EQ(movementRow(1, 33),
              (MovementRow{.description = "SUGAR 1KG", .openingQty = 12, .openingTotal = money("30.00")}));
}

TEST_F(StockItemsTest, AnItemThatWasNotMadeHereLeavesItsMovementRowAlone)
{
    ASSERT_TRUE(items.storeText(item::Quantity, "9"));
    // The opening stays at 6 pieces at 80.00 = 480.00, although the stock quantity is now 9.
    EXPECT_EQ(movementRow(1, 100),
              (MovementRow{.description = "TEA BAGS 100", .group = "DRINKS", .vatRate = 14, .openingQty = 6,
                           .openingTotal = money("480.00")}));
}

TEST_F(StockItemsTest, WithoutItsMovementTableANewItemIsNotMade)
{
    folders.mivoBack.deleteTable("StMove");
    EXPECT_ANY_THROW(items.insertNewItem("33", false));
    // The item and its movement row are made together or not at all, so the failure on the missing
    // table leaves no stock row either.
    EXPECT_FALSE(stockHas(33));
}

TEST_F(StockItemsTest, EachPriceBoxComputesWhatFollowsFromIt)
{
    // TEA BAGS 100: cost 80.00, nothing else priced.
    ItemPrices expected{.cost = money("80.00")};

    // 80.00 plus 25 percent is 100.00, a profit of 20.00. The markup of 25 is used for the sum but
    // not stored.
    items.costEntered("80.00", "25");
    expected.unitPrice = money("100.00");
    expected.profit = money("20.00");
    EXPECT_EQ(currentPrices(), expected) << "cost: VAT and the price with VAT stay";

    items.unitPriceEntered("100.00", "14");
    expected.vat = money("14.00");
    expected.sellingPrice = money("114.00");
    EXPECT_EQ(currentPrices(), expected) << "price without VAT";

    // The price with VAT is worked backwards: 100.00 / 1.14 = 87.7193, which leaves 12.2807 VAT
    // and 7.7193 profit. That profit is 9.649 percent of 80.00, stored as 9.65.
    items.sellingPriceEntered("100.00", "14");
    expected = {.cost = money("80.00"), .markup = 9.65, .profit = money("7.7193"), .unitPrice = money("87.7193"),
                .vat = money("12.2807"), .sellingPrice = money("100.00")};
    EXPECT_EQ(currentPrices(), expected) << "price with VAT: the markup keeps two decimals";

    // A typed markup is kept as entered: 33.333 percent of 80.00 is 26.6664, the price 106.6664,
    // and 14 percent of it, 14.9333, brings the total to 121.5997.
    items.markupEntered("33.333", "14");
    expected = {.cost = money("80.00"), .markup = 33.333, .profit = money("26.6664"), .unitPrice = money("106.6664"),
                .vat = money("14.9333"), .sellingPrice = money("121.5997")};
    EXPECT_EQ(currentPrices(), expected) << "markup";

    // Either a bad markup or an empty VAT rate is enough to leave all the prices as they were.
    items.markupEntered("x", "14");
    items.unitPriceEntered("100.00", "");
    EXPECT_EQ(currentPrices(), expected) << "no number computes nothing";
}

TEST_F(StockItemsTest, AnEmptyCostIsAskedFor)
{
    prompter.expectInformation("Please Supply Cost Price");
    EXPECT_FALSE(items.costEntered("", "25"));
    prompter.verify();
    // The markup of 25 has no effect without a cost.
    EXPECT_EQ(currentPrices(), ItemPrices{.cost = money("80.00")});
}

}  // namespace

}  // namespace qem::backoffice::stock::tests
