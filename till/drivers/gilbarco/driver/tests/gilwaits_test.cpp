// Every wait of the loop, pinned on the wire: the driver runs on an in-memory line joined to the
// simulated pumps, and each byte the driver sends or takes is timed on the test's clock. A wait
// is the gap between the two bytes it stands between, as the shortest the pumps can live with.

#include "domain/pumpfile/pumpfile.h"
#include "tables/files.h"
#include "testing/simulators/common/loopline.h"
#include "testing/simulators/gilbarco/loopsimulator.h"
#include "till/core/tillsettingsfile.h"
#include "till/drivers/gilbarco/driver/gilprot.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace qem::till::drivers::gilbarco {
namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using testing::simulators::common::WireByte;
using Fault = testing::simulators::gilbarco::Fault;
using Way = WireByte::Way;

// One wait as the wire shows it: from the `nth` byte of a kind to the next byte of another kind.
struct Gap {
    // Names the rule being pinned and appears in the trace of a failed gap.
    const char* wait;
    Way fromWay;
    std::optional<std::uint8_t> fromByte;  // nothing: any byte of that way
    int nth;                               // counted from 1
    Way toWay;
    // Compared exactly, not as a minimum: the clock belongs to the test, so a wait that grows
    // fails just as one that shrinks does.
    milliseconds gap;
};

// The driver is connected before a pump exists. A test then adds its pump, sets the state that
// provokes the exchange, runs the poll to its end with result() and hands the recorded wire to
// expectGaps.
class GilWaitsTest : public forecourt::driverkit::testing::DriverKitTest {
protected:
    GilWaitsTest()
    {
        tables::CreateConfigData();
        tables::CreateTotalisers();
        station.writeFile(core::TillSettingsPath, "[Protocol]\nAutoAuth=1\n");
        driver.Connect(0);
    }

    testing::simulators::gilbarco::SimulatedPump& addPump(int number, bool newFormat = true)
    {
        // Pump and configuration get the same price, which the tables reach from hose 1 through
        // tank 1 to grade 1. The pump and its pump file must also agree on the format, because the
        // digits 1234 mean 12.34 in the new one and 1.234 in the old.
        auto& pump = loop.addPump(number, newFormat);
        pump.setPrice(text::Currency::fromDouble(12.34));
        config.HoseTank[number][1] = 1;
        config.TankGrade[1] = 1;
        config.GradePrice[1][1] = text::Currency::fromDouble(12.34);
        domain::pumpfile::PumpFile(number).apply(domain::pumpfile::PumpFileChanges()
                                              .set(domain::pumpfile::pumpkeys::GilbarcoNew, newFormat)
                                              .set(domain::pumpfile::pumpkeys::SaleOK, true));
        return pump;
    }

    // Checks each gap against the wire recorded since the last call, then forgets that wire.
    void expectGaps(const std::vector<Gap>& gaps)
    {
        for (const auto& gap : gaps) {
            SCOPED_TRACE(gap.wait);
            // Each gap is searched from the start of the record, so the order of the gaps in a
            // list does not matter and two of them may share a byte.
            const auto from = find(gap.fromWay, gap.fromByte, gap.nth, 0);
            ASSERT_TRUE(from) << "no such byte on the wire";
            // The search starts one past the first byte, or a gap between two sent bytes would
            // find its own start. The value of the second byte is not checked: an extra byte in
            // between shows as a gap that is too short.
            const auto to = find(gap.toWay, std::nullopt, 1, *from + 1);
            ASSERT_TRUE(to) << "nothing after it on the wire";
            EXPECT_EQ(wire[*to].at - wire[*from].at, gap.gap);
        }
        // A failed ASSERT above leaves the function before this line, so the record is then kept.
        wire.clear();
    }

    // The loop and the record stand above the driver so that they are built before it and
    // destroyed after it.
    testing::simulators::gilbarco::LoopSimulator loop;
    testing::simulators::common::WireRecord wire;
    // Before the driver, which takes its line from the context.
    const bool joined = [this] {
        // Members are initialised in the order of their declaration. Putting the assignment into
        // an initialiser makes it run after loop and wire exist and before the driver is built; in
        // the constructor's body it would come too late.
        context.serialLines = testing::simulators::common::loopLines(loop, clock, wire);
        return true;
    }();
    // A test may change these settings after the driver is connected and relies on the next poll
    // seeing the change.
    GilbarcoShared gilbarco;
    TfrmGilProt driver{context, gilbarco};

private:
    std::optional<std::size_t> find(Way way, std::optional<std::uint8_t> byte, int nth, std::size_t from) const
    {
        // Only bytes that pass both tests count down nth, since && stops at the first that fails.
        // A record with fewer matches gives nullopt.
        for (std::size_t at = from; at < wire.size(); ++at)
            if (wire[at].way == way && (!byte || wire[at].byte == *byte) && --nth == 0)
                return at;
        return std::nullopt;
    }
};

// The high nibble is the command and the low nibble the address of pump 1, so these constants fit
// tests on that pump only. Answers also contain 0xFF and 0xF0, which is why a search for a block
// must ask for sent bytes.
constexpr std::uint8_t statusOf1 = 0x01;
constexpr std::uint8_t authoriseOf1 = 0x11;
constexpr std::uint8_t dataRequestOf1 = 0x21;
constexpr std::uint8_t saleOf1 = 0x41;
constexpr std::uint8_t totalsOf1 = 0x51;
constexpr std::uint8_t blockStart = 0xFF;
constexpr std::uint8_t blockEnd = 0xF0;

TEST_F(GilWaitsTest, StatusAndPriceDownloadsWaitAsTheLoopNeeds)
{
    addPump(1);
    pumps[1].PumpPriceChange = true;
    driver.Poll(1).result();
    // 5 ms after the data request's answer, the last byte taken before the block starts.
    const auto blockAt = std::find_if(wire.begin(), wire.end(),
                                      [](const WireByte& b) { return b.way == Way::Sent && b.byte == blockStart; });
    // Both checks guard std::prev and the dereference below: a block start needs a byte before it,
    // and it must have been found at all.
    ASSERT_NE(blockAt, wire.begin());
    ASSERT_NE(blockAt, wire.end());
    EXPECT_EQ(std::prev(blockAt)->way, Way::Taken);
    EXPECT_EQ(blockAt->at - std::prev(blockAt)->at, 5ms);
    expectGaps({
        {"50 ms after a status command", Way::Sent, statusOf1, 1, Way::Taken, 50ms},
        {"60 ms after a data request", Way::Sent, dataRequestOf1, 1, Way::Taken, 60ms},
        {"70 ms after each block byte", Way::Sent, blockStart, 1, Way::Sent, 70ms},
        {"5 ms after the last block byte", Way::Sent, blockEnd, 1, Way::Taken, 5ms},
        {"150 ms between the two downloads (after the last byte's 5)", Way::Sent, blockEnd, 1, Way::Sent, 155ms},
    });
}

TEST_F(GilWaitsTest, ACallIsAuthorisedAfterItsTagAndTotalsWithTheirWaits)
{
    auto& pump = addPump(1);
    pumps[1].PumpTagEnable = true;
    // The stub answers at once and takes no time on the clock, so the whole 10 ms measured before
    // the totals command is the driver's own wait.
    links.ReadPumpTag = [](int) -> forecourt::pacing::Task<bool> { co_return true; };
    pump.liftNozzle();
    driver.Poll(1).result();
    expectGaps({
        {"10 ms before the tag is read, between the status answer and the totals command", Way::Taken, std::nullopt, 1,
         Way::Sent, 10ms},
        {"20 ms after the totals command, 20 before counting, 13 after", Way::Sent, totalsOf1, 1, Way::Taken, 53ms},
        {"50 ms after the call's totals", Way::Sent, totalsOf1, 1, Way::Sent, 103ms},
        {"20 ms after an authorisation and 20 between the three", Way::Sent, authoriseOf1, 1, Way::Sent, 40ms},
        {"and after the second", Way::Sent, authoriseOf1, 2, Way::Sent, 40ms},
    });
}

TEST_F(GilWaitsTest, APresetWaitsASecondBeforeItsAuthorisation)
{
    // The next byte sent after the block's end is the authorisation, so the gap is 5 + 1000 ms.
    addPump(1);
    pumps[1].PumpPreset[4] = 50.00;
    pumps[1].PumpPresetPending = true;
    driver.Poll(1).result();
    expectGaps({{"1000 ms between the preset (after its last byte's 5) and its authorisation", Way::Sent, blockEnd, 1,
                 Way::Sent, 1005ms}});
}

TEST_F(GilWaitsTest, AStatusThatGivesNoWordIsAskedAgainThirtyMillisecondsLater)
{
    auto& pump = addPump(1);
    // Two bad answers force two retries. Each status exchange takes two bytes, the echo and the
    // answer, so the second and the fourth byte taken end the first and the second attempt.
    pump.failNext(Command::Status, Fault::UnknownCode, 2);
    driver.Poll(1).result();
    expectGaps({
        {"30 ms between status retries", Way::Taken, std::nullopt, 2, Way::Sent, 30ms},
        {"and again", Way::Taken, std::nullopt, 4, Way::Sent, 30ms},
    });
}

TEST_F(GilWaitsTest, TheSaleIsAskedTwentyMillisecondsAfterTheSaleTimeTotalsAndWaitsForItsAnswer)
{
    auto& pump = addPump(1);
    pump.liftNozzle();
    driver.Poll(1).result();
    pump.deliver(4.0);
    pump.hangUp();
    // The first poll already asked for totals at the call. Without this, the first totals command
    // found below would be that one, which is followed by 103 ms and not 73.
    wire.clear();
    driver.Poll(1).result();
    expectGaps({
        {"20 ms before the sale command, after the totals' 20 + 20 + 13", Way::Sent, totalsOf1, 1, Way::Sent, 73ms},
        {"30 ms after the sale command, 20 before counting, 13 after", Way::Sent, saleOf1, 1, Way::Taken, 63ms},
    });
}

TEST_F(GilWaitsTest, AnAnswerAskedAgainWaitsTwentyMillisecondsAndEachCountingPassOne)
{
    auto& pump = addPump(1);
    // With 5 loops the wire shows four passes of 1 ms, which turns the 53 ms of a complete answer
    // into 57. The fourth byte taken lies in the short answer, because the status exchange before
    // it took two.
    gilbarco.settings.WaitLoops1 = 5;
    pump.liftNozzle();
    pump.failNext(Command::Totals, Fault::Short);
    driver.Poll(1).result();
    expectGaps({
        {"a short answer is counted for every pass: 20 + 20 + 4 x 1 + 13", Way::Sent, totalsOf1, 1, Way::Taken, 57ms},
        {"20 ms before the second attempt", Way::Taken, std::nullopt, 4, Way::Sent, 20ms},
    });
}

TEST_F(GilWaitsTest, ShiftTotalisersWaitFiftyMillisecondsBeforeAndAfterTheirCommand)
{
    addPump(1);
    // Two reads are needed to see the wait before a command: the first has no earlier byte to
    // measure from. Byte 95 is the last one the first read takes, the echo plus the 94 bytes of a
    // totals answer.
    ASSERT_TRUE(driver.ReadShiftTotalisers(1).result());
    ASSERT_TRUE(driver.ReadShiftTotalisers(1).result());
    expectGaps({
        {"50 ms after the command, 20 before counting, 13 after", Way::Sent, totalsOf1, 1, Way::Taken, 83ms},
        {"50 ms before the next read's command", Way::Taken, std::nullopt, 95, Way::Sent, 50ms},
    });
}

}  // namespace
}  // namespace qem::till::drivers::gilbarco
