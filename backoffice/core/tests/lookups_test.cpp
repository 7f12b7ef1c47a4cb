/*
 * Checks the two lookups that turn a displayed text into its stored key: a warehouse name into its
 * number and a group description into its code. The tests fill empty StoWH and StoGrp tables row
 * by row and compare the answers. Both lookups match case exactly and let the last match win, but
 * they differ on a miss: one gives 0, the other hands the text back.
 */
#include "backoffice/core/lookups.h"

#include "backoffice/core/tests/warehouserows.h"
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "tables/create.h"
#include "tables/fieldnames.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

namespace qem::backoffice::core {
namespace {

class LookupsTest : public testing::station::StationTest {
protected:
    void SetUp() override
    {
        // The folder has to exist before the tables are created in it.
        tables::createFolder(tables::Folder::PermData);
        tables::createTable(tables::Folder::PermData, "StoWH");
        tables::createTable(tables::Folder::PermData, "StoGrp");
    }

    static void addGroup(std::string_view code, std::string_view description)
    {
        db::Table groups("PermData", "StoGrp");
        groups.open();
        groups.append();
        groups.fieldByName(field::StoGrp::Group).setValue(std::string(code));
        groups.fieldByName(field::StoGrp::Description).setValue(std::string(description));
        groups.post();
        groups.close();
    }
};

TEST_F(LookupsTest, AWarehouseNumberIsTheLastExactMatchOrNothing)
{
    EXPECT_EQ(WarehouseNumberOf("Shop"), 0);  // no warehouses at all
    addWarehouse(1, "Shop");
    addWarehouse(3, "Back Store");
    addWarehouse(7, "Back Store");
    EXPECT_EQ(WarehouseNumberOf("Shop"), 1);
    // Numbers 3 and 7 both carry this name, and the later row gives the answer.
    EXPECT_EQ(WarehouseNumberOf("Back Store"), 7);
    EXPECT_EQ(WarehouseNumberOf("back store"), 0);
    EXPECT_EQ(WarehouseNumberOf(""), 0);
}

TEST_F(LookupsTest, AGroupCodeIsTheLastExactMatchOrTheDescriptionItself)
{
    // Two groups share a description: the later in the table's (code) order wins.
    addGroup("OIL", "Oils");
    // LUB is added after OIL but sorts before it, so OIL is the last match.
    addGroup("LUB", "Oils");
    addGroup("SNK", "Snacks");
    EXPECT_EQ(GroupCodeOf("Oils"), "OIL");
    EXPECT_EQ(GroupCodeOf("Snacks"), "SNK");
    EXPECT_EQ(GroupCodeOf("snacks"), "snacks");
    EXPECT_EQ(GroupCodeOf("All"), "All");
}

TEST_F(LookupsTest, AMissingTableReachesTheCaller)
{
    db::Database::fromAlias("PermData").deleteTable("StoWH");
    db::Database::fromAlias("PermData").deleteTable("StoGrp");
    // A missing table must not look like a miss, which would give 0 or the text itself.
    EXPECT_THROW(WarehouseNumberOf("Shop"), db::DbError);
    EXPECT_THROW(GroupCodeOf("Oils"), db::DbError);
}

}  // namespace
}  // namespace qem::backoffice::core
