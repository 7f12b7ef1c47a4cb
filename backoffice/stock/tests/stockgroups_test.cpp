/*
 * Checks how stock groups are stored, how the grid and the chooser list them, and how the texts
 * picked in the chooser become a group code and a warehouse number. SetUp makes the group tables
 * anew, and each test adds its own rows. Descriptions are stored in upper case and the chooser
 * offers them in that form, so the confirm step is given "COLD DRINKS" although the group was
 * added as "Cold drinks".
 */
#include "backoffice/stock/groupchoice.h"
#include "backoffice/stock/stockgroups.h"

#include "backoffice/core/tests/warehouserows.h"
#include "backoffice/stock/tests/grouprows.h"
#include "platform/db/errors.h"
#include "tables/fieldnames.h"
#include "testing/station/tempstation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::backoffice::stock {
namespace {

using ::testing::ElementsAre;
using core::addWarehouse;
using Group = StoredGroup;

class StockGroupsTest : public testing::station::StationTest {
protected:
    void SetUp() override { createGroupTables(); }
};

TEST_F(StockGroupsTest, GroupsAreStoredUpperCaseAtTheScreensLengthsAndOnlyTheirDescriptionChanges)
{
    EXPECT_EQ(addStockGroup("cd", "cold drinks"), "CD");
    // The code is cut to 4 characters and the description to 20, and the return value is the code
    // as stored. Later calls have to use that one, "TOBA" and not "tobacco".
    EXPECT_EQ(addStockGroup("tobacco", "cigarettes and cigars, per carton"), "TOBA");
    EXPECT_THAT(storedGroups(), ElementsAre(Group{"CD", "COLD DRINKS"}, Group{"TOBA", "CIGARETTES AND CIGAR"}));

    EXPECT_TRUE(changeGroupDescription("CD", "soft drinks and juice"));
    // An unknown code gives false and adds no row.
    EXPECT_FALSE(changeGroupDescription("OIL", "oils"));
    EXPECT_THAT(storedGroups(), ElementsAre(Group{"CD", "SOFT DRINKS AND JUIC"}, Group{"TOBA", "CIGARETTES AND CIGAR"}));
}

TEST_F(StockGroupsTest, ATakenCodeIsRefusedAndTheGroupKeepsItsDescription)
{
    addStockGroup("OIL", "Oils");
    // The code is put in upper case before the key is checked, so "oil" collides with "OIL".
    EXPECT_THROW(addStockGroup("oil", "Lubricants"), db::KeyViolation);
    EXPECT_THAT(storedGroups(), ElementsAre(Group{"OIL", "OILS"}));
}

TEST_F(StockGroupsTest, TheGridListsEveryGroupInCodeOrder)
{
    // Added against the code order, so a grid that kept the order of entry would fail.
    addStockGroup("SNK", "Snacks");
    addStockGroup("CD", "Cold drinks");
    tablemodel::TableModel rows(stockGroupColumns());
    listStockGroups(rows);
    ASSERT_EQ(rows.rowCount(), 2);
    EXPECT_EQ(rows.value(0, field::StoGrp::Group).asString(), "CD");
    EXPECT_EQ(rows.value(1, field::StoGrp::Description).asString(), "SNACKS");
}

TEST_F(StockGroupsTest, TheChooserListsWarehousesAndAllBeforeTheGroupDescriptions)
{
    // "All" is offered even while there are no groups.
    EXPECT_THAT(readGroupChooserLists().groups, ElementsAre("All"));
    addWarehouse(1, "SHOP");
    addWarehouse(2, "STORE");
    addStockGroup("SNK", "Snacks");
    addStockGroup("CD", "Cold drinks");
    const GroupChooserLists lists = readGroupChooserLists();
    EXPECT_THAT(lists.warehouses, ElementsAre("SHOP", "STORE"));
    EXPECT_THAT(lists.groups, ElementsAre("All", "COLD DRINKS", "SNACKS"));
}

TEST_F(StockGroupsTest, OkGivesTheGroupCodeAndWarehouseNumberAndLeavesThemInTheSession)
{
    addWarehouse(1, "SHOP");
    addWarehouse(2, "STORE");
    addWarehouse(11, "ANNEX");  // names no stock table
    addStockGroup("CD", "Cold drinks");
    struct Case {
        std::string groupText, warehouse;
        std::string code;
        int number;
        int chosenWarehouse;  // the session's after OK, from 5
    };
    // "All" and an empty text pass through as their own codes. BACK is in no row and ANNEX has
    // number 11, which has no stock table; both give number 0, yet the choice is still confirmed
    // and the group code still reaches the session.
    for (const Case& c : {Case{"COLD DRINKS", "STORE", "CD", 2, 2}, Case{"All", "SHOP", "All", 1, 1},
                          Case{"", "STORE", "", 2, 2}, Case{"COLD DRINKS", "BACK", "CD", 0, 5},
                          Case{"COLD DRINKS", "ANNEX", "CD", 0, 5}}) {
        SCOPED_TRACE(c.groupText + " / " + c.warehouse);
        core::BackOfficeSession session;
        // No case names warehouse 5, so finding 5 afterwards proves that the session's number was
        // left alone.
        session.ChosenWarehouse = 5;
        GroupChoice chosen;
        chosen.groupText = c.groupText;
        chosen.warehouseName = c.warehouse;
        chosen.order = StockOrder::Alphabetical;
        chosen.printQuantity = false;
        const GroupChoice choice = confirmGroupChoice(session, chosen);
        EXPECT_TRUE(choice.confirmed);
        EXPECT_EQ(choice.groupText, c.groupText);
        EXPECT_EQ(choice.groupCode, c.code);
        EXPECT_EQ(choice.warehouseName, c.warehouse);
        EXPECT_EQ(choice.warehouseNumber, c.number);
        EXPECT_EQ(choice.order, StockOrder::Alphabetical);
        EXPECT_FALSE(choice.printQuantity);
        EXPECT_TRUE(session.ChooserConfirmed);
        EXPECT_EQ(session.ChosenGroup, c.code);
        EXPECT_EQ(session.ChosenWarehouse, c.chosenWarehouse);
    }
}

}  // namespace
}  // namespace qem::backoffice::stock
