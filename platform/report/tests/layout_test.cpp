// The layout's rules over tiny reports: what prints where, what restarts, what is hidden, and the
// errors a report meets before it prints anything.

#include "platform/report/errors.h"
#include "platform/report/items.h"
#include "platform/report/layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace qem::report {
namespace {

using ::testing::ElementsAre;

// Money is held in ten-thousandths of a rand, so 10 rands are 100000 units.
db::Value money(std::int64_t rands)
{
    return db::Value(db::MoneyUnits{rands * 10000});
}

// The groups come one after another: A totals 30 over 2 rows, B 70 over 2 and C 1 over 1, together
// 101 over 5. Qty holds one negative and one zero for the colour test.
MemoryRows stockRows()
{
    return MemoryRows({"Plu", "Group", "Qty", "Total"}, {{1, "A", 1.0, money(10)},
                                                        {2, "A", 2.0, money(20)},
                                                        {3, "B", -1.0, money(30)},
                                                        {4, "B", 0.0, money(40)},
                                                        {5, "C", 4.0, money(1)}});
}

Band bandOf(int height, std::vector<ReportItem> items)
{
    Band band;
    band.height = height;
    band.items = std::move(items);
    return band;
}

// The report is not const because onStartPage may change it during the layout. The time is fixed,
// so the pages do not depend on when the tests run.
std::vector<Page> layOut(Report& report, RowSource& rows)
{
    return layoutReport(report, rows, {clock::makeLocalDateTime({2026, 12, 18, 9, 30, 0, 0}), nullptr});
}

// Keeps the order of the page's items, so ElementsAre on the result checks the print order as well
// as the texts.
std::vector<std::string> textsOf(const Page& page)
{
    std::vector<std::string> texts;
    for (const DrawnItem& item : page.items)
        if (item.kind == DrawnKind::Text)
            texts.push_back(item.text);
    return texts;
}

// The report several tests start from and then change. They reach into the group footer by
// position: item 0 is the sum, item 1 the count.
Report groupedByGroup()
{
    Report report;
    Group group;
    group.key = [](const Row& row) { return row.text("Group"); };
    group.headers.push_back(bandOf(10, {fieldItem({0, 0, 100, 10}, "Group")}));
    group.footer = bandOf(10, {sumItem({0, 0, 100, 10}, "Total", "0.00"), countItem({100, 0, 100, 10})});
    report.groups.push_back(std::move(group));
    report.detail = bandOf(10, {fieldItem({0, 0, 100, 10}, "Plu")});
    report.summary = bandOf(10, {sumItem({0, 0, 100, 10}, "Total", "0.00"), countItem({100, 0, 100, 10})});
    return report;
}

TEST(ReportLayout, GroupTotalsRestartAndTheSummaryTotalsEveryRow)
{
    Report report = groupedByGroup();
    MemoryRows rows = stockRows();
    const auto pages = layOut(report, rows);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_THAT(textsOf(pages[0]), ElementsAre("A", "1", "2", "30.00", "2", "B", "3", "4", "70.00", "2", "C", "5",
                                               "1.00", "1", "101.00", "5"));
}

TEST(ReportLayout, FilterSwitchedOnKeepsOnlyTheRowsItAcceptsAndOffKeepsAll)
{
    Report report = groupedByGroup();
    MemoryRows rows = stockRows();
    rows.setFilter([](const Row& row) { return row.text("Group") == "B"; });
    rows.setFiltered(true);
    EXPECT_THAT(textsOf(layOut(report, rows)[0]), ElementsAre("B", "3", "4", "70.00", "2", "70.00", "2"));
    // The same report and rows are laid out again, so this also shows that the walk and the totals
    // start afresh.
    rows.setFiltered(false);
    // 3 group headers, 5 details, 6 footer values and 2 summary values make 16.
    EXPECT_EQ(textsOf(layOut(report, rows)[0]).size(), 16u);
}

// Rows that are not printed still count: group A keeps its 30.00 and the summary its 5 rows. Of
// the 16 texts, the 5 Plu values and 3 group counts go.
TEST(ReportLayout, BandsOfHeightZeroAndItemsOfWidthZeroDoNotPrint)
{
    Report report = groupedByGroup();
    report.detail.height = 0;
    report.groups[0].footer.items[1].rect.width = 0;
    MemoryRows rows = stockRows();
    EXPECT_THAT(textsOf(layOut(report, rows)[0]),
                ElementsAre("A", "30.00", "B", "70.00", "C", "1.00", "101.00", "5"));
}

TEST(ReportLayout, BeforePrintColoursANegativeRedAndZeroBlack)
{
    Report report;
    report.detail = bandOf(10, {fieldItem({0, 0, 100, 10}, "Qty", "0.00")});
    report.detail.items[0].beforePrint = [](ItemPrint& print, const Row&) {
        print.colour = print.value.asFloat() < 0 ? kRed : kBlack;
    };
    MemoryRows rows = stockRows();
    // Leaves the rows with Qty -1 and 0, in that order, which the item indexes below rely on.
    rows.setFilter([](const Row& row) { return row.number("Qty") <= 0; });
    rows.setFiltered(true);
    const auto pages = layOut(report, rows);
    ASSERT_EQ(pages[0].items.size(), 2u);
    EXPECT_EQ(pages[0].items[0].text, "-1.00");
    EXPECT_EQ(pages[0].items[0].colour, kRed);
    EXPECT_EQ(pages[0].items[1].text, "0.00");
    EXPECT_EQ(pages[0].items[1].colour, kBlack);
}

// A page holds the header (100), three detail bands (3 x 200) and the footer (100) on 1000 of
// printable height: the fourth row starts a page, which repeats the page header and the group's
// reprinted header, and each page's footer carries its number.
TEST(ReportLayout, BandsThatDoNotFitStartAPageWithItsHeadersAndNumber)
{
    Report report;
    // The bottom margin takes all but 1000 of the height. The group header needs 100 too, so three
    // rows and the footer reach 900, and a fourth row would need 1100.
    report.page.margins = {0, 0, 0, report.page.pageHeight() - 1000};
    report.pageHeader = bandOf(100, {labelItem({0, 0, 100, 10}, "head")});
    Group group;
    group.key = [](const Row&) { return std::string("all"); };
    group.reprintHeaders = true;
    group.headers.push_back(bandOf(100, {labelItem({0, 0, 100, 10}, "columns")}));
    report.groups.push_back(std::move(group));
    report.detail = bandOf(200, {fieldItem({0, 0, 100, 10}, "Plu")});
    report.pageFooter = bandOf(100, {systemItem(ItemKind::PageNumber, {0, 0, 100, 10})});
    // Must run before the page header prints, or page 1 would still show the plain "head".
    report.onStartPage = [](Report& started, int page) { started.pageHeader.items[0].text = "head " + std::to_string(page); };
    MemoryRows rows = stockRows();
    const auto pages = layOut(report, rows);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_THAT(textsOf(pages[0]), ElementsAre("head 1", "columns", "1", "2", "3", "1"));
    EXPECT_THAT(textsOf(pages[1]), ElementsAre("head 2", "columns", "4", "5", "2"));
    // The footer sits at the bottom of the printable height, 1000 - 100 = 900, although the rows
    // of this page end at 600.
    EXPECT_EQ(pages[1].items.back().rect.y, 900);
}

// The first group makes no break, so no empty page comes before A. The summary stays on C's page,
// whose last text is the count 5.
TEST(ReportLayout, NewPagePerGroupStartsEveryGroupButTheFirstOnAPage)
{
    Report report = groupedByGroup();
    report.groups[0].newPage = true;
    MemoryRows rows = stockRows();
    const auto pages = layOut(report, rows);
    ASSERT_EQ(pages.size(), 3u);
    EXPECT_EQ(textsOf(pages[1]).front(), "B");
    EXPECT_EQ(textsOf(pages[2]).back(), "5");
}

TEST(ReportLayout, LinkedRowsPrintUnderTheirMasterWithTheirOwnCount)
{
    MemoryRows accounts({"AccNum"}, {{1}, {2}});
    MemoryRows lines({"AccNum", "Amount"}, {{1, money(5)}, {2, money(7)}, {1, money(9)}});
    Report report;
    report.detail = bandOf(10, {fieldItem({0, 0, 100, 10}, "AccNum")});
    LinkedDetail linked;
    // Both masters share one source, so each call replaces its filter. The account is captured by
    // value because the filter outlives this call. Without the written return type the lambda
    // would return a MemoryRows by value, which cannot be copied.
    linked.rows = [&lines](const Row& master) -> RowSource& {
        const auto account = master.number("AccNum");
        lines.setFilter([account](const Row& row) { return row.number("AccNum") == account; });
        lines.setFiltered(true);
        return lines;
    };
    linked.detail = bandOf(10, {fieldItem({0, 0, 100, 10}, "Amount", "0.00")});
    linked.footer = bandOf(10, {countItem({0, 0, 100, 10}), sumItem({100, 0, 100, 10}, "Amount", "0.00")});
    report.linked = std::move(linked);
    // Account 1 takes the first and third lines, 5 + 9 = 14 with count 2; account 2 starts again
    // with 7 and count 1.
    EXPECT_THAT(textsOf(layOut(report, accounts)[0]),
                ElementsAre("1", "5.00", "9.00", "2", "14.00", "2", "7.00", "1", "7.00"));
}

TEST(ReportLayout, AFieldTheDataLacksFailsBeforeAnyPage)
{
    Report report;
    report.detail = bandOf(10, {fieldItem({0, 0, 100, 10}, "Missing")});
    // There are no rows, so the error cannot come from reading a value. The description given here
    // ends the message.
    MemoryRows rows({"Plu"}, {}, "the table Stock");
    EXPECT_THROW(
        {
            try {
                layOut(report, rows);
            } catch (const ReportError& error) {
                // The message is checked here, then the error is thrown on so that EXPECT_THROW
                // sees its type.
                EXPECT_STREQ(error.what(), "The report prints the field Missing, which is not in the table Stock");
                throw;
            }
        },
        ReportError);
}

TEST(ReportLayout, MoneyTotalsStayExact)
{
    Report report;
    report.summary = bandOf(10, {sumItem({0, 0, 100, 10}, "Total", "0.0000")});
    // 1000 rows of 1000 units, 0.1000 each, add up to 1,000,000 units, printed as 100.0000.
    std::vector<std::vector<db::Value>> tenths(1000, {db::Value(db::MoneyUnits{1000})});
    MemoryRows rows({"Total"}, std::move(tenths));
    EXPECT_THAT(textsOf(layOut(report, rows)[0]), ElementsAre("100.0000"));
}

}  // namespace
}  // namespace qem::report
