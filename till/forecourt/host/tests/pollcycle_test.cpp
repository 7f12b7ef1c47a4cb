/*
 * Runs the poll cycle in the test's own thread, one pass at a time, against fake drivers and a
 * manual clock. A pass goes through the direct hand-over to the host's PollPump and on to the
 * fake, which leaves the order of polls in the journal, the pauses in the clock and the progress
 * steps on the recording screen. The cycle is built on first use and runs FormCreate then, so pump
 * rows and settings files have to be written earlier.
 */
#include "till/forecourt/host/tests/hostfixture.h"

#include <gtest/gtest.h>

namespace qem::till::forecourt::host::testing {
namespace {

using D = FakeDriverId;
using namespace std::chrono_literals;

class PollOrder : public HostTest {
protected:
    PollOrder()
    {
        settings.PumpCount = 3;
        registerDrivers({D::TokheimA, D::PetroTec});
        for (int pump = 1; pump <= 3; ++pump)
            setPump(pump, {{field::PumpConf::PumpType, "Tokheim A"}});
    }

    PollCycle& cycle()
    {
        if (!cycle_) {
            EXPECT_TRUE(host().FormCreate());
            // The hand-over comes first because the cycle is made over it. It is also declared
            // first below, so it is destroyed after the cycle.
            handOver_ = std::make_unique<DirectHandOver>(host(), screen);
            cycle_ = host().makePollCycle(*handOver_);
        }
        return *cycle_;
    }

    void passes(int count)
    {
        for (int i = 0; i < count; ++i)
            cycle().pass();
    }

private:
    std::unique_ptr<DirectHandOver> handOver_;
    std::unique_ptr<PollCycle> cycle_;
};

TEST_F(PollOrder, PumpsArePolledOneToCountAndRoundAgainWithTheirPauses)
{
    writeTillSettings("[Thread]\nSleep=40\n");
    host().polling().setPollingEnabled(true);
    passes(7);

    EXPECT_EQ(journal, (Journal{"TFrmTokA.Poll(1)", "TFrmTokA.Poll(2)", "TFrmTokA.Poll(3)", "TFrmTokA.Poll(1)",
                                "TFrmTokA.Poll(2)", "TFrmTokA.Poll(3)", "TFrmTokA.Poll(1)"}));
    std::vector<std::chrono::milliseconds> pauses;
    // Each pass sleeps twice: the fixed 5 ms, then the 40 ms from the settings file.
    for (int i = 0; i < 7; ++i)
        pauses.insert(pauses.end(), {5ms, 40ms});
    EXPECT_EQ(clock.sleeps(), pauses);
    // The bar restarts at the last pump of every cycle and steps once per poll.
    EXPECT_EQ(screen.progress, (std::vector<std::string>{"step", "step", "reset", "step", "step", "step", "reset",
                                                         "step", "step"}));
    // Seven passes over three pumps end on pump 1, so the index already points to the next one, 2.
    EXPECT_EQ(cycle().PumpIndex(), 2);
}

TEST_F(PollOrder, WithoutAThreadSleepOnlyTheShortPauseRemains)
{
    writeTillSettings("[Thread]\nSleep=0\n");
    host().polling().setPollingEnabled(true);
    passes(2);
    EXPECT_EQ(clock.sleeps(), (std::vector<std::chrono::milliseconds>{5ms, 5ms}));
}

TEST_F(PollOrder, NoStepWhilePollingIsOffOrStopped)
{
    EXPECT_FALSE(cycle().pass()) << "polling starts disabled";

    host().polling().setPollingEnabled(true);
    host().polling().setStopPolling(true);
    EXPECT_FALSE(cycle().pass());
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(clock.sleeps().empty());

    host().polling().setStopPolling(false);
    EXPECT_TRUE(cycle().pass());
    EXPECT_EQ(journal, Journal{"TFrmTokA.Poll(1)"}) << "polling resumes where it paused";
}

TEST_F(PollOrder, WithoutPumpsPollingIsSwitchedOff)
{
    settings.PumpCount = 0;
    host().polling().setPollingEnabled(true);
    EXPECT_FALSE(cycle().pass());
    // The pass clears the enabled flag itself, whereas a stop leaves it set and polling resumes
    // once the stop is lifted.
    EXPECT_FALSE(host().polling().PollingEnabled());
}

TEST_F(PollOrder, ThePetroTecPollAddsItsPauseInsideTheStep)
{
    setPump(2, {{field::PumpConf::PumpType, "PetroTec"}});
    host().polling().setPollingEnabled(true);
    passes(2);
    // Pump 1 gives 5 and 50, the latter being the thread sleep when no setting is written. Pump 2
    // puts its 80 between the two.
    EXPECT_EQ(clock.sleeps(), (std::vector<std::chrono::milliseconds>{5ms, 50ms, 5ms, 80ms, 50ms}));
}

TEST_F(PollOrder, FirstPollCycleLastsUntilTheFirstPoll)
{
    host().polling().setPollingEnabled(true);
    cycle();
    EXPECT_TRUE(host().FirstPollCycle());
    passes(1);
    EXPECT_FALSE(host().FirstPollCycle());
    // Pump 32 lies far beyond the three pumps in use, so the flag is not limited to pumps that are
    // polled.
    EXPECT_TRUE(pumps[32].PumpPriceChange);
}

}  // namespace
}  // namespace qem::till::forecourt::host::testing
