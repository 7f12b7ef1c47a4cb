/*
 * Exercises the tank functions against the demo station's data: finding a tank, booking a delivery
 * or a dip, stepping between tank numbers and building the chart's bars. The tests that touch
 * stored tanks pass the fixture's settings, and a booking is checked both in the row it returns
 * and in a fresh lookup.
 */
#include "till/setup/tanks.h"

#include "till/setup/tests/setupstation.h"

#include <gtest/gtest.h>

namespace qem::till::setup::testing {
namespace {

// The demo's tank 1 holds UNLEADED 95: 18000 litres of 23000, reorder at 3000.
using Tanks = SetupStation;

TEST_F(Tanks, ATankShowsItsLevelsInWholeLitres)
{
    const auto tank = findTank(1, settings);
    ASSERT_TRUE(tank);
    EXPECT_EQ(tank->Grades, "UNLEADED 95");
    EXPECT_EQ(litresText(tank->Level), "18,000");
    EXPECT_EQ(litresText(tank->Volume), "23,000");
    EXPECT_EQ(litresText(tank->Reorder), "3,000");
    // Rounded to the nearest litre rather than cut off: 1234.6 gives 1,235.
    EXPECT_EQ(litresText(1234.6), "1,235");
    EXPECT_FALSE(findTank(11, settings));
}

TEST_F(Tanks, ADeliveryAddsToLevelAndDropsADipSetsTheLevelAndStartsTheDropsAgain)
{
    auto tank = bookFuelDrop(1, 5000.5, settings);
    ASSERT_TRUE(tank);
    // 18000 + 5000.5 = 23000.5, which is over the tank's volume of 23000: a delivery is booked in
    // full, not capped.
    EXPECT_DOUBLE_EQ(tank->Level, 23000.5);
    EXPECT_DOUBLE_EQ(tank->FuelDrops, 5000.5);
    tank = bookFuelDrop(1, 0, settings);  // a cancelled input box books nothing
    EXPECT_DOUBLE_EQ(tank->Level, 23000.5);

    tank = amendTankLevel(1, 22750, settings);
    ASSERT_TRUE(tank);
    EXPECT_DOUBLE_EQ(tank->Level, 22750);
    EXPECT_DOUBLE_EQ(tank->FuelDrops, 0);
    EXPECT_DOUBLE_EQ(findTank(1, settings)->Level, 22750) << "posted";

    EXPECT_FALSE(bookFuelDrop(11, 100, settings)) << "no such tank: nothing booked";
}

TEST_F(Tanks, BackAndNextStayWithinTheTanks)
{
    EXPECT_EQ(previousTank(1), 1);
    EXPECT_EQ(previousTank(3), 2);
    EXPECT_EQ(nextTank(3, 4), 4);
    // The tank count is the upper stop, so the last tank is its own next.
    EXPECT_EQ(nextTank(4, 4), 4);
    EXPECT_EQ(nextTank(1, 1), 1);
}

TEST_F(Tanks, TheChartHasABarPerCountedTankRedAndGreenInTurn)
{
    const auto bars = tankBars(3, settings);
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[0].label, "T1");
    EXPECT_TRUE(bars[0].red);
    EXPECT_EQ(bars[1].label, "T2");
    EXPECT_FALSE(bars[1].red);
    EXPECT_EQ(bars[2].label, "T3");
    EXPECT_TRUE(bars[2].red);
    EXPECT_DOUBLE_EQ(bars[0].level, 18000);
    EXPECT_DOUBLE_EQ(bars[1].level, 15500);
    EXPECT_EQ(tankBars(25, settings).size(), 10u) << "at most ten tanks";
}

}  // namespace
}  // namespace qem::till::setup::testing
