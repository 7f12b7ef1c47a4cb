/*
 * Checks the lookup from a pump's hose through its tank to the grade's name and price, then the
 * totaliser and tank bookings made for a sale. The lookup tests reshape PumpConf and TankConf in
 * the test's own station and watch both the answers and the fixture's errorLog. The booking tests
 * call the two functions directly and read the rows back.
 */
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/fieldnames.h"
#include "till/forecourt/posting/fuelchain.h"
#include "till/forecourt/posting/postingbookings.h"
#include "till/forecourt/posting/tests/postingfixture.h"

#include <gtest/gtest.h>

#include <utility>

namespace qem::till::forecourt::posting::testing {
namespace {

namespace pumpConfFields = field::PumpConf;
namespace totaliseFields = field::Totalise;

class FuelChainTest : public PostingTest {
protected:
    FuelChain chain{[this](const std::string& line) { errorLog.push_back(line); }};

    // Keeps the first `keep` rows of a ConfigData table in table order.
    static void keepRows(std::string_view table, int keep)
    {
        qem::db::Transaction transaction{qem::db::Database::fromAlias("ConfigData")};
        qem::db::Table rows("ConfigData", table);
        rows.open();
        rows.setRecNo(keep + 1);
        // The cursor stays put, since each delete brings the next surplus row up to it. The count
        // test leaves a table of `keep` rows or fewer untouched.
        while (!rows.eof() && rows.recordCount() > keep)
            rows.deleteRecord();
        rows.close();
        transaction.commit();
    }
};

// Demo station: hose g of every pump draws from tank g, which holds grade g.
TEST_F(FuelChainTest, FollowsHoseToTankToGradeForNameAndPrice)
{
    EXPECT_EQ(chain.GetGradeType(2, 3), "DIESEL 50PPM");
    EXPECT_DOUBLE_EQ(chain.GetHosePrice(1, 2, 3), 21.02);
    EXPECT_DOUBLE_EQ(chain.GetHosePrice(2, 4, 4), 18.70);
    EXPECT_EQ(chain.HoseToTank(4, 2), 2);
    EXPECT_TRUE(errorLog.empty());
}

TEST_F(FuelChainTest, ShortTablesRepeatTheirLastRow)
{
    keepRows("PumpConf", 2);
    // Tank 3 tells the rows apart: pump 1's hose 1 still points at tank 1, so diesel can come only
    // from pump 2's row.
    setField("ConfigData", "PumpConf", pumpConfFields::Number, 2, pumpConfFields::Hose1, 3);
    keepRows("TankConf", 3);
    EXPECT_EQ(chain.GetGradeType(4, 1), "DIESEL 50PPM") << "pump 4 reads pump 2's row";
    setField("ConfigData", "PumpConf", pumpConfFields::Number, 2, pumpConfFields::Hose1, 7);
    EXPECT_EQ(chain.GetGradeType(4, 1), "DIESEL 50PPM") << "tank 7 reads tank 3's row";
    EXPECT_DOUBLE_EQ(chain.GetHosePrice(1, 4, 1), 21.02);
    EXPECT_TRUE(errorLog.empty());
}

TEST_F(FuelChainTest, BlankHoseFieldIsReportedOnEveryCallAndGivesNothing)
{
    setField("ConfigData", "PumpConf", pumpConfFields::Number, 1, pumpConfFields::Hose2, qem::db::Value());
    // Two rounds, because a chain that wrote a fault only once would also pass after a single
    // call; the counts below must reach 2.
    for (int call = 0; call < 2; ++call) {
        EXPECT_EQ(chain.GetGradeType(1, 2), "");
        EXPECT_DOUBLE_EQ(chain.GetHosePrice(1, 1, 2), 0.0);
    }
    EXPECT_EQ(errorLines(" Code (2) - GetGradeType - PumpConfig not set up"), 2);
    EXPECT_EQ(errorLines(" Code (5) - GetHosePrice - PumpConfig not set up"), 2);
}

TEST_F(FuelChainTest, HoseToTankFindsThePumpByNumberNotPosition)
{
    keepRows("PumpConf", 3);
    // Unlike the grade lookup, which falls back to the last row, a missing pump gives tank 0 here
    // and writes no line.
    EXPECT_EQ(chain.HoseToTank(4, 1), 0) << "no row numbered 4";
    EXPECT_EQ(chain.HoseToTank(1, 5), 0) << "no hose 5";
    EXPECT_TRUE(errorLog.empty());
}

using HoseBookings = PostingTest;

// What the manual fuel sale books through the same calls as the posting.
TEST_F(HoseBookings, TotalisersGrowOnlyForAHoseOfAPumpOnFile)
{
    const HoseTotalisers after = UpdateTotalisers(2, 2, money("442.60"), 20.0);
    EXPECT_DOUBLE_EQ(after.mechanical, 20.0);
    EXPECT_DOUBLE_EQ(after.electronic, 20.0);
    EXPECT_EQ(moneyOf("ConfigData", "Totalise", totaliseFields::NumberHose, 2, totaliseFields::AddEToteC2),
              money("442.60"));
    // The hose picks the column and the pump the row, so the neighbours in both directions must
    // still be zero.
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "Totalise", totaliseFields::NumberHose, 2, totaliseFields::MTote1),
                     0.0) << "another hose";
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "Totalise", totaliseFields::NumberHose, 1, totaliseFields::MTote2),
                     0.0) << "another pump";

    for (const auto& [pump, hose] : {std::pair{2, 0}, std::pair{2, 5}, std::pair{99, 1}})
        EXPECT_THROW(UpdateTotalisers(pump, hose, money("10"), 1.0), NotBooked) << pump << "/" << hose;
    // Still the 20.0 of the good booking; 21.0 would mean a refused call had added its litre.
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "Totalise", totaliseFields::NumberHose, 2, totaliseFields::MTote2), 20.0);
}

TEST_F(HoseBookings, TankLevelFallsByTheLitresOfAKnownTankOnly)
{
    EXPECT_TRUE(UpdateTankLevel(2, 20.0));
    // 15500 less the 20 litres. An unknown tank is answered with false, where an unknown hose
    // throws.
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "TankConf", field::TankConf::Number, 2, field::TankConf::Level), 15480.0);
    EXPECT_FALSE(UpdateTankLevel(11, 20.0));
    EXPECT_FALSE(UpdateTankLevel(0, 20.0));
}

}  // namespace
}  // namespace qem::till::forecourt::posting::testing
