// The PLU listing over a warehouse's stock table: one group or all, by number or by description,
// under its title.

#include "backoffice/stock/plulisting.h"
#include "platform/clock/manualclock.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "testing/reportfixtures/recordingdestination.h"
#include "testing/station/tempstation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace qem::backoffice::stock {
namespace {

namespace st = field::Stock;

// Each test starts with three items in Stock1 whose order by number is the reverse of their order
// by description, so the two sortings can't be mistaken for each other. The runner hands its
// reports to the recording destination, where the tests read the texts.
class PluListingTest : public testing::station::StationTest {
protected:
    PluListingTest()
    {
        tables::CreateTillDataFolders();
        tables::CreateCompany();
        tables::CreateStock1();
        // The three items are written in one transaction, and the table is closed before the
        // commit.
        db::Transaction adding({db::Database::fromAlias("PermData")});
        db::Table items("PermData", "Stock1");
        items.open();
        const auto add = [&items](double plu, const char* description, const char* group, std::int64_t costCents) {
            items.append();
            items.fieldByName(st::Plunumber).setAsFloat(plu);
            items.fieldByName(st::Description).setAsString(description);
            items.fieldByName(st::Group).setAsString(group);
            // The money value counts ten-thousandths, so cents are multiplied by 100: 4550 cents
            // become 455000, which the listing shows as 45.50.
            items.fieldByName(st::CostPrice).setAsMoney({costCents * 100});
            items.fieldByName(st::Quantity).setAsFloat(3);
            items.post();
        };
        add(101, "TEA BAGS 100", "GROC", 4550);
        add(102, "COLA 2L", "DRINKS", 1999);
        add(103, "APPLE JUICE", "DRINKS", 2575);
        items.close();
        adding.commit();
    }

    // The item numbers listed, in their order, and the title.
    std::pair<std::vector<std::string>, std::string> listed(const PluListingRequest& request)
    {
        runner.run(pluListingJob(request), reports::ReportOutput::Screen, "0");
        // The newest report is the last one handed over, so a test may call this several times and
        // still get the report of its own request.
        const auto& texts = destination.handed.back().texts;
        std::vector<std::string> numbers;
        // Item numbers are picked out of the flat list of texts by shape: three digits starting
        // with 1. That keeps out the quantity "3" and costs such as "45.50", but an item numbered
        // 200 or 1001 would be missed too.
        for (const std::string& text : texts)
            if (text.size() == 3 && std::all_of(text.begin(), text.end(), ::isdigit) && text[0] == '1')
                numbers.push_back(text);
        // A report without a title gives an empty string, so the comparison fails with a readable
        // difference.
        const auto title = std::find_if(texts.begin(), texts.end(),
                                        [](const std::string& text) { return text.starts_with("Plu Listing "); });
        return {numbers, title == texts.end() ? std::string() : *title};
    }

    clock::ManualClock clock{clock::makeLocalDateTime({2026, 12, 18, 9, 0, 0, 0})};
    testing::reportfixtures::RecordingDestination destination;
    // The runner is built from the destination and the clock, so both have to be declared before
    // it.
    reports::ReportRunner runner{destination, clock};
};

TEST_F(PluListingTest, AGroupOrAllByNumberOrByDescription)
{
    using Numbers = std::vector<std::string>;
    EXPECT_EQ(listed({"Stock1", "All", false, "All - Warehouse - STORE"}),
              std::make_pair(Numbers{"101", "102", "103"}, std::string("Plu Listing All - Warehouse - STORE")));
    // The flag chooses the order by description: APPLE JUICE, COLA 2L, TEA BAGS 100 gives 103,
    // 102, 101.
    EXPECT_EQ(listed({"Stock1", "All", true, "All - Warehouse - STORE"}).first, (Numbers{"103", "102", "101"}));
    // The group code does the filtering, while the title is the caller's own text: "DRINKS"
    // selects the rows and "Cold Drinks" is only printed.
    EXPECT_EQ(listed({"Stock1", "DRINKS", false, "Cold Drinks - Warehouse - STORE"}),
              std::make_pair(Numbers{"102", "103"}, std::string("Plu Listing Cold Drinks - Warehouse - STORE")));
    EXPECT_EQ(listed({"Stock1", "DRINKS", true, "Cold Drinks - Warehouse - STORE"}).first, (Numbers{"103", "102"}));
}

TEST_F(PluListingTest, TheColumnsAndAnItemsPricesAsListed)
{
    runner.run(pluListingJob({"Stock1", "GROC", false, "Groceries - Warehouse - STORE"}), reports::ReportOutput::Printer,
               "Office Laser");
    const auto& texts = destination.handed.back().texts;
    // The sixteen texts from the first heading on are eight headings and then the eight cells of
    // the only GROC item. The four blank cells are the markup, prices and VAT the item was never
    // given.
    const auto headings = std::find(texts.begin(), texts.end(), "Plu Code");
    ASSERT_NE(headings, texts.end());
    EXPECT_THAT(std::vector<std::string>(headings, headings + 16),
                ::testing::ElementsAre("Plu Code", "Description", "Cost", "Mark up", "Sel Excl", "VAT", "Sel incl",
                                       "On Hand QTY", "101", "TEA BAGS 100", "45.50", "", "", "", "", "3"));
    EXPECT_EQ(destination.handed.back().printer, "Office Laser");
}

TEST_F(PluListingTest, TheHiddenEntryListsTheChosenGroupAndWarehouseOrNothingWithoutOk)
{
    core::BackOfficeSession session;
    session.PreviewPrinter = "Preview Queue";
    // Warehouse number 2 leads to the table Stock1, where the fixture put its items.
    GroupChoice choice{true, "Cold Drinks", "DRINKS", "STORE", 2, StockOrder::Alphabetical, false};
    PluListing1Click(session, [&] { return choice; }, runner);
    ASSERT_EQ(destination.handed.size(), 1u);
    EXPECT_EQ(destination.handed[0].how, "preview");
    EXPECT_EQ(destination.handed[0].printer, "Preview Queue");
    EXPECT_NE(std::find(destination.handed[0].texts.begin(), destination.handed[0].texts.end(),
                        "Plu Listing Cold Drinks - Warehouse - STORE"),
              destination.handed[0].texts.end());
    EXPECT_NE(std::find(destination.handed[0].texts.begin(), destination.handed[0].texts.end(), "APPLE JUICE"),
              destination.handed[0].texts.end());

    // Neither choice may produce a report: the first is left at its defaults, and the second is
    // confirmed but has an empty group code.
    for (GroupChoice unchosen : {GroupChoice{}, GroupChoice{true, "", "", "STORE", 2, StockOrder::Numeric, false}})
        PluListing1Click(session, [&] { return unchosen; }, runner);
    // Still the single report of the first click.
    EXPECT_EQ(destination.handed.size(), 1u);
}

}  // namespace
}  // namespace qem::backoffice::stock
