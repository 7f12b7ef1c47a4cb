/*
 * Checks how warehouses are added, renamed, deleted and chosen, and what happens to their stock
 * and movement tables meanwhile. Rows in StoWH and the tables of a warehouse are laid out
 * separately, so a test can have tables without a row, as after a deletion, or a row without
 * tables. Warehouse 1 uses the plain table names and each later one a suffix one below its number,
 * so warehouse 3 owns StMove2. The prompter's script has to be set before the call that shows the
 * message.
 */
#include "backoffice/stock/warehousechooser.h"
#include "backoffice/stock/warehouses.h"

#include "backoffice/stock/movementledger.h"
#include "backoffice/stock/tests/stockstation.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/fieldnames.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tablerows.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qem::backoffice::stock::tests {

namespace {

using ::testing::ElementsAre;

class WarehousesTest : public StockStationTest {
protected:
    // Adds only the rows, named WH1, WH2 and so on, and makes no stock or movement tables.
    void addWarehouses(std::initializer_list<int> numbers)
    {
        for (int number : numbers)
            addWarehouse(number, "WH" + std::to_string(number));
    }

    // A movement table of the warehouse with one row of sales for the item, as a period leaves it.
    void bookSale(int warehouse, double plunumber)
    {
        db::Transaction work({folders.permData, folders.mivoBack});
        CreateStockTable(folders.permData, warehouse);
        StockMovementLedger ledger(folders, warehouse);
        // The movement table is made only when missing, so a second sale for the same warehouse
        // joins the rows already there.
        if (!folders.mivoBack.tableExists(ledger.tables().movement))
            ledger.CreateStMove();
        ledger.add(plunumber, Movement::Sale, 1, money("1.00"));
        work.commit();
    }

    testing::prompts::ScriptedPrompter prompter;
    WarehouseMaintenance maintenance{folders, prompter};
};

TEST_F(WarehousesTest, ANewWarehouseTakesTheLowestFreeNumberWithAFreshSeededMovementTable)
{
    addWarehouses({1, 2, 3});
    // Warehouse 4 has a stock table but no row yet. Its number is the lowest free one, so the
    // insert takes over this stock and seeds from it: 2 at 5.00 opens at 10.00.
    addItem(4, {401, "KEPT ITEM", "SWEETS", 2, money("5.00"), 14});

    EXPECT_EQ(maintenance.insert("STORE"), 4);

    EXPECT_THAT(maintenance.list().back(), (Warehouse{4, "STORE"}));
    EXPECT_EQ(movementRow(4, 401),
              (MovementRow{.description = "KEPT ITEM", .group = "SWEETS", .vatRate = 14, .openingQty = 2,
                           .openingTotal = money("10.00")}));
    EXPECT_EQ(movementRows(4), 1);
}

TEST_F(WarehousesTest, AFreedNumberIsTakenAgainWithoutTouchingTheLiveWarehousesTables)
{
    addWarehouses({1, 3});
    addItem(2, {201, "STOCKED", "SWEETS", 3, money("1.00"), 14});
    // Item 299 is not in the stock table, so its row can only survive if the old movement table is
    // kept. The count of 1 below shows that it was replaced.
    bookSale(2, 299);  // left over from the deleted warehouse 2
    bookSale(3, 301);
    // StMove2 belongs to warehouse 3 and not to the new warehouse 2. The snapshot catches a mix-up
    // of the number and the suffix, which would wipe a live warehouse's sales.
    const auto warehouse3 = testing::station::tableRows("MivoBack", "StMove2");

    EXPECT_EQ(maintenance.insert("STORE"), 2);

    EXPECT_EQ(movementRow(2, 201),
              (MovementRow{.description = "STOCKED", .group = "SWEETS", .vatRate = 14, .openingQty = 3,
                           .openingTotal = money("3.00")}));
    EXPECT_EQ(movementRows(2), 1);
    EXPECT_EQ(testing::station::tableRows("MivoBack", "StMove2"), warehouse3);
}

TEST_F(WarehousesTest, TenWarehousesRefuseAnother)
{
    addWarehouses({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    prompter.expectError("There are ten warehouses already.");
    EXPECT_EQ(maintenance.insert("ELEVENTH"), std::nullopt);
    EXPECT_EQ(maintenance.list().size(), 10U);
}

TEST_F(WarehousesTest, ACreatorFailureLeavesNoRowAndNoTables)
{
    addWarehouses({1, 2, 3});
    // A stock table of another shape is kept as found, and the seed cannot read it.
    const std::string key(field::Stock::Plunumber);
    // Stock3 is the table of warehouse 4, the number the insert will pick. It has only the key
    // column, so the seed fails on the row added below.
    folders.permData.createTable({"Stock3", 1, {{key, db::FieldKind::Number}}, {key}, {}});
    db::Table stock(folders.permData, "Stock3");
    stock.open();
    stock.append();
    stock.fieldByName(field::Stock::Plunumber).setAsFloat(401);
    stock.post();

    prompter.expectError("Error Creating Stmove.db");
    EXPECT_EQ(maintenance.insert("STORE"), std::nullopt);

    EXPECT_EQ(maintenance.list().size(), 3U);
    // The failure takes back both the new row and the movement table begun for warehouse 4.
    EXPECT_FALSE(folders.mivoBack.tableExists("StMove3"));
}

TEST_F(WarehousesTest, NamesAreNonEmptyUniqueAndAtMostTenCharacters)
{
    addWarehouses({1});
    const struct {
        const char* name;
        const char* refusal;
    } cases[] = {
        {"", "A warehouse needs a name."},
        {"   ", "A warehouse needs a name."},
        {"ELEVEN CHAR", "A warehouse name has at most 10 characters."},
        {"WH1", "There is already a warehouse named WH1."},
    };
    // A name of blanks counts as empty, and "ELEVEN CHAR" has 11 characters, one more than
    // allowed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.expectError(c.refusal);
        EXPECT_EQ(maintenance.insert(c.name), std::nullopt);
    }
    // Exactly 10 characters pass. Getting number 2 also shows that none of the refused names left
    // a row behind.
    EXPECT_EQ(maintenance.insert("TEN CHARS!"), 2);
    prompter.expectError("There is already a warehouse named WH1.");
    EXPECT_FALSE(maintenance.rename(2, "WH1"));
    EXPECT_TRUE(maintenance.rename(2, "STORE"));
    EXPECT_THAT(maintenance.list(), ElementsAre(Warehouse{1, "WH1"}, Warehouse{2, "STORE"}));
}

TEST_F(WarehousesTest, WarehouseOneIsNeverDeletedAndADeletedWarehouseKeepsItsTables)
{
    addWarehouses({1, 10});
    bookSale(10, 1001);
    // The script follows the three remove calls in order. Warehouse 1 is refused only after the
    // question is answered with Yes, then warehouse 10 is declined once and deleted once.
    prompter.expectYesNo(ui::MessageKind::Information, "Would you like to DELETE this Record ?", ui::Answer::Yes)
        .expectError("You cannot Delete This Warehouse!")
        .expectYesNo(ui::MessageKind::Information, "Would you like to DELETE this Record ?", ui::Answer::No)
        .expectYesNo(ui::MessageKind::Information, "Would you like to DELETE this Record ?", ui::Answer::Yes);

    EXPECT_FALSE(maintenance.remove(1));
    EXPECT_FALSE(maintenance.remove(10));
    EXPECT_TRUE(maintenance.remove(10));

    EXPECT_THAT(maintenance.list(), ElementsAre(Warehouse{1, "WH1"}));
    // The row booked before the deletion is still in the movement table.
    EXPECT_EQ(movementRows(10), 1);
}

TEST_F(WarehousesTest, TheChooserConfirmsOnlyAWarehouseTheTableKnows)
{
    addWarehouses({1, 2});
    core::BackOfficeSession session;
    WarehouseChooser chooser(session, prompter, folders.permData);
    ASSERT_THAT(chooser.names(), ElementsAre("WH1", "WH2"));

    prompter.expectError("Please choose a warehouse from the list.");
    // A name without a row gives no warehouse and leaves the session unconfirmed.
    EXPECT_EQ(chooser.confirm({.name = "GONE"}), std::nullopt);
    EXPECT_FALSE(session.ChooserConfirmed);

    const auto chosen = chooser.confirm({.name = "WH2"});
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->number, 2);
    EXPECT_TRUE(session.ChooserConfirmed);

    // Cancelling takes back the confirmation that the earlier choice left in the session.
    chooser.cancel();
    EXPECT_FALSE(session.ChooserConfirmed);
}

}  // namespace

}  // namespace qem::backoffice::stock::tests
