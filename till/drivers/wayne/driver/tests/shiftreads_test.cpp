// The shift close's readings of Wayne pumps: hose by hose into Totalise and the totaliser
// history for Dir and iGem pumps, hose 1 and the log for M70 pumps; nothing stored without a
// reading.

#include "tables/fieldnames.h"
#include "till/drivers/wayne/driver/tests/wayneloopfixture.h"

#include "platform/db/table.h"

namespace qem::till::drivers::wayne {
namespace {

// Litres and money are compared exactly, so expected values must be ones a double can hold, such
// as 4321.5.
struct HistRow {
    int period;
    std::string shift;
    int pump;
    int hose;
    double litres;
    double money;

    friend bool operator==(const HistRow&, const HistRow&) = default;
};

// Rows are returned in table order, not sorted by hose, and the expected lists rely on it.
std::vector<HistRow> history()
{
    namespace f = field::ToteHist;
    db::Table rows("ConfigData", "ToteHist");
    rows.open();
    std::vector<HistRow> found;
    for (rows.first(); !rows.eof(); rows.next())
        found.push_back({static_cast<int>(rows.fieldByName(f::Period).asInteger()),
                         rows.fieldByName(f::Shift).asString(),
                         static_cast<int>(rows.fieldByName(f::Pump).asInteger()),
                         static_cast<int>(rows.fieldByName(f::Hose).asInteger()), rows.fieldByName(f::OpenLit).asFloat(),
                         rows.fieldByName(f::OpenCurr).asFloat()});
    return found;
}

class ShiftReadsTest : public WayneLoopTest {
protected:
    // Period 4 and shift "1234" are what each history row of this close must carry.
    void SetUp() override { context.ShiftClose = {4, "1234"}; }

    // The reading has to finish within this call, since the fixture's clock never really waits; a
    // task still open is a failure. EXPECT is used because GoogleTest's ASSERT macros cannot stand
    // in a function that returns a value.
    bool readShift(forecourt::driverkit::PumpDriver& driver, int pump)
    {
        auto reading = driver.ReadShiftTotalisers(pump);
        EXPECT_TRUE(reading.done());
        return reading.result();
    }
};

TEST_F(ShiftReadsTest, AThreeHoseDirPumpIsReadOnceAndFilesAHistoryRowPerHose)
{
    auto& pump = addPump(2, DirCode, money(10), 3);
    // Every hose gets totals of its own, 100 and 1000 times its number, so a reading filed under
    // the wrong hose would show.
    for (int hose = 1; hose <= 3; ++hose) pump.setTotalisers(hose, 100.0 * hose, money(1000.0 * hose));
    EXPECT_TRUE(readShift(family.direct(), 2));
    EXPECT_FALSE(family.direct().portOpen()) << "closed after the reading";
    EXPECT_EQ(history(), (std::vector<HistRow>{{4, "1234", 2, 1, 100, 1000}, {4, "1234", 2, 2, 200, 2000},
                                               {4, "1234", 2, 3, 300, 3000}}));
    EXPECT_DOUBLE_EQ(totaliseField(2, field::Totalise::CloseEToteL3), 300);
    EXPECT_DOUBLE_EQ(totaliseField(2, field::Totalise::CloseEToteC2), 2000);

    // The second call still returns true but sends nothing: hoses marked as read at this close are
    // skipped, and no further request reaches the pump.
    const auto asked = pump.requests().size();
    EXPECT_TRUE(readShift(family.direct(), 2));
    EXPECT_EQ(pump.requests().size(), asked) << "every hose was read at this close";
}

TEST_F(ShiftReadsTest, ASilentPumpStoresNothingAndIsTriedAgain)
{
    auto& pump = addPump(3, IGemCode, money(10), 2);
    // Far more silences than the reading can use up, so every request fails. Two hoses with two
    // litre halves each make the 4 requests expected below, which also shows that an unanswered
    // half is not asked again within the pass.
    pump.failNext(Fault::Silent, 100);
    EXPECT_FALSE(readShift(family.direct(), 3));
    EXPECT_TRUE(history().empty());
    EXPECT_DOUBLE_EQ(totaliseField(3, field::Totalise::CloseEToteL1), 0);
    EXPECT_FALSE(pumps[3].HoseTotesRead[1]);
    // Each hose's litre halves only: without its litres a hose's money is not asked.
    EXPECT_EQ(pump.requests().size(), 4u);
}

TEST_F(ShiftReadsTest, ALitreReadingThatIsNotDecimalStoresNothingAndLeavesTheHoseToTheNextPass)
{
    auto& pump = addPump(5, DirCode, money(10));
    pump.setTotalisers(1, 250.0, money(2500));
    // The last argument is the number of replies let through first: the first half of the litres
    // arrives intact and the second is spoiled.
    pump.failNext(Fault::NonDecimal, 1, 1);  // the low half of the litres
    EXPECT_FALSE(readShift(family.direct(), 5));
    EXPECT_FALSE(pumps[5].HoseTotesRead[1]);
    EXPECT_TRUE(history().empty());
    EXPECT_EQ(errorsWith("Code - 219 - Update Problem"), 1);
    // The retry works because the failed pass left HoseTotesRead unset; had it been set, the hose
    // would have been skipped and its litres lost to this close.
    EXPECT_TRUE(readShift(family.direct(), 5)) << "read in the next pass";
    EXPECT_DOUBLE_EQ(totaliseField(5, field::Totalise::CloseEToteL1), 250.0);
}

TEST_F(ShiftReadsTest, AMissingMoneyReplyKeepsTheLitresAndTheStoredMoney)
{
    auto& pump = addPump(4, DirCode, money(10));
    pump.setTotalisers(1, 4321.5, money(9999));
    // The litre reading's two replies come; the money's first does not.
    pump.failNext(Fault::Silent, 1, 2);
    // Litres alone decide whether a hose counts as read. The pump's 9999 never arrived, so the
    // history row takes the stored money, 0 here, beside the new 4321.5 litres.
    EXPECT_TRUE(readShift(family.direct(), 4)) << "the hose counts as read";
    EXPECT_DOUBLE_EQ(totaliseField(4, field::Totalise::CloseEToteL1), 4321.5);
    EXPECT_DOUBLE_EQ(totaliseField(4, field::Totalise::CloseEToteC1), 0) << "the stored money stays";
    EXPECT_EQ(history(), (std::vector<HistRow>{{4, "1234", 4, 1, 4321.5, 0}}));
}

TEST_F(ShiftReadsTest, APumpWhosePortCannotOpenIsToldInTheSaleTraceByItsPort)
{
    addPump(7, DirCode, money(10));
    addPump(19, DirBCode, money(10));
    // The fixture gives a port to interface 1 only, so neither driver finds one to open for these
    // pumps.
    pumps[7].PumpInterface = pumps[19].PumpInterface = 2;  // records no port
    EXPECT_FALSE(readShift(family.direct(), 7));
    EXPECT_FALSE(readShift(family.directB(), 19));
    const std::string trace = station.readFile("C:\\QemPos\\TempData\\Sale.Log");
    // The two expected lines differ in a single word, which tells the first port's driver from the
    // second's. They are matched to the letter, double space included.
    EXPECT_NE(trace.find("Unable to  colect totalisers from pumps"), std::string::npos) << trace;
    EXPECT_NE(trace.find("Unable to  colect totolisers from pumps"), std::string::npos) << trace;
}

TEST_F(ShiftReadsTest, AnM70ReadingClosesTheDirectPortAndLogsAgainstTheStoredReading)
{
    auto& pump = addPump(6, M70Code, money(15.5));
    pump.setTotalisers(1, 800.0, money(12400));
    // Opened by hand to stand for a Direct poll that has just used the shared port; the M70
    // reading must close it before opening its own.
    family.direct().Connect(LoopPort);
    EXPECT_TRUE(readShift(family.m70(), 6));
    EXPECT_FALSE(family.direct().portOpen());
    EXPECT_FALSE(family.m70().portOpen());
    EXPECT_DOUBLE_EQ(totaliseField(6, field::Totalise::CloseEToteL1), 800);
    // The first pause of the whole reading is pinned to 78 ms, so a new pause placed ahead of it
    // breaks this check.
    EXPECT_EQ(clock.manual.sleeps().front(), std::chrono::milliseconds(78));

    // Unlike a Dir hose already read, the M70 pump is asked again on a second call. One lost reply
    // fails that reading, and the 800 litres stored earlier stay.
    pump.failNext(Fault::Silent, 1);
    EXPECT_FALSE(readShift(family.m70(), 6));
    EXPECT_DOUBLE_EQ(totaliseField(6, field::Totalise::CloseEToteL1), 800);
}

}  // namespace
}  // namespace qem::till::drivers::wayne
