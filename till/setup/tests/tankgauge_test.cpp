/*
 * Checks the wait for a tank reading, then the ini file entry through which the reading is asked
 * for. In the first test the reading and an endless poll are coroutines on one StepPacer, which
 * the test moves on by hand, so the thirty seconds need not really pass.
 */
#include "testing/station/tempstation.h"
#include "common/settings/gaugewatchini.h"
#include "till/forecourt/pacing/tests/steppacer.h"
#include "till/setup/tankgauge.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qem::till::setup {
namespace {

using namespace std::chrono_literals;

// A gauge program that answers at its n-th look, or never.
class FakeGauge final : public GaugeMailbox {
public:
    explicit FakeGauge(int answersAtLook) : answersAtLook_(answersAtLook) {}
    void requestReading() override { ++requests; }
    // With 8, the first seven looks find the reading pending and the eighth finds it there. A
    // negative number stays pending for good and counts no looks.
    bool readingPending() const override { return answersAtLook_ < 0 || ++looks_ < answersAtLook_; }

    int requests = 0;

private:
    int answersAtLook_;
    mutable int looks_ = 0;
};

// A poll that pauses between its steps as the forecourt's do.
forecourt::pacing::Task<> pollForever(forecourt::pacing::Pacer& pacer, int& polls)
{
    for (;;) {
        ++polls;
        co_await pacer.pause(5ms);
    }
}

TEST(TankGaugeRead, WaitsForTheAnswerOrThirtySecondsWhileThePollsGoOn)
{
    struct Case {
        const char* name;
        int answersAtLook;  // -1: never
        bool answered;
        // Looks are half a second apart, so 8 make four seconds and 60 make thirty.
        std::size_t looks;
    } const cases[] = {
        {"answers at once", 1, true, 1},
        {"answers after four seconds", 8, true, 8},
        {"never answers", -1, false, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        qem::till::forecourt::pacing::testing::StepPacer pacer;
        FakeGauge gauge(c.answersAtLook);
        std::vector<std::string> errorLog;
        int progress = 0;
        auto reading = ReadElectronicTankLevels(
            gauge, pacer, [&errorLog](const std::string& line) { errorLog.push_back(line); }, [&progress] { ++progress; });
        int polls = 0;
        auto poll = pollForever(pacer, polls);
        // The assertion ends the test if the pacer has nothing left to move on, where the loop
        // would otherwise spin for ever.
        while (!reading.done())
            ASSERT_TRUE(pacer.step());

        EXPECT_EQ(reading.result(), c.answered);
        EXPECT_EQ(gauge.requests, 1);
        EXPECT_EQ(static_cast<std::size_t>(progress), c.looks);
        EXPECT_GE(static_cast<std::size_t>(polls), c.looks) << "a poll ran between every two looks";
        std::size_t gaugePauses = 0;
        // The pacer also lists the poll's 5 ms pauses, so only those of the gauge's length are
        // counted. There is one for each look, even when the first look succeeds.
        for (auto pause : pacer.asked)
            gaugePauses += pause == GaugeCheckInterval;
        EXPECT_EQ(gaugePauses, c.looks);
        EXPECT_EQ(errorLog.size(), c.answered ? 0u : 1u);
    }
}

TEST(TankGaugeRead, TheMailboxIsTheGaugeProgramsDoCall)
{
    qem::testing::station::TempStation station;
    GaugeWatchFile mailbox;
    mailbox.requestReading();
    EXPECT_EQ(settings::GaugeWatchIniFile().read(settings::gaugewatch::Main::DoCall), 1);
    EXPECT_TRUE(mailbox.readingPending());
    // The test plays the gauge program here: 1 in DoCall means a reading is wanted, and setting it
    // to 0 reports it done.
    settings::GaugeWatchIniFile().write(settings::gaugewatch::Main::DoCall, 0);
    EXPECT_FALSE(mailbox.readingPending());
}

}  // namespace
}  // namespace qem::till::setup
