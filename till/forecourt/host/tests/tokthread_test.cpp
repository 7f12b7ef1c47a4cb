#include "till/forecourt/host/tests/hostfixture.h"

#include "platform/clock/localdatetime.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <thread>

namespace qem::testing {
namespace {

using D = PumpDriverId;

// A driver that stops the test's event loop after a number of polls, and notes the thread each
// poll ran on.
class CountingDriver final : public PumpDriver {
public:
    CountingDriver(int polls, QEventLoop& loop, Journal& journal) : left_(polls), loop_(loop), journal_(journal) {}
    void Connect(int) override {}
    bool portOpen() const override { return true; }
    bool ReadShiftTotalisers(int) override { return false; }
    void Poll(int pump) override
    {
        journal_.push_back(std::to_string(pump));
        if (std::this_thread::get_id() != mainThread)
            journal_.push_back("off the main thread");
        if (--left_ == 0)
            loop_.quit();
    }

    const std::thread::id mainThread = std::this_thread::get_id();

private:
    int left_;
    QEventLoop& loop_;
    Journal& journal_;
};

// Stands for a fault of the thread itself: no step is prepared for it.
struct ThreadFault {};

class FaultyClock final : public Clock {
public:
    LocalDateTime now() const override { return makeLocalDateTime(DateTimeParts{2024, 1, 1, 8, 0, 0, 0}); }
    void sleepFor(std::chrono::milliseconds) override { throw ThreadFault{}; }
};

class PollThread : public HostTest {
protected:
    PollThread()
    {
        settings.PumpCount = 3;
        runPollThread = true;
        for (int pump = 1; pump <= 3; ++pump)
            setPump(pump, {{"PumpType", "Tokheim A"}});
        registry.addPumpDriver(D::TokheimA, [this](DriverContext&) {
            return std::make_unique<CountingDriver>(7, loop, journal);
        });
    }

    // Serves the main thread's queue until the driver has had its polls, or fails after a bound.
    bool runUntilDone()
    {
        bool timedOut = false;
        QTimer::singleShot(10000, &loop, [&] {
            timedOut = true;
            loop.quit();
        });
        loop.exec();
        return !timedOut;
    }

    QEventLoop loop;
};

TEST_F(PollThread, HandsEveryPollToTheMainThreadInPumpOrder)
{
    ASSERT_TRUE(host().FormCreate());
    ASSERT_TRUE(host().pollThreadRunning());
    host().polling().setPollingEnabled(true);

    ASSERT_TRUE(runUntilDone());
    host().polling().setPollingEnabled(false);
    EXPECT_EQ(journal, (Journal{"1", "2", "3", "1", "2", "3", "1"}));
    EXPECT_FALSE(host().FirstPollCycle());
}

TEST_F(PollThread, EndsWhileAHandOverIsStillPending)
{
    ASSERT_TRUE(host().FormCreate());
    host().polling().setPollingEnabled(true);
    // The main thread serves no events: the thread waits in its first hand-over while the host
    // goes away, and must not hold the program up.
}

TEST_F(PollThread, AFaultOfTheThreadEndsPollingTellsTheCashierAndShutsTheTillDown)
{
    FaultyClock faultyClock;
    TfrmMainProt faultyHost({settings, pumps, sales, screen, prompter, faultyClock,
                             [this](const std::string& line) { errorLog.push_back(line); }, true},
                            registry);
    prompter.expectError("Your program has a Problem! Please Restart!");
    ASSERT_TRUE(faultyHost.FormCreate());
    faultyHost.polling().setPollingEnabled(true);

    QTimer shutDown;
    shutDown.callOnTimeout([this] {
        if (screen.shutDowns > 0)
            loop.quit();
    });
    shutDown.start(1);
    ASSERT_TRUE(runUntilDone());
    EXPECT_EQ(screen.shutDowns, 1);
    EXPECT_EQ(errorLog, std::vector<std::string>{"*******THREAD CRASHED*******"});
    EXPECT_TRUE(journal.empty()) << "no pump was polled";
}

}  // namespace
}  // namespace qem::testing
