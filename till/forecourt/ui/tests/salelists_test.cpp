/*
 * Checks two small lookups against tables of input and expected result: the open height of the
 * sale lists by pump count, and the band colour of a sale line by its number.
 */
#include "till/forecourt/ui/salegridbands.h"
#include "till/forecourt/ui/salelists.h"

#include <gtest/gtest.h>

#include <utility>

namespace qem::till::forecourt {
namespace {

TEST(SaleLists, OpenHeightGrowsByTheRowsOfEightPumps)
{
    // The steps are uneven, 88, 96 and 88, so the height is no plain multiple of the rows. No
    // pumps at all still gives the height of one row.
    for (const auto& [pumps, height] : {std::pair{0, 97}, {1, 97}, {8, 97}, {9, 185}, {16, 185}, {17, 281},
                                        {20, 281}, {24, 281}, {25, 369}, {32, 369}})
        EXPECT_EQ(saleListsOpenHeight(pumps), height) << pumps << " pumps";
    EXPECT_EQ(saleListHeader(32), "PUMP 32");
}

TEST(SaleGridBands, OddAndEvenLinesUpTo20AreBandedOthersLeftAlone)
{
    // Just the first entry names the pair type; the braced ones after it take theirs from it.
    for (const auto& [number, band] : {std::pair<int, std::optional<TColor>>{0, std::nullopt},
                                       {1, clSkyBlue},
                                       {2, clSilver},
                                       {19, clSkyBlue},
                                       {20, clSilver},
                                       {21, std::nullopt},
                                       {-1, std::nullopt}})
        EXPECT_EQ(saleLineBand(number), band) << "line " << number;
}

}  // namespace
}  // namespace qem::till::forecourt
