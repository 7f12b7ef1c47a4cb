// The shared poll for a maker of its own: a protocol that gives the skeleton only its exchanges
// gets its calls authorised and its deliveries posted, and its exchanges never interleave with
// its line timer's.

#include "till/forecourt/driverkit/pollskeleton.h"

#include "domain/pumpfile/pumpfile.h"
#include "testing/simulators/common/loopline.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/driverkit/linetimer.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"
#include "till/forecourt/pacing/tests/steppacer.h"

#include <gtest/gtest.h>

#include <deque>

namespace qem::till::forecourt::driverkit::testing {
namespace {

using namespace std::chrono_literals;
using S = DispenserState;

// Low limits keep the tests short: six failed polls are enough to pass both the warning at 3 and
// the giving up at 5.
PollShape scriptedShape()
{
    PollShape shape;
    shape.errors = {3, 5, 1, 1};
    shape.warningText = " slow";
    shape.givenUpText = " given up";
    shape.failedPollLine = "poll failed";
    shape.failedCallLine = "call failed";
    return shape;
}

// A maker without a totals handshake, whose pump answers from a script; every exchange waits on
// the wire and is noted, with the line's own timer's job among them.
class ScriptedProtocol final : public PollSkeleton {
public:
    ScriptedProtocol(DriverContext& context, pacing::AsyncLock& family)
        : PollSkeleton(context, LineShape{}, scriptedShape(), family)
    {
    }
    void Connect(int) override {}
    pacing::Task<bool> ReadShiftTotalisers(int) override { co_return false; }

    // Notes the wire before and after its pause. Another exchange let in during the 5 ms would put
    // its own notes between the two, which is how a test sees an interleaving.
    pacing::Task<> timerJob()
    {
        wire.push_back("timer asks");
        co_await line_.pause(5ms);
        wire.push_back("timer reads");
    }

    std::deque<S> statuses;
    std::vector<std::string> wire;
    PacedLine& line() { return line_; }

protected:
    pacing::Task<S> readPumpStatus(int, bool) override
    {
        wire.push_back("status asks");
        // The poll gives up control here with its exchange half done; this is the moment in which
        // the timer's job could cut in if the line were not held.
        co_await line_.pause(13ms);
        wire.push_back("status reads");
        // Each status read uses up one entry, and front on an empty deque is undefined, so a
        // script needs an entry for each poll that asks.
        const S status = statuses.front();
        statuses.pop_front();
        co_return status;
    }
    pacing::Task<> downloadPrice(int) override
    {
        wire.push_back("price");
        co_return;
    }
    pacing::Task<> downloadPreset(int pump) override
    {
        wire.push_back("preset");
        context_.pumps[pump].PumpPresetPending = false;
        co_return;
    }
    pacing::Task<> authoriseCallingPump(int pump) override
    {
        wire.push_back("authorise");
        // Authorising also opens the delivery in the pump file. IdleToDisp true with SaleOK false
        // marks it as pending; without the pair the later Money polls would have nothing to hand
        // over.
        domain::pumpfile::PumpFile(pump).apply(domain::pumpfile::PumpFileChanges()
                                                   .set(domain::pumpfile::pumpkeys::IdleToDisp, true)
                                                   .set(domain::pumpfile::pumpkeys::Hose, 1)
                                                   .set(domain::pumpfile::pumpkeys::SaleOK, false));
        co_return;
    }
    pacing::Task<std::optional<PumpSaleData>> readSale(int) override
    {
        wire.push_back("sale");
        co_return PumpSaleData{text::Currency::fromUnits(25), 2.0, text::Currency::fromUnits(12)};
    }
};

class PollSkeletonTest : public DriverKitTest {
protected:
    // Written in the constructor so that the setting is on file before a test builds its driver;
    // AutoAuth=1 lets the call be authorised with no operator in the test.
    PollSkeletonTest() { station.writeFile(core::TillSettingsPath, "[Protocol]\nAutoAuth=1\n"); }

    pacing::AsyncLock family;
};

TEST_F(PollSkeletonTest, AMakerWithoutTotalsGetsItsCallAuthorisedAndItsDeliveryPostedOnce)
{
    ScriptedProtocol driver(context, family);
    // One status per poll: the call is authorised at the second, and the delivery is read and
    // posted at the fourth. The recorded posting resets nothing, so the fifth poll finds Money
    // again and posts once more, without a new read.
    driver.statuses = {S::Idle, S::Call, S::Disp, S::Money, S::Money};
    // A price is pending at the start; five polls send it once.
    pumps[4].PumpPriceChange = true;
    for (int poll = 0; poll < 5; ++poll)
        driver.Poll(4).result();

    const auto& wire = driver.wire;
    EXPECT_EQ(std::count(wire.begin(), wire.end(), "price"), 1);
    EXPECT_EQ(std::count(wire.begin(), wire.end(), "authorise"), 1);
    EXPECT_EQ(std::count(wire.begin(), wire.end(), "sale"), 1) << "read once, posted at every poll until reset";
    EXPECT_EQ(sales.calls, (std::vector<std::string>{"ReadPumpSale(4)", "CommitSale(4)", "ReadPumpSale(4)",
                                                     "CommitSale(4)"}));
    EXPECT_EQ(screen.statuses[4], "Money/");
    EXPECT_EQ(domain::pumpfile::PumpFile(4).read(domain::pumpfile::pumpkeys::Money), text::Currency::fromUnits(25));
    EXPECT_EQ(screen.sounds, (std::vector<int>{devices::DoCall, devices::DoCall}));
}

TEST_F(PollSkeletonTest, FailedPollsAreCountedAgainstTheMakersLimits)
{
    ScriptedProtocol driver(context, family);
    // Six failures log each line once, as a second warning would take more of them. The None at
    // the end leaves the Error on file and on screen.
    driver.statuses = std::deque<S>(6, S::Error);
    driver.statuses.push_back(S::None);
    for (int poll = 0; poll < 7; ++poll)
        driver.Poll(2).result();
    EXPECT_EQ(errorLog, (std::vector<std::string>{"Pump 2 slow", "Pump 2 given up"}));
    EXPECT_EQ(domain::pumpfile::PumpFile(2).read(domain::pumpfile::pumpkeys::Status), "Error");
    EXPECT_TRUE(pumps[2].PumpPriceChange) << "a pump given up gets its price again";
    EXPECT_EQ(screen.statuses[2], "Error/");
}

TEST_F(PollSkeletonTest, TheLineTimersJobWaitsForThePollsExchangeToEnd)
{
    class SilentLoop final : public qem::testing::simulators::common::SimulatedLoop {
    public:
        linecodec::Bytes exchange(linecodec::ByteView) override { return {}; }
    } loop;
    qem::testing::simulators::common::WireRecord bytes;
    // This pacer resumes one pause per step, so two exchanges can be under way together; the
    // fixture's own pacer waits pauses at once and would hide the overlap.
    pacing::testing::StepPacer stepped;
    DriverContext paced{pumps,  config, settings, polling, sales, screen, links, clock, stepped,
                        [this](const std::string& line) { errorLog.push_back(line); },
                        loopLines(loop, clock, bytes)};
    ScriptedProtocol driver(paced, family);
    driver.statuses = {S::Idle};
    LineTimer timer(driver.line(), stepped, 1000ms, [&driver] { return driver.timerJob(); });
    ASSERT_TRUE(driver.line().open(0));
    timer.start();

    auto poll = driver.Poll(1);       // waits in its status exchange
    // The timer paused first, so it is resumed first although its 1000 ms are longer than the
    // status read's 13 ms. The poll still holds the line, so the timer's job cannot start yet.
    ASSERT_TRUE(stepped.step());      // the timer's second is up first
    ASSERT_TRUE(stepped.step());      // the status answer is in
    ASSERT_TRUE(poll.done());
    stepped.step();                   // the timer's exchange, now it has the line
    EXPECT_EQ(driver.wire, (std::vector<std::string>{"status asks", "status reads", "timer asks", "timer reads"}));
    timer.stop();
    EXPECT_EQ(stepped.pending(), 0U) << "a stopped timer leaves nothing to resume";
}

}  // namespace
}  // namespace qem::till::forecourt::driverkit::testing
