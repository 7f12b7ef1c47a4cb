// The reads outside a poll's flow: the shift close's totalisers into Totalise, the tag held to
// the pump's reader, and the technical menu's clearing of every hose.

#include "till/drivers/agw/driver/tests/agwloopfixture.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/drivers/agw/requests.h"

namespace qem::till::drivers::agw {
namespace {

using Hoses = std::vector<int>;
using testing::simulators::agw::Fault;
namespace t = field::Totalise;

// Fixture with the first loop's driver connected before each test. The table helpers are static
// and open Totalise anew on each call, so a test compares what was posted to the table, not a row
// it still holds.
class AgwReadsTest : public AgwLoopTest {
protected:
    void SetUp() override
    {
        loopOne.Connect(LoopPort);
        ASSERT_TRUE(loopOne.portOpen());
    }

    // The pump's Totalise row (the table has one for every pump): every closing reading set to
    // `before`, and EToteL<h> to `reference`.
    static void totaliseRow(int pump, double before, double reference)
    {
        db::Table totalise("ConfigData", "Totalise");
        totalise.open();
        // A missing row ends only this helper. The test goes on, with the failure recorded.
        ASSERT_TRUE(totalise.findKey({pump}));
        totalise.edit();
        for (const auto& field : {t::CloseEToteL1, t::CloseEToteL2, t::CloseEToteL3, t::CloseEToteL4})
            totalise.fieldByName(field).setAsFloat(before);
        for (const auto& field : {t::EToteL1, t::EToteL2, t::EToteL3, t::EToteL4})
            totalise.fieldByName(field).setAsFloat(reference);
        // Money starts at a non-zero amount so that a 0 written by the driver can be told from a
        // field it left alone.
        for (const auto& field : {t::CloseEToteC1, t::CloseEToteC2, t::CloseEToteC3, t::CloseEToteC4})
            totalise.fieldByName(field).setAsMoney(db::MoneyUnits{12345});
        totalise.post();
    }
    static void removeRow(int pump)
    {
        db::Table totalise("ConfigData", "Totalise");
        totalise.open();
        ASSERT_TRUE(totalise.findKey({pump}));
        totalise.deleteRecord();
    }
    // Closing litres of hoses 1 to 4, in that order. Without a row the result is empty, so a
    // comparison with four readings fails instead of reading a missing record.
    static std::vector<double> closingLitres(int pump)
    {
        db::Table totalise("ConfigData", "Totalise");
        totalise.open();
        if (!totalise.findKey({pump}))
            return {};
        std::vector<double> litres;
        for (const auto& field : {t::CloseEToteL1, t::CloseEToteL2, t::CloseEToteL3, t::CloseEToteL4})
            litres.push_back(totalise.fieldByName(field).asFloat());
        return litres;
    }
    // Needs the pump's row to exist: the tests call it after totaliseRow has filled that row.
    static std::int64_t closingMoney(int pump, const db::FieldName& field)
    {
        db::Table totalise("ConfigData", "Totalise");
        totalise.open();
        totalise.findKey({pump});
        return totalise.fieldByName(field).asMoney().units;
    }

    // Built from the base fixture's context and shared, which exist before this member and outlive
    // it.
    TfrmAgwSpd loopOne{context, shared};
};

TEST_F(AgwReadsTest, ASingleHosePumpsReadingCountsTenthsAndIsWrittenEvenWhenUnchanged)
{
    // The hundredth is dropped, not rounded: 765432.19 is kept as 765432.1, where rounding would
    // give 765432.2.
    addPump(1, 1).setTotaliser(1, 765432.19);
    // The reference equals the coming reading while the closing value is 0.0, so a driver that
    // skipped unchanged readings would leave 0.0 and fail.
    totaliseRow(1, 0.0, 765432.1);

    EXPECT_TRUE(loopOne.ReadShiftTotalisers(1).result());
    EXPECT_EQ(closingLitres(1), (std::vector<double>{765432.1, 0, 0, 0}));
    EXPECT_EQ(closingMoney(1, t::CloseEToteC1), 0) << "the pumps give no money totaliser";
    // Hose 2's money keeps its starting amount: the read of hose 1 touches no other hose's money.
    EXPECT_EQ(closingMoney(1, t::CloseEToteC2), 12345);
    EXPECT_EQ(hosesAsked(1, Command::Totaliser), (Hoses{1}));
}

TEST_F(AgwReadsTest, EveryHoseOfAMultiHosePumpIsReadInWholeLitresAndKeptEvenWhenItMatchesTheReference)
{
    auto& pump = addPump(3, 4);
    // Hoses 1, 3 and 4 get 655321, 657321 and 658321. Hose 2's 656321 is replaced just below by
    // 654321.4, whose tenths are lost in whole litres, leaving 654321.
    for (int hose = 1; hose <= 4; ++hose)
        pump.setTotaliser(hose, 654321.0 + hose * 1000);
    pump.setTotaliser(2, 654321.4);
    totaliseRow(3, 1.0, 654321.0);  // the reference that hose 2's reading equals

    for (int hose = 1; hose <= 4; ++hose)
        EXPECT_TRUE(loopOne.ReadHoseShiftTotalisers(3, hose).result()) << "hose " << hose;
    EXPECT_EQ(closingLitres(3), (std::vector<double>{655321, 654321, 657321, 658321}));
    EXPECT_EQ(closingMoney(3, t::CloseEToteC4), 0);
    // Hose 5 is beyond the four hoses, so the read reports failure.
    EXPECT_FALSE(loopOne.ReadHoseShiftTotalisers(3, 5).result());
}

// With row false the pump's row is deleted first. Without a fault the simulated pump is left to
// answer normally.
struct TotalsFaultCase {
    const char* name;
    bool row;
    std::optional<Fault> fault;
};

class AgwTotalsFaultTest : public AgwReadsTest, public ::testing::WithParamInterface<TotalsFaultCase> {};

TEST_P(AgwTotalsFaultTest, NoReadingOrNoRowWritesNothing)
{
    const TotalsFaultCase& c = GetParam();
    // The reading 500 differs from the starting 7, so a write to hose 1 in spite of the fault
    // would show.
    auto& pump = addPump(2, 2);
    pump.setTotaliser(1, 500.0);
    if (c.row)
        totaliseRow(2, 7.0, 0.0);
    else
        removeRow(2);
    if (c.fault)
        pump.failNext(Command::Totaliser, *c.fault);

    EXPECT_FALSE(loopOne.ReadHoseShiftTotalisers(2, 1).result());
    if (c.row) {
        EXPECT_EQ(closingLitres(2), (std::vector<double>{7, 7, 7, 7}));
    }
    // One logged line or none is accepted; what fails the test is a single read that logs
    // repeatedly.
    EXPECT_TRUE(errorLog.size() <= 1u);
}

// NoRow sets no pump fault, so there the missing row alone must make the read fail. The other
// three keep the row and spoil the reply.
INSTANTIATE_TEST_SUITE_P(Faults, AgwTotalsFaultTest,
                         ::testing::Values(TotalsFaultCase{"NoRow", false, std::nullopt},
                                           TotalsFaultCase{"Silent", true, Fault::Silent},
                                           TotalsFaultCase{"Short", true, Fault::Short},
                                           TotalsFaultCase{"NonDecimal", true, Fault::NotDecimal}),
                         [](const auto& info) { return std::string(info.param.name); });

// The tag is a pair of numbers and read is the text expected from the driver, empty when there is
// no tag or the reply is unusable.
struct TagCase {
    const char* name;
    int pump;
    TagCode tag;
    std::optional<Fault> fault;
    const char* read;
};

class AgwTagTest : public AgwReadsTest, public ::testing::WithParamInterface<TagCase> {};

// Each number is written in decimal without padding and the two texts are joined: 0x0009 and
// 0x001F are 9 and 31, giving 931.
TEST_P(AgwTagTest, TheTagNumberJoinsTheTwoNumbersInDecimal)
{
    const TagCase& c = GetParam();
    auto& pump = addPump(c.pump, 1);
    pump.presentTag(c.tag);
    if (c.fault)
        pump.failNext(Command::TagRequest, *c.fault);
    TfrmAgwSpd17 loopTwo(context, shared);
    loopTwo.Connect(LoopPort);
    // Pumps above 16 belong to the second loop. The cast gives both branches one base type, so the
    // reference binds to the chosen driver itself.
    AgwSpdLoop& driver = c.pump > 16 ? static_cast<AgwSpdLoop&>(loopTwo) : loopOne;

    EXPECT_EQ(driver.ReadTag(c.pump).result(), c.read);
    // The wire holds exactly one request even in the faulted cases, so a bad reply is not asked
    // for again.
    EXPECT_EQ(newWire(), (Bytes{addressByte(c.pump), 0x1B, 0xB0}));
}

// Joining loses the boundary: 12 and 3 give 123, as 1 and 23 would. A zero second number still
// counts, so 1 and 0 give 10, while two zeros mean no tag.
INSTANTIATE_TEST_SUITE_P(
    Tags, AgwTagTest,
    ::testing::Values(TagCase{"NineThirtyOne", 1, {0x0009, 0x001F}, std::nullopt, "931"},
                      TagCase{"Ten", 1, {0x0001, 0x0000}, std::nullopt, "10"},
                      TagCase{"SameNumberOtherPair", 2, {0x000C, 0x0003}, std::nullopt, "123"},
                      TagCase{"NoTag", 1, {0, 0}, std::nullopt, ""},
                      TagCase{"WrongHeader", 1, {0x0009, 0x001F}, Fault::WrongTagHeader, ""},
                      TagCase{"ShortReply", 1, {0x0009, 0x001F}, Fault::Short, ""},
                      TagCase{"SecondLoop", 17, {0x0009, 0x001F}, std::nullopt, "931"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AgwReadsTest, ClearPumpSendsTheClearHoseFrameToHosesOneToFourFiftyMillisecondsApart)
{
    // The pump has one hose, yet frames for hoses 1 to 4 are expected: the clear does not depend
    // on the hose count.
    addPump(4, 1);
    loopOne.ResetHoses(4).result();

    EXPECT_EQ(newWire(), (Bytes{0xF4, 0x15, 0xB0, 0xF4, 0x25, 0xB0, 0xF4, 0x35, 0xB0, 0xF4, 0x45, 0xB0}));
    const auto pauses = clock.manual.sleeps();
    // Eight is four waits after the frames, three between them and one for the flush. Both kinds
    // of wait last 50 ms, so changing either constant in looptiming.h changes this count.
    EXPECT_EQ(std::count(pauses.begin(), pauses.end(), std::chrono::milliseconds(50)), 8)
        << "after each frame, and between them (and the test's own flush)";
}

TEST_F(AgwReadsTest, TheSecondLoopGetsNoHoseResetsFromTheMenu)
{
    addPump(20, 1);
    TfrmAgwSpd17 loopTwo(context, shared);
    loopTwo.Connect(LoopPort);
    // The call must run to its end, and pump 20 must still see no byte on the wire.
    static_cast<forecourt::driverkit::PumpDriver&>(loopTwo).ResetHoses(20).result();
    EXPECT_TRUE(newWire().empty());
}

}  // namespace
}  // namespace qem::till::drivers::agw
