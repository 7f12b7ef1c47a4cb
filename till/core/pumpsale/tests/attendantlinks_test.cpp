/*
 * Checks the two steps behind linking a stock item to an attendant: looking the item up by its
 * code, then writing the link. Both report failure through the prompter, so a test names the
 * expected prompt before the call that raises it.
 */
#include "platform/db/database.h"
#include "till/core/pumpsale/attendantlinks.h"
#include "till/core/pumpsale/linkeditems.h"
#include "till/core/pumpsale/tests/pumpsalestation.h"

#include <gtest/gtest.h>

namespace qem::till::core::pumpsale::testing {
namespace {

using AttendantLinksTest = PumpSaleStationTest;

TEST_F(AttendantLinksTest, StockItemIsFoundInTheFirstWarehouseOnly)
{
    EXPECT_EQ(FindStockItem(prompter, "105"), "STILL WATER 500ML");
    // "999" is a number without a stock item and "abc" is no number at all; both must end in the
    // same message and an empty result.
    for (const char* unknown : {"999", "abc"}) {
        prompter.expectInformation("Plu Code not on file");
        EXPECT_EQ(FindStockItem(prompter, unknown), std::nullopt) << unknown;
    }
}

TEST_F(AttendantLinksTest, LinkIsWrittenForAKnownAttendantEvenWithoutALinkTable)
{
    // The row is read back below, so AddLink has to cope with a Link table that is gone when it
    // starts.
    db::Database::fromAlias("TempData").deleteTable("Link");
    EXPECT_TRUE(AddLink(prompter, 3, "105", "STILL WATER 500ML"));
    const auto items = linkedItemsOf(3);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].AttName, "MARY");
    EXPECT_DOUBLE_EQ(items[0].PluNumber, 105);
    EXPECT_EQ(items[0].Description, "STILL WATER 500ML");

    prompter.expectError("Attendant not on file ! ");
    EXPECT_FALSE(AddLink(prompter, 42, "105", "STILL WATER 500ML"));
    EXPECT_TRUE(linkedItemsOf(42).empty());
}

}  // namespace
}  // namespace qem::till::core::pumpsale::testing
