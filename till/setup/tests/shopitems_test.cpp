/*
 * Works ShopItems on the demo station's Stock table, then the description search over the same
 * stock. A test opens or creates an item, changes it through storeText or one of the price calls,
 * and reads the result back with current(). Questions and messages go to the scripted prompter,
 * which must be told of them beforehand. Counts and positions rest on the demo data: 20 items, the
 * first numbered 101 and the last 210.
 */
#include "till/setup/shopitems.h"

#include "common/tablemodel/typeahead.h"
#include "domain/pricing/tests/pricecases.h"
#include "domain/stock/stocksearch.h"
#include "platform/text/convert.h"
#include "till/setup/stocksearch.h"
#include "till/setup/tests/setupstation.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace qem::till::setup::testing {
namespace {

constexpr const char* DeleteQuestion =
    "Do you wish to DELETE this Record ? \n\rPlease remember that this action is \n\rnot reversable and you could "
    "loose all \n\rthe current Data ! ";

class ShopItemsTest : public SetupStation {
protected:
    // The base fixture has copied the tables by now. Opening leaves the first item, 101, as the
    // current one.
    ShopItemsTest() { items.open(); }

    // A new item to price.
    void newItem(const char* plu = "500") { ASSERT_EQ(items.openItem(plu), ItemOpening::Created); }

    ShopItems items{settings, prompter};
};

TEST_F(ShopItemsTest, ProductNumbersUpToThirtyTwoArePumps)
{
    prompter.expectInformation("Please Enter a value greater than 32 !");
    EXPECT_EQ(items.openItem("32"), ItemOpening::PumpNumber);
    EXPECT_EQ(items.openItem("33"), ItemOpening::Created);
    prompter.expectError("'3x' is not a valid floating point value");
    // The text is refused as a whole; had it been read as 3, the pump message would have come up
    // instead.
    EXPECT_EQ(items.openItem("3x"), ItemOpening::NotANumber);
}

TEST_F(ShopItemsTest, ANewItemIsStoredAtOnceWithItsNumberOnly)
{
    // The leading zero is dropped: the item is stored as 345, and BarCount is 3 for those three
    // digits, not 4 for the characters typed.
    EXPECT_EQ(items.openItem("0345"), ItemOpening::Created);
    const auto item = items.current();
    ASSERT_TRUE(item);
    EXPECT_EQ(item->Plunumber, 345);
    EXPECT_EQ(item->BarCount, 3) << "the number's own text";
    EXPECT_FALSE(item->Barcode);
    EXPECT_EQ(item->VATRate, 15) << "the company's rate";
    EXPECT_EQ(item->Description, "");
    // The 20 demo items and the new one, which is in the table without any separate call to save
    // it.
    EXPECT_EQ(rowCount("PermData", "Stock"), 21);
}

TEST_F(ShopItemsTest, AnItemInUseIsEditedOnlyWhenAsked)
{
    const std::string question = "Number  101  is already used.\n\rWould you like to Edit this Record ?";
    prompter.expectYesNo(ui::MessageKind::Information, question, ui::Answer::Yes);
    EXPECT_EQ(items.openItem("101"), ItemOpening::Editing);
    EXPECT_EQ(items.current()->Description, "COLA 330ML CAN");
    prompter.expectYesNo(ui::MessageKind::Information, question, ui::Answer::No);
    EXPECT_EQ(items.openItem("101"), ItemOpening::Declined);
}

TEST_F(ShopItemsTest, ThePriceTableHolds)
{
    using namespace domain::pricing::testing;
    // Gathers the six stored fields in the order ItemPrices takes them, so a case is compared as a
    // whole.
    const auto pricesNow = [this] {
        const auto item = items.current();
        return domain::pricing::ItemPrices{item->CostPrice, item->Markup, item->Profit,
                                           item->UnitPrice, item->Vat,    item->SellingPrice};
    };
    // Each case prices a new item, from 501 upwards, so nothing carries over from the case before.
    int plu = 500;
    for (const PriceCase& c : priceCases()) {
        SCOPED_TRACE(c.what);
        newItem(std::to_string(++plu).c_str());
        // A field that refuses its text ends the test here, before a bad starting point can pass
        // for a wrong calculation.
        for (const auto& [field, text] : {std::pair{field::Stock::CostPrice, c.before.cost},
                                          {field::Stock::Markup, c.before.markup},
                                          {field::Stock::Profit, c.before.profit},
                                          {field::Stock::UnitPrice, c.before.unitPrice},
                                          {field::Stock::Vat, c.before.vat},
                                          {field::Stock::SellingPrice, c.before.sellingPrice}})
            ASSERT_TRUE(items.storeText(field, text));
        // The percentage means different things: the VAT rate for the two prices, the markup for
        // the cost.
        switch (c.confirmed) {
        case Confirmed::UnitPrice:
            items.pricesFromUnitPrice(c.entered, c.percent);
            break;
        case Confirmed::SellingPrice:
            items.pricesFromSellingPrice(c.entered, c.percent);
            break;
        case Confirmed::Cost:
            items.costEntered(c.entered, c.percent);
            break;
        }
        EXPECT_EQ(pricesNow(), pricesOf(c.after));
    }
}

TEST_F(ShopItemsTest, TheMarkupFromThePriceWithVatIsAWholeNumber)
{
    newItem();
    ASSERT_TRUE(items.storeText(field::Stock::CostPrice, "10.00"));
    // The VAT is taken out of the price: 10.00 x 14 / 114 = 1.22807, kept as 1.2281. That leaves
    // 8.7719 without VAT, which is 1.2281 below the cost of 10.00, a markup of -12.281 percent.
    items.pricesFromSellingPrice("10.00", "14");
    const auto item = items.current();
    EXPECT_EQ(item->Vat, money("1.2281")) << "money rounds to four decimals";
    EXPECT_EQ(item->UnitPrice, money("8.7719"));
    EXPECT_EQ(item->Profit, money("-1.2281"));
    EXPECT_EQ(item->Markup, -12) << "-12.281 to a whole number";
}

TEST_F(ShopItemsTest, ThePriceWithoutVatGivesTheVatAndThePriceWithIt)
{
    newItem();
    items.pricesFromUnitPrice("100.00", "14");
    auto item = items.current();
    EXPECT_EQ(item->Vat, money("14.00"));
    EXPECT_EQ(item->SellingPrice, money("114.00"));

    items.pricesFromUnitPrice("100.00", "fourteen");  // a rate that is no number changes nothing
    EXPECT_EQ(items.current()->SellingPrice, money("114.00"));
}

TEST_F(ShopItemsTest, TheMarkupAndTheCostGiveThePriceWithoutVat)
{
    newItem();
    items.costEntered("80.00", "");
    EXPECT_EQ(items.current()->UnitPrice, text::Currency()) << "no markup, no price";
    // The cost was kept although it gave no price, so the markup now has something to work on:
    // 80.00 x 1.25 = 100.00.
    items.pricesFromMarkup("25");
    EXPECT_EQ(items.current()->UnitPrice, money("100.00"));
    // Cost and markup together give the price at once: 60.00 x 1.5 = 90.00, of which 30.00 is
    // profit.
    items.costEntered("60.00", "50");
    const auto item = items.current();
    EXPECT_EQ(item->UnitPrice, money("90.00"));
    EXPECT_EQ(item->Profit, money("30.00"));
}

TEST_F(ShopItemsTest, StockReceivedKeepsItsFractions)
{
    newItem();
    ASSERT_TRUE(items.storeText(field::Stock::Quantity, "2.5"));
    // The amount is added to what is there, 2.5 + 1.25 = 3.75, and does not replace it.
    prompter.expectInput({"Please input the stock received!", "The new Quantity will automatically be added", "0"},
                         "1.25");
    items.addStock();
    EXPECT_DOUBLE_EQ(items.current()->Quantity, 3.75);

    prompter.expectInput({"Please input the stock received!", "The new Quantity will automatically be added", "0"},
                         std::nullopt);
    items.addStock();
    EXPECT_DOUBLE_EQ(items.current()->Quantity, 3.75) << "a cancelled box adds nothing";

    // Cancelling is silent, but text that is no number brings an error box; the quantity stays at
    // 3.75 either way.
    prompter.expectInput({"Please input the stock received!", "The new Quantity will automatically be added", "0"},
                         "a box");
    prompter.expectError("'a box' is not a valid floating point value");
    items.addStock();
    EXPECT_DOUBLE_EQ(items.current()->Quantity, 3.75);
}

TEST_F(ShopItemsTest, AnItemIsDeletedOnlyWhenConfirmed)
{
    // No item was opened, so the question is about 101, the first in the table. That is why 102 is
    // current after the deletion.
    prompter.expectYesNo(ui::MessageKind::Warning, DeleteQuestion, ui::Answer::No);
    prompter.expectInformation("Stock Item was not Deleted ! ");
    EXPECT_FALSE(items.deleteCurrent());
    EXPECT_EQ(rowCount("PermData", "Stock"), 20);

    prompter.expectYesNo(ui::MessageKind::Warning, DeleteQuestion, ui::Answer::Yes);
    EXPECT_TRUE(items.deleteCurrent());
    EXPECT_EQ(rowCount("PermData", "Stock"), 19);
    EXPECT_EQ(items.current()->Plunumber, 102) << "on to the next item";
}

TEST_F(ShopItemsTest, WalkingStopsAtBothEnds)
{
    EXPECT_EQ(items.current()->Plunumber, 101);
    // A refused step must leave the position alone: the next() that follows has to land on 102.
    EXPECT_FALSE(items.prior());
    EXPECT_TRUE(items.next());
    EXPECT_EQ(items.current()->Plunumber, 102);
    // next() does the moving, so the body stays empty. At the last item it returns false and stays
    // there, which keeps current() usable.
    while (items.next()) {
    }
    EXPECT_EQ(items.current()->Plunumber, 210);
}

TEST_F(ShopItemsTest, TheSearchMovesToTheNearestDescriptionAsLettersAreTyped)
{
    using domain::stock::StockDescriptionColumn;
    using domain::stock::stockSearchColumns;
    tablemodel::TableModel rows(stockSearchColumns());
    listStock(settings, rows);
    ASSERT_EQ(rows.rowCount(), 20);
    // The list runs by description, not by number; item 101, a COLA, would otherwise be on top.
    EXPECT_EQ(rows.text(0, StockDescriptionColumn), "BEEF JERKY 50G");
    EXPECT_EQ(rows.text(0, 2), "27.60");

    tablemodel::TypeAhead search;
    // Handles one key as the search box would and returns the description it lands on. A backspace
    // takes the last letter off, any other key is offered to the search.
    const auto typed = [&](char key) {
        key == '\b' ? search.backspace() : search.type(key);
        return rows.text(tablemodel::nearestRow(rows, StockDescriptionColumn, search.text()), StockDescriptionColumn);
    };
    EXPECT_EQ(typed('C'), "CHEESE CHIPS 125G");
    // The row found is the first one not sorting before the typed text: CHEESE comes before "co",
    // so the search moves on to COLA 2L. Letters are kept in lower case and still match the
    // capitals.
    EXPECT_EQ(typed('o'), "COLA 2L");
    EXPECT_EQ(search.text(), "co");
    EXPECT_EQ(typed('\b'), "CHEESE CHIPS 125G");
    EXPECT_EQ(search.text(), "c");
    EXPECT_EQ(typed('3'), "CHEESE CHIPS 125G") << "digits add nothing";
    EXPECT_EQ(search.text(), "c");
    EXPECT_EQ(typed('\b'), "BEEF JERKY 50G");
    EXPECT_EQ(typed('\b'), "BEEF JERKY 50G") << "nothing left to take off";
    EXPECT_EQ(typed('z'), "WINE GUMS 100G") << "past every description: the last";
}

}  // namespace
}  // namespace qem::till::setup::testing
