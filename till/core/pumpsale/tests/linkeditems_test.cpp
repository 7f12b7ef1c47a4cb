/*
 * Follows a linked item on its round trip: from Link, through ringLinkedItem, into SaleTemp as a
 * shop line marked "LinkSale", and back to Link when the line is returned, removed or the sale is
 * cancelled. The mark in DriverName tells such a line from an ordinary sale of the same item. A
 * marked line finds its way back through the attendant it carries, so the return tests take that
 * attendant's pump sale before ringing items.
 */
#include "platform/db/table.h"
#include "till/core/pumpsale/linkeditems.h"
#include "till/core/pumpsale/tests/pumpsalestation.h"

#include <gtest/gtest.h>

namespace qem::till::core::pumpsale::testing {
namespace {

constexpr double kJohn = 2;  // JOHN's AttendantNo on the demo station

class LinkedItemsTest : public PumpSaleStationTest {
protected:
    std::vector<sale::SaleTempLine> saleLines()
    {
        db::Table saleTemp("TempData", "SaleTemp");
        saleTemp.open();
        return sale::readSaleTemp(saleTemp);
    }
    // PLU numbers in the order linkedItemsOf gives them; the tests compare whole vectors, so order
    // counts as well as content.
    std::vector<double> linkedPlus(double attNumber)
    {
        std::vector<double> plus;
        for (const auto& item : linkedItemsOf(attNumber))
            plus.push_back(item.PluNumber);
        return plus;
    }
};

TEST_F(LinkedItemsTest, PumpSaleOfAnAttendantWithLinkedItemsOffersThem)
{
    link(kJohn, "JOHN", 105, "STILL WATER 500ML");
    const int johns = stack({.attendant = "JOHN"});
    const int marys = stack({.attendant = "MARY"});
    // Both deliveries go into one sale, which works because the default ringSettings leave the
    // account-sale rule off.
    PumpRing ring(sale, ringSettings);

    EXPECT_EQ(ring.TakePumpSale(std::to_string(marys), "ANNA").linkedAttendant, std::nullopt);
    EXPECT_EQ(ring.TakePumpSale(std::to_string(johns), "ANNA").linkedAttendant, kJohn);
}

// The number 1 is a fallback for a name that is not found, so a link stored under 1 is the one
// that such an attendant's pump sale offers.
TEST_F(LinkedItemsTest, AttendantNotOnFileCountsAsNumberOne)
{
    EXPECT_EQ(attendantNumberOf("NOBODY"), 1);
    link(1, "NOBODY", 105, "STILL WATER 500ML");
    EXPECT_EQ(attendantWithLinkedItems("NOBODY"), 1);
}

TEST_F(LinkedItemsTest, EachRungItemBecomesAMarkedShopLineAndLeavesLink)
{
    const int water = link(kJohn, "JOHN", 105, "STILL WATER 500ML");
    const int gum = link(kJohn, "JOHN", 210, "CHEWING GUM");
    link(3, "MARY", 105, "STILL WATER 500ML");
    sale.BitBtn1Click("105");  // the same item sold earlier, not linked

    // The gum is still linked to JOHN, hence anyLeft is true. After the gum is rung it turns false
    // although MARY has a row, since only the rung item's attendant counts.
    const LinkRingResult first = ringLinkedItem(sale, water);
    EXPECT_EQ(first.entry.outcome, sale::EntryOutcome::ShopLines);
    EXPECT_TRUE(first.anyLeft);
    EXPECT_EQ(linkedPlus(kJohn), std::vector<double>{210});

    const LinkRingResult second = ringLinkedItem(sale, gum);
    EXPECT_FALSE(second.anyLeft);  // the window closes
    EXPECT_TRUE(linkedPlus(kJohn).empty());
    EXPECT_EQ(linkedPlus(3), std::vector<double>{105});

    // Lines come in the order they were rung: the plain sale of 105, the linked 105, then the gum.
    // The first two share a PLU, so only the mark separates them.
    const auto lines = saleLines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].DriverName, "");  // the earlier sale stays unmarked
    EXPECT_EQ(lines[1].DriverName, "LinkSale");
    EXPECT_DOUBLE_EQ(lines[1].PluCode, 105);
    EXPECT_EQ(lines[2].DriverName, "LinkSale");
    EXPECT_EQ(lines[2].SaleType, "Sundry");
}

TEST_F(LinkedItemsTest, ItemNoLongerInStockStaysLinked)
{
    // PLU 999 has no stock item. The failed ring must neither use up the link nor leave a line in
    // the sale.
    const int gone = link(kJohn, "JOHN", 999, "DISCONTINUED OIL");
    const LinkRingResult result = ringLinkedItem(sale, gone);
    EXPECT_EQ(result.entry.outcome, sale::EntryOutcome::NotOnStockFile);
    EXPECT_TRUE(result.anyLeft);
    EXPECT_EQ(linkedPlus(kJohn), std::vector<double>{999});
    EXPECT_TRUE(saleLines().empty());
}

TEST_F(LinkedItemsTest, MarkedLinesGoBackToTheirAttendant)
{
    // Linked items are offered after the attendant's pump sale, so their lines carry that attendant.
    PumpRing(sale, ringSettings).TakePumpSale(std::to_string(stack({.attendant = "JOHN"})), "ANNA");
    ringLinkedItem(sale, link(kJohn, "JOHN", 105, "STILL WATER 500ML"));
    ringLinkedItem(sale, link(kJohn, "JOHN", 210, "CHEWING GUM"));
    sale.BitBtn1Click("101");
    ASSERT_TRUE(linkedPlus(kJohn).empty());
    const auto lines = saleLines();

    // The lines are the fuel at 0, the water at 1, the gum at 2 and the plain shop item at 3.
    // Returning 0 or 3 must do nothing, because neither carries the mark.
    ASSERT_EQ(lines.size(), 4u);
    for (const int shopOrFuel : {0, 3})
        ReturnLinkedLine(lines[shopOrFuel].Number);
    EXPECT_TRUE(linkedPlus(kJohn).empty());
    ReturnLinkedLine(lines[2].Number);
    EXPECT_EQ(linkedPlus(kJohn), std::vector<double>{210});

    // ReturnLinkedLine wrote the gum to Link but left its sale line in place. Link is emptied so
    // that the two rows found next can only come from ReturnLinkedLines, which goes through every
    // marked line still in the sale.
    db::Database::fromAlias("TempData").emptyTable("Link");
    ReturnLinkedLines();
    const auto back = linkedItemsOf(kJohn);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].AttName, "JOHN");
    EXPECT_EQ(back[0].Description, "STILL WATER 500ML");
    EXPECT_DOUBLE_EQ(back[1].PluNumber, 210);
}

// As the main screen ties them: the sale gives the marked lines back inside its own commit.
TEST_F(LinkedItemsTest, RemovingOrCancellingMarkedLinesGivesEachItemBackOnce)
{
    environment.hooks.ReturnLinkedLine = [](int recordNumber) { ReturnLinkedLine(recordNumber); };
    environment.hooks.ReturnLinkedLines = [] { ReturnLinkedLines(); };
    PumpRing(sale, ringSettings).TakePumpSale(std::to_string(stack({.attendant = "JOHN"})), "ANNA");
    ringLinkedItem(sale, link(kJohn, "JOHN", 105, "STILL WATER 500ML"));
    ringLinkedItem(sale, link(kJohn, "JOHN", 210, "CHEWING GUM"));
    ASSERT_TRUE(linkedPlus(kJohn).empty());

    sale.removeLine(saleLines().at(1).Number);
    EXPECT_EQ(linkedPlus(kJohn), std::vector<double>{105});
    sale.cancelSale();
    EXPECT_EQ(linkedPlus(kJohn), (std::vector<double>{105, 210}));
    EXPECT_TRUE(saleLines().empty());
    EXPECT_EQ(pumpStack(1).size(), 1u);
}

}  // namespace
}  // namespace qem::till::core::pumpsale::testing
