// Where each layout puts its labels: pages, rows and columns in tenths of a millimetre from the
// paper's corner, and the texts of a label.

#include "backoffice/stock/labellayouts.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qem::backoffice::stock {
namespace {

using ::testing::ElementsAre;


const LabelLayout& layoutNamed(std::string_view name)
{
    const LabelLayout* layout = findLabelLayout(name);
    if (!layout)
        throw std::logic_error("no layout " + std::string(name));
    return *layout;
}

std::vector<LabelContent> labels(std::size_t count)
{
    std::vector<LabelContent> contents;
    for (std::size_t n = 0; n < count; ++n)
        contents.push_back({1000.0 + static_cast<double>(n), "ITEM " + std::to_string(n), text::Currency::fromUnits(5)});
    return contents;
}

// How many labels each row of each page holds: page -> (row top -> labels).
std::vector<std::vector<int>> labelsPerRow(const std::vector<LabelPlace>& places)
{
    std::map<int, std::map<int, int>> rows;
    for (const LabelPlace& place : places)
        ++rows[place.page][place.lines[0].y];
    std::vector<std::vector<int>> pages;
    for (const auto& [page, tops] : rows) {
        pages.emplace_back();
        for (const auto& [top, count] : tops)
            pages.back().push_back(count);
    }
    return pages;
}

TEST(LabelLayouts, FillRowsOfThreeAndStartAPageWhenThePageIsFull)
{
    struct Case {
        std::string_view layout;
        std::size_t labels;
        std::vector<std::vector<int>> rows;
    };
    const std::vector<int> eightRows(8, 3);
    const std::vector<int> nineRows(9, 3);
    const Case cases[] = {
        {kAvery, 7, {{3, 3, 1}}},
        {kAvery, 24, {eightRows}},
        {kAvery, 25, {eightRows, {1}}},
        {kInkJet, 28, {nineRows, {1}}},
        {kEpson, 28, {nineRows, {1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " x" + std::to_string(c.labels));
        EXPECT_EQ(labelsPerRow(placeLabels(layoutNamed(c.layout), c.labels)), c.rows);
    }
}

// The device units through each layout's resolution, from a printable corner 4.2 mm in.
TEST(LabelLayouts, PlaceTheLinesWhereTheirPrinterPutThem)
{
    struct Case {
        std::string_view layout;
        std::size_t label;
        int page;
        std::vector<int> xs;  // number, description and price lines
        std::vector<int> ys;
    };
    const Case cases[] = {
        // 600 dpi: 55/50 units are 2.3/2.1 mm; the first row at 230 is 9.7 mm, lines 200 (8.5 mm) apart.
        {kAvery, 0, 0, {65, 63, 63}, {139, 224, 309}},
        // The next row 800 units (33.9 mm) down, the next column 1600 (67.7 mm) across.
        {kAvery, 4, 0, {743, 741, 741}, {478, 563, 647}},
        // A second page starts at the first row's place again.
        {kAvery, 24, 1, {65, 63, 63}, {139, 224, 309}},
        // 360 dpi: rows 400 (28.2 mm) apart, columns 1000 (70.6 mm), lines 100 (7.1 mm).
        {kInkJet, 5, 0, {1492, 1488, 1488}, {487, 557, 628}},
        // 120 x 72 dpi: lines of 17 pixels (6.0 mm); the first page starts at line 3, later ones at line 0.
        {kEpson, 2, 0, {1418, 1418, 1418}, {222, 282, 342}},
        {kEpson, 3, 0, {106, 106, 106}, {462, 522, 582}},
        {kEpson, 27, 1, {106, 106, 106}, {42, 102, 162}},
        // Text lines of 14 and 18 points under each other.
        {kSingle, 0, 0, {42, 42, 42}, {42, 91, 155}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " label " + std::to_string(c.label));
        const LabelPlace place = placeLabels(layoutNamed(c.layout), c.label + 1).back();
        EXPECT_EQ(place.page, c.page);
        EXPECT_EQ((std::vector<int>{place.lines[0].x, place.lines[1].x, place.lines[2].x}), c.xs);
        EXPECT_EQ((std::vector<int>{place.lines[0].y, place.lines[1].y, place.lines[2].y}), c.ys);
    }
}

TEST(LabelLayouts, CutTheDescriptionAndPrintThePriceWithSeparators)
{
    const LabelContent label{4711, "SUNFLOWER OIL 750ML BOTTLE", text::Currency::fromDouble(1234.5)};
    EXPECT_THAT(labelTexts(layoutNamed(kAvery), label), ElementsAre("4711", "SUNFLOWER OIL 750ML ", "1,234.50"));
    EXPECT_THAT(labelTexts(layoutNamed(kEpson), label), ElementsAre("4711", "SUNFLOWER OIL 750ML ", "1,234.50"));
    EXPECT_THAT(labelTexts(layoutNamed(kSingle), label),
                ElementsAre("4711", "SUNFLOWER OIL 750", "Price R :   1,234.50"));
}

TEST(LabelLayouts, OnlyTheFourNamesAsTheyAreSpeltNameALayout)
{
    for (const std::string_view name : {kSingle, kAvery, kEpson, kInkJet})
        EXPECT_NE(findLabelLayout(name), nullptr) << name;
    for (const std::string_view name : {"", "1", "single", "Avery laser L7159 (33.86 x 64 mm) x24", "Epson Lx 300 "})
        EXPECT_EQ(findLabelLayout(name), nullptr) << name;
}

TEST(LabelLayouts, SheetsAreOneJobAndSingleLabelsAJobEach)
{
    const auto sheet = labelJobs(layoutNamed(kAvery), labels(25));
    ASSERT_EQ(sheet.size(), 1u);
    ASSERT_EQ(sheet[0].pages.size(), 2u);
    EXPECT_EQ(sheet[0].pages[0].items.size(), 24u * kLabelLines);
    EXPECT_EQ(sheet[0].pages[1].items.size(), kLabelLines);
    EXPECT_EQ(sheet[0].labels.size(), 25u);
    EXPECT_EQ(sheet[0].pages[1].items[0].text, "1024");

    const auto singles = labelJobs(layoutNamed(kSingle), labels(2));
    ASSERT_EQ(singles.size(), 2u);
    for (std::size_t job = 0; job < singles.size(); ++job) {
        EXPECT_THAT(singles[job].labels, ElementsAre(job));
        ASSERT_EQ(singles[job].pages.size(), 1u);
        const auto& items = singles[job].pages[0].items;
        ASSERT_EQ(items.size(), kLabelLines);
        EXPECT_EQ(items[0].text, std::to_string(1000 + job));
        EXPECT_EQ(items[0].font.points, 12);
        EXPECT_EQ(items[1].font.points, 15);
    }
    EXPECT_TRUE(labelJobs(layoutNamed(kEpson), {}).empty());
}

}  // namespace
}  // namespace qem::backoffice::stock
