/*
 * Checks how a warehouse's movement ledger opens rows from the stock table and adds bookings to
 * them. Items go in through the station's addItem, ledger work runs inside booked so that it is
 * committed before anything is asserted, and movementRow then reads the table afresh. The moment
 * an item is added matters: one added after CreateStMove has no row until a later seed or a first
 * booking opens it.
 */
#include "backoffice/stock/movementledger.h"

#include "backoffice/stock/tests/stockstation.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/fieldnames.h"
#include "testing/prompts/scriptedprompter.h"

#include <gtest/gtest.h>

namespace qem::backoffice::stock::tests {

namespace {

class MovementLedgerTest : public StockStationTest {
protected:
    // Runs `work` on warehouse 1's ledger in one transaction, as a booking does.
    template <typename Work>
    void booked(Work work)
    {
        db::Transaction transaction({folders.permData, folders.mivoBack});
        StockMovementLedger ledger(folders, 1);
        work(ledger);
        transaction.commit();
    }
};

TEST_F(MovementLedgerTest, TheSeedAddsMissingRowsAndKeepsTheOpeningAndMovementsOfRowsThatExist)
{
    // A negative cost counts by its size in the opening total: 5 pieces at -2.00 open at 10.00.
    addItem(1, {101, "NEGATIVE COST", "SWEETS", 5, money("-2.00"), 14});
    addItem(1, {102, "OVERSOLD", "SWEETS", -3, money("2.00"), 14});
    addItem(1, {103, "BOOKED", "DRINKS", 40, money("1.50"), 0});
    booked([](StockMovementLedger& ledger) { ledger.CreateStMove(); });
    booked([](StockMovementLedger& ledger) { ledger.add(103, Movement::Sale, 2, money("3.00")); });
    addItem(1, {104, "NEW ITEM", "DRINKS", 1, money("3.00"), 14});
    {
        // Only the stock table changes here, so the next seed finds a row for 103 whose
        // description and quantity no longer match the stock.
        db::Transaction renamed({folders.permData});
        db::Table stock(folders.permData, "Stock");
        stock.open();
        ASSERT_TRUE(stock.findKey({db::Value::number(103)}));
        stock.edit();
        stock.fieldByName(field::Stock::Description).setValue(db::Value::text("BOOKED 2"));
        stock.fieldByName(field::Stock::Quantity).setAsFloat(38);
        stock.post();
        renamed.commit();
    }

    // For 103 the seed takes over the new description but keeps the opening of 40 at 1.50 = 60.00,
    // although the stock now says 38, and keeps the sale of 2. Item 104 came after CreateStMove
    // and gets its row here.
    booked([](StockMovementLedger& ledger) { ledger.SeedStMoveOpening(); });

    EXPECT_EQ(movementRow(1, 101),
              (MovementRow{.description = "NEGATIVE COST", .group = "SWEETS", .vatRate = 14, .openingQty = 5,
                           .openingTotal = money("10.00")}));
    // The seed opens an oversold item at zero, not at its -3.
    EXPECT_EQ(movementRow(1, 102),
              (MovementRow{.description = "OVERSOLD", .group = "SWEETS", .vatRate = 14, .openingQty = 0,
                           .openingTotal = money("0.00")}));
    EXPECT_EQ(movementRow(1, 103),
              (MovementRow{.description = "BOOKED 2", .group = "DRINKS", .openingQty = 40,
                           .openingTotal = money("60.00"), .saleQty = 2, .saleTotal = money("3.00")}));
    EXPECT_EQ(movementRow(1, 104),
              (MovementRow{.description = "NEW ITEM", .group = "DRINKS", .vatRate = 14, .openingQty = 1,
                           .openingTotal = money("3.00")}));
}

TEST_F(MovementLedgerTest, ABookingAddsToItsPairOnTheRowOrFirstOpensARowAsANewItemsOpening)
{
    addItem(1, {201, "ON FILE", "SWEETS", 10, money("1.00"), 14});
    booked([](StockMovementLedger& ledger) { ledger.CreateStMove(); });
    addItem(1, {202, "LATE ITEM", "SWEETS", -2, money("-1.50"), 14});

    booked([](StockMovementLedger& ledger) {
        ledger.add(201, Movement::Purchases, 3, money("4.50"));
        ledger.add(201, Movement::Purchases, 1, money("1.50"));
        ledger.add(202, Movement::Sale, 1, money("1.50"));
        ledger.add(203, Movement::Lost, 1, money("0.50"));
    });

    EXPECT_EQ(movementRow(1, 201),
              (MovementRow{.description = "ON FILE", .group = "SWEETS", .vatRate = 14, .openingQty = 10,
                           .openingTotal = money("10.00"), .purchasesQty = 4, .purchasesTotal = money("6.00")}));
    // A row opened by a booking keeps a negative quantity, unlike a seeded one, while the cost
    // still counts by its size: -2 at 1.50 gives -3.00. The sale is then added to its own pair.
    EXPECT_EQ(movementRow(1, 202),
              (MovementRow{.description = "LATE ITEM", .group = "SWEETS", .vatRate = 14, .openingQty = -2,
                           .openingTotal = money("-3.00"), .saleQty = 1, .saleTotal = money("1.50")}));
    // Number 203 is in no stock table, yet its booking opens a row. MovementRow has no field for
    // the lost pair, so the row compares equal to an empty one; a missing row would be nullopt and
    // fail.
    EXPECT_EQ(movementRow(1, 203), (MovementRow{}));
    EXPECT_EQ(movementRows(1), 3);
}

TEST_F(MovementLedgerTest, TheStartMakesAMissingMovementTableWithItsSeedOrNothingAndSaysSo)
{
    addItem(2, {301, "STORE ITEM", "SWEETS", 6, money("0.50"), 14});
    testing::prompts::ScriptedPrompter prompter;

    CreateMissingStMove(2, prompter);
    prompter.expectError("Error Creating Stmove.db");
    CreateMissingStMove(3, prompter);  // warehouse 3 has no stock table to seed from

    EXPECT_EQ(movementRow(2, 301),
              (MovementRow{.description = "STORE ITEM", .group = "SWEETS", .vatRate = 14, .openingQty = 6,
                           .openingTotal = money("3.00")}));
    // Warehouse 3 uses the table numbered one lower, StMove2. The failed seed must not leave it
    // behind half made.
    EXPECT_FALSE(folders.mivoBack.tableExists("StMove2"));
}

}  // namespace

}  // namespace qem::backoffice::stock::tests
