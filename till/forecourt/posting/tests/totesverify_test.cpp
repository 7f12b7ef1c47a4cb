/*
 * Checks how a delivery is accepted or dropped by comparing the movement of the hose's totaliser
 * with the litres delivered. The tests plant the recorded reading in Totalise and the reported one
 * in the pump file, call VerifySaleByTotes, and read the stack, the tank and the error log. Its
 * result tells whether a decision was reached, not whether a sale was posted.
 */
#include "domain/pumpfile/pumpfile.h"
#include "tables/fieldnames.h"
#include "till/forecourt/posting/tests/postingfixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qem::till::forecourt::posting::testing {
namespace {

namespace tankConfFields = field::TankConf;

namespace k = domain::pumpfile::pumpkeys;

// The Wayne M70 road: the hose's totaliser as the till recorded it against the pump's reading
// after the delivery decides whether a sale took place.
struct TotesCase {
    const char* name;
    double recorded;
    double reported;
    double litres;
    bool posted;
    bool forced;
};

void PrintTo(const TotesCase& totes, std::ostream* out) { *out << totes.name; }

class VerifyByTotes : public PostingTest, public ::testing::WithParamInterface<TotesCase> {};

TEST_P(VerifyByTotes, PostsOnlyADeliveryTheTotalisersBearOut)
{
    const auto& totes = GetParam();
    // The digit in the column is the hose, so it has to match the hose of the delivery below.
    setField("ConfigData", "Totalise", field::Totalise::NumberHose, 2, field::Totalise::CloseEToteL3, totes.recorded);
    deliver({.pump = 2, .hose = 3, .money = "210.20", .litres = totes.litres, .ppl = "21.02"});
    domain::pumpfile::PumpFile(2).write(k::LiterTote, totes.reported);

    // True in the dropped case too, since dropping a delivery is also a decision.
    EXPECT_TRUE(posting->VerifySaleByTotes(2).result());

    EXPECT_EQ(rowCount("DispData", "Display"), totes.posted ? 1 : 0);
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "TankConf", tankConfFields::Number, 3, tankConfFields::Level),
                     21000.0 - (totes.posted ? totes.litres : 0.0));
    EXPECT_EQ(errorLines("Code(777) - Update Force Sale  Pump Nu : 2  Hose Nu : 3"), totes.forced ? 1 : 0);
    EXPECT_FALSE(domain::pumpfile::PumpFile(2).read(k::IdleToDisp)) << "decided either way";
}

// The movement is set against the litres. No movement is forced through as a sale for 0.5 litres
// but dropped for 10. A movement of 10.5 for 10 litres is off by 0.5 and posts plainly; one of 11
// is off by 1 and posts with the forced line in the log.
INSTANTIATE_TEST_SUITE_P(Cases, VerifyByTotes,
                         ::testing::Values(TotesCase{"UnchangedWithHalfALitre", 100.0, 100.0, 0.5, true, true},
                                           TotesCase{"UnchangedWithTenLitres", 100.0, 100.0, 10.0, false, false},
                                           TotesCase{"MovedByTenAndAHalfForTen", 100.0, 110.5, 10.0, true, false},
                                           TotesCase{"MovedByElevenForTen", 100.0, 111.0, 10.0, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

using VerifyByTotesRead = PostingTest;

TEST_F(VerifyByTotesRead, APumpFileThatCannotBeReadDecidesNothing)
{
    deliver({.pump = 2, .hose = 3});
    const auto file = domain::pumpfile::PumpFile(2).path();
    std::filesystem::remove(file);
    // A directory under the file's name makes the read itself fail, which is not the same as a
    // file that is absent.
    std::filesystem::create_directory(file);

    // False leaves the matter open: nothing is booked and the tank keeps its 21000 litres.
    EXPECT_FALSE(posting->VerifySaleByTotes(2).result());

    EXPECT_EQ(errorLines("Unable to read Pump Data from INI file for Sale Verify Pump : 2"), 1);
    EXPECT_EQ(rowCount("DispData", "Display"), 0);
    EXPECT_DOUBLE_EQ(numberOf("ConfigData", "TankConf", tankConfFields::Number, 3, tankConfFields::Level), 21000.0);
}

}  // namespace
}  // namespace qem::till::forecourt::posting::testing
