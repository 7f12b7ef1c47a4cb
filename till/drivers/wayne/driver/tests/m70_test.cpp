// Wayne M70 pumps over the pty: the delivery proven by the totaliser, the readings after a price
// download and their log, stand-alone spells, failed polls, and an M70 and a Dir pump taking
// turns on one port.

#include "tables/fieldnames.h"
#include "till/drivers/wayne/driver/tests/wayneloopfixture.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/table.h"

namespace qem::till::drivers::wayne {
namespace {

namespace k = domain::pumpfile::pumpkeys;

// Equality compares the doubles exactly, with no tolerance, so the readings used here are values
// such as 5000.0 and 77500.0 that a double holds without rounding.
struct ToteLogRow {
    int pump;
    double newTote;
    double oldTote;
    double litresDiff;

    friend bool operator==(const ToteLogRow&, const ToteLogRow&) = default;
};

// Rows come back in the table's own order, unsorted, and the expected lists depend on that order.
// The table is opened afresh at each call, so a call after a poll sees what that poll wrote.
std::vector<ToteLogRow> toteLog()
{
    namespace f = field::ToteLog;
    db::Table log("TempData", "ToteLog");
    log.open();
    std::vector<ToteLogRow> rows;
    for (log.first(); !log.eof(); log.next())
        rows.push_back({static_cast<int>(log.fieldByName(f::Pump).asInteger()), log.fieldByName(f::NewTote).asFloat(),
                        log.fieldByName(f::oldTote).asFloat(), log.fieldByName(f::LitresDiff).asFloat()});
    return rows;
}

class M70Test : public WayneLoopTest {
protected:
    void SetUp() override
    {
        // AutoAuth lets a lifted nozzle be authorised with no cashier. The money total matches the
        // litres at the pump's price: 5000 x 15.5 = 77500.
        writeTillSettings("[Protocol]\nAutoAuth=1\n");
        pump = &addPump(6, M70Code, money(15.5));
        pump->setTotalisers(1, 5000.0, money(77500));
    }

    SimulatedPump* pump = nullptr;
};

TEST_F(M70Test, APriceDownloadIsFollowedByAReadingLoggedAgainstTheOneStoredBefore)
{
    // addPump leaves PumpPriceChange set, so this first poll already sends the price and takes the
    // reading that follows it.
    poll(6);
    EXPECT_EQ(pump->price(1), money(15.5));
    EXPECT_FALSE(pumps[6].PumpPriceChange);
    EXPECT_DOUBLE_EQ(totaliseField(6, field::Totalise::CloseEToteL1), 5000.0);
    EXPECT_DOUBLE_EQ(totaliseField(6, field::Totalise::CloseEToteC1), 77500.0);

    // Raising the flag again forces a second download with no fuel sold in between. The first row
    // is therefore 5000 against the empty store's 0, a difference of 5000, and the second 5000
    // against 5000, a difference of 0.
    pumps[6].PumpPriceChange = true;
    poll(6);
    EXPECT_EQ(toteLog(), (std::vector<ToteLogRow>{{6, 5000.0, 0.0, 5000.0}, {6, 5000.0, 5000.0, 0.0}}));
    EXPECT_EQ(errorsWith("Liters - 5000 Currency - 77500"), 2);
}

// Each poll moves the sale one stage: price sent, call authorised, delivery seen, sale captured.
// The expected figures are 4.0 x 15.5 = 62 and 5000 + 4 = 5004.
TEST_F(M70Test, ADeliveryIsPricedFromItsVolumeAndVerifiedByTwoAgreeingTotaliserReadings)
{
    poll(6);
    pump->liftNozzle();
    poll(6);
    EXPECT_EQ(tile(6), "Call/");
    ASSERT_TRUE(pump->authorised());
    // The mark is in the pump file as soon as the pump is authorised, before any fuel flows.
    EXPECT_TRUE(domain::pumpfile::PumpFile(6).read(k::IdleToDisp));
    pump->deliver(4.0);
    poll(6);
    EXPECT_EQ(tile(6), "Disp/");
    pump->hangUp();
    poll(6);
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"VerifySaleByTotes(6)"}));
    domain::pumpfile::PumpFile file(6);
    EXPECT_DOUBLE_EQ(file.read(k::Liter), 4.0);
    EXPECT_EQ(file.read(k::PPL), money(15.5));
    EXPECT_EQ(file.read(k::Money), money(62));
    EXPECT_DOUBLE_EQ(file.read(k::LiterTote), 5004.0);
}

TEST_F(M70Test, ACallWaitsWhileTheStackIsFullAndAPresetAuthorisesOnce)
{
    poll(6);
    // The fixture sets SaleStackLimit to 2, so a count of 2 already holds the call back, while the
    // 1 used further down lets it through.
    links.GetCurrentStack = [](int) { return 2; };
    pump->liftNozzle();
    poll(6);
    EXPECT_FALSE(pump->authorised()) << "SaleStackLimit unpaid sales fill the stack";

    // Without AutoAuth only the pending preset can authorise the pump, whose nozzle is still
    // lifted from the first half of the test.
    writeTillSettings("");
    links.GetCurrentStack = [](int) { return 1; };
    pumps[6].PumpPresetPending = true;
    poll(6);
    EXPECT_TRUE(pump->authorised());
    EXPECT_FALSE(pumps[6].PumpPresetPending);
}

TEST_F(M70Test, ReadingsThatFailNeverAgreeSoTheSaleWaits)
{
    poll(6);
    pump->liftNozzle();
    poll(6);
    pump->deliver(2.0);
    poll(6);
    pump->hangUp();
    // The high half of both sale readings is not decimal: both fail alike, and agree on nothing.
    pump->failNext(Fault::NonDecimal, 1, 1);
    // This fault queues behind the first. Each lets one reply pass and spoils the next, so the two
    // readings are hit in the same place.
    pump->failNext(Fault::NonDecimal, 1, 1);
    poll(6);
    EXPECT_TRUE(sales.calls.empty());
    // Both faults are used up by now, so the same finished sale is read again and handed over
    // once.
    poll(6);
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"VerifySaleByTotes(6)"}));
}

TEST_F(M70Test, StandAloneIsToldOncePerSpellAndAGoodReplyStartsTheErrorCountAgain)
{
    poll(6);
    pump->setStandAlone(true);
    poll(6);
    poll(6);
    EXPECT_EQ(tile(6), "Alone/");
    pump->setStandAlone(false);
    poll(6);
    pump->setStandAlone(true);
    poll(6);
    // Three polls found the pump alone, two in the first spell and one in the second, yet only one
    // line per spell is written.
    EXPECT_EQ(errorsWith("Pump on Stand Alone Pump Num : 6"), 2);

    pump->setStandAlone(false);
    for (int round = 0; round < 3; ++round) {
        // The 15 silences cover the 15 polls below only while a poll gives up at its first
        // unanswered request. The poll after them is the good one that restarts the count, so 3 x
        // 15 = 45 failures never add up.
        pump->failNext(Fault::Silent, 15);
        for (int failed = 0; failed < 15; ++failed) poll(6);
        poll(6);
    }
    EXPECT_EQ(errorsWith("Error Count Full"), 0) << "15 failed polls between good ones never fill the count";
}

TEST_F(M70Test, AnM70AndADirPumpTakeTurnsOnOnePortAndKeepTheirState)
{
    auto& dir = addPump(1, DirCode, money(10));
    poll(1);
    EXPECT_TRUE(family.direct().portOpen());
    poll(6);
    EXPECT_FALSE(family.direct().portOpen()) << "a Wayne M70 pump's poll closes the Direct port";
    EXPECT_TRUE(family.m70().portOpen());
    dir.liftNozzle(1);
    poll(1);
    EXPECT_FALSE(family.m70().portOpen());
    EXPECT_TRUE(dir.authorised());
    pump->liftNozzle();
    poll(6);
    EXPECT_TRUE(pump->authorised());
    // Pump 1 was authorised before the M70 poll closed its driver's port, and its tile shows that
    // the state outlived the closing.
    poll(1);
    EXPECT_EQ(tile(1), "Auth/Pump 1");

    // The whole state is copied, interface included, so pump 7 shares the port and differs only in
    // its protocol code.
    pumps[7] = pumps[6];
    pumps[7].PumpProtocol = M70DCode;
    // Added to the loop directly, because the fixture's addPump would overwrite the copied state
    // and flag a price change. The price is set on the simulated pump instead.
    loop.addPump(7, Family::M70).setPrice(1, money(15.5));
    poll(7);
    EXPECT_TRUE(family.direct().portOpen()) << "a WayneM70D pump leaves the Direct port open";
}

}  // namespace
}  // namespace qem::till::drivers::wayne
