// The tank and totaliser reports, from small fixtures.

#include "till/reports/tankreports.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/reports/tests/reportstation.h"

namespace qem::till::reports::testing {
namespace {

namespace gr = field::Grade;
namespace tc = field::TankConf;
namespace to = field::Totalise;

// An opening of nullopt puts a default db::Value in OpLevel, which is not the same as an opening
// of 0: the listing test below leaves the first tank out and keeps the second.
DemoRow tank(int number, const char* grade, int gradeNumber, double level, std::optional<double> opening,
             double drops = 0)
{
    return {{tc::Number, number},
            {tc::Grades, grade},
            {tc::GradeNu, gradeNumber},
            {tc::Level, level},
            {tc::OpLevel, opening ? db::Value::number(*opening) : db::Value()},
            {tc::FuelDrops, drops}};
}

class TankReportsTest : public ReportStationTest {
protected:
    TankReportsTest()
    {
        // The tests compare whole listings, so both tables start empty and hold just the rows a
        // test adds.
        clear("ConfigData", "TankConf");
        clear("ConfigData", "Totalise");
    }

    static double tankField(int number, db::FieldName field)
    {
        db::Table tanks("ConfigData", "TankConf");
        tanks.open();
        // EXPECT rather than ASSERT, because an ASSERT cannot stand in a function that returns a
        // value. A missing row fails the test but the read below still runs.
        EXPECT_TRUE(tanks.findKey({number}));
        return tanks.fieldByName(field).asFloat();
    }

    double priceOf(int grade) { return GetGradePrice(grade, prompter); }
};

TEST_F(TankReportsTest, FuelListingValuesEachTankWithAnOpeningLevelAtItsGradesPrice)
{
    // The rands come from the unrounded level while the litres column is rounded: 18000 x 22.49 =
    // 404,820.00, and 1234.4 x 1 prints as 1,234 litres but 1,234.40 rands. Tank 2 opened at 0 and
    // is still listed.
    add("ConfigData", "TankConf",
        {tank(1, "UNLEADED 95", 1, 18000, 18000), tank(2, "DIESEL 50PPM", 9, 1234.4, 0),
         tank(3, "PARAFFIN", 1, 500, std::nullopt), tank(4, "LRP", 2, 10, 5)});
    clear("ConfigData", "Grade");
    add("ConfigData", "Grade",
        {{{gr::Number, 1}, {gr::Price1, money("22.49")}}, {{gr::Number, 2}, {gr::Price1, money("100.00")}}});

    // Tank 2's grade has no row: it is priced at 1. Tank 3 has no opening level: left out. A price
    // of 100.00 is wider than its column and shifts the line.
    EXPECT_EQ(fuelTankListing([this](int grade) { return priceOf(grade); }),
              (domain::printing::ReportLines{"  ", "FUEL TANK ON-HAND LISTING", Rule, " T Grade         PPL   Liters      Rands", Rule,
                           " 1 UNLEADED 95  22.49  18,000 404,820.00", " 2 DIESEL 50PPM  1.00   1,234   1,234.40",
                           " 4 LRP          100.00      10   1,000.00"}));
}

TEST_F(TankReportsTest, AGradeTableThatCannotBeReadIsToldAndPricesAtOne)
{
    // With the whole table gone the lookup fails, which is told to the user, but the price falls
    // back to 1 all the same.
    db::Database::fromAlias("ConfigData").deleteTable("Grade");
    prompter.expectError("Please set up Grades.");
    EXPECT_EQ(priceOf(1), 1.0);
}

TEST_F(TankReportsTest, MechanicalTotalisersListEveryHoseAboveAThousandthOfALitre)
{
    // The limit is exclusive and is applied before rounding: 0.001 is left out, while 0.0011 is
    // listed although it prints as 0.0. The hose number comes from the column, so MTote3 prints as
    // hose 3 even when hose 2 is skipped.
    add("ConfigData", "Totalise",
        {{{to::NumberHose, 1}, {to::MTote1, 12345.67}, {to::MTote2, 0.001}, {to::MTote3, 0.0011}, {to::MTote4, 0.0}},
         {{to::NumberHose, 12}, {to::MTote1, 5.0}}});
    EXPECT_EQ(mechanicalTotalisers(),
              (domain::printing::ReportLines{"  ", "MECHANICAL TOTALISERS", Rule, "Pump Hose  Number                       ", Rule,
                           "  1   1      12345.7____________________", "  1   3          0.0____________________",
                           " 12   1          5.0____________________"}));
}

TEST_F(TankReportsTest, TankInventoryShowsWhatEachTankSoldAndTheNextPeriodStartsAtItsClosing)
{
    // Sold is opening plus drops less closing: 10,000 + 5,000 - 12,000 = 3,000 for tank 1, and
    // 15000.4 - 14999.6 = 0.8 for tank 3, printed as 1. The total adds the unrounded figures,
    // 3000.8, and prints 3,001.
    add("ConfigData", "TankConf",
        {tank(1, "UNLEADED 95", 1, 12000, 10000, 5000), tank(2, "DIESEL", 2, 0, 500, 100),
         tank(3, "LRP", 3, 14999.6, 15000.4)});
    const TankInventory inventory = tankInventory();
    EXPECT_EQ(inventory.lines,
              (domain::printing::ReportLines{"  ", "  ", "  ", "TANK INVENTORY", Rule, "Tank Opening    Closing   Drops   L/Sold", Rule,
                           " 1    10,000     12,000   5,000    3,000", " 3    15,000     15,000       0        1", Rule,
                           "Totals                             3,001"}));

    // The roll takes the levels kept in the inventory, not the printed text, so tank 3 opens at
    // 14999.6 and not at 15,000.
    startNextInventoryPeriod(inventory);
    EXPECT_EQ(tankField(1, field::TankConf::OpLevel), 12000);
    EXPECT_EQ(tankField(1, field::TankConf::FuelDrops), 0);
    EXPECT_EQ(tankField(3, field::TankConf::OpLevel), 14999.6);
    // An empty tank is neither printed nor rolled.
    EXPECT_EQ(tankField(2, field::TankConf::OpLevel), 500);
    EXPECT_EQ(tankField(2, field::TankConf::FuelDrops), 100);
}

TEST_F(TankReportsTest, ADeliveryBookedAfterTheInventoryWasReadStaysForTheNextPeriod)
{
    add("ConfigData", "TankConf", {tank(1, "UNLEADED 95", 1, 12000, 10000, 5000)});
    const TankInventory inventory = tankInventory();
    // Stands for a delivery of 200 litres between reading and rolling: the drops go from 5000 to
    // 5200 and the level moves on to 12150.
    qem::testing::demo::editRow("ConfigData", "TankConf", 1, {{tc::FuelDrops, 5200.0}, {tc::Level, 12150.0}});

    // The roll must take off the 5000 litres of drops that were printed rather than set the drops
    // to zero, or the later 200 would be lost.
    startNextInventoryPeriod(inventory);
    EXPECT_EQ(tankField(1, field::TankConf::OpLevel), 12000);
    EXPECT_EQ(tankField(1, field::TankConf::FuelDrops), 200);
    EXPECT_EQ(tankInventory().lines[7], " 1    12,000     12,150     200       50");
}

}  // namespace
}  // namespace qem::till::reports::testing
