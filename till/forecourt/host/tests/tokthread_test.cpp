// The poll thread paces the cycle and hands each poll to the main thread, whose event loop runs
// the poll's waits on the wire; it waits for each poll to end, never overlaps two, holds a poll
// back while another operation's transaction is open, leaves nothing behind when it ends with a
// hand-over pending, and a failure of the thread itself shuts the till down.

#include "till/forecourt/host/tests/hostfixture.h"

#include "platform/clock/localdatetime.h"
#include "platform/db/transaction.h"
#include "till/forecourt/pacing/tests/queuedclockpacer.h"
#include "till/forecourt/pacing/tests/steppacer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace qem::till::forecourt::host::testing {
namespace {

using namespace std::chrono_literals;

constexpr int TokheimACode = 1;

// A driver whose poll waits on the wire twice. It notes each pump it polls, any poll that runs
// off the main thread or while another is still under way, and stops the test's event loop after
// a number of polls.
class CountingDriver final : public driverkit::PumpDriver {
public:
    CountingDriver(int polls, pacing::Pacer& pacer, QEventLoop& loop, Journal& journal)
        : left_(polls), pacer_(pacer), loop_(loop), journal_(journal)
    {
    }
    void Connect(int) override {}
    bool portOpen() const override { return true; }
    pacing::Task<bool> ReadShiftTotalisers(int) override { co_return false; }
    pacing::Task<> Poll(int pump) override
    {
        if (underWay_)
            journal_.push_back("two polls at once");
        underWay_ = true;
        journal_.push_back(std::to_string(pump));
        co_await pacer_.pause(50ms);
        if (std::this_thread::get_id() != mainThread_)
            journal_.push_back("off the main thread");
        co_await pacer_.pause(20ms);
        underWay_ = false;
        if (--left_ == 0)
            loop_.quit();
    }

private:
    const std::thread::id mainThread_ = std::this_thread::get_id();
    int left_;
    pacing::Pacer& pacer_;
    QEventLoop& loop_;
    Journal& journal_;
    bool underWay_ = false;
};

// Stands for a fault of the thread itself: no step is prepared for it.
struct ThreadFault {};

class FaultyClock final : public clock::Clock {
public:
    clock::LocalDateTime now() const override
    {
        return makeLocalDateTime(clock::DateTimeParts{2024, 1, 1, 8, 0, 0, 0});
    }
    void sleepFor(std::chrono::milliseconds) override { throw ThreadFault{}; }
};

class PollThread : public HostTest {
protected:
    PollThread()
    {
        settings.PumpCount = 3;
        runPollThread = true;
        pollPacer = &queued;
        for (int pump = 1; pump <= 3; ++pump)
            setPump(pump, {{field::PumpConf::PumpType, "Tokheim A"}});
        driverkit::testing::registerOneDriver(registry, {TokheimACode}, [this](driverkit::DriverContext& context) {
            return std::make_unique<CountingDriver>(7, context.pacer, loop, journal);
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

    // Serves the main thread's queue for a stretch of real time.
    static void serveFor(std::chrono::milliseconds stretch)
    {
        QElapsedTimer served;
        served.start();
        while (served.elapsed() < stretch.count())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }

    pacing::testing::QueuedClockPacer queued{clock};
    QEventLoop loop;
};

TEST_F(PollThread, HandsEveryPollToTheMainThreadInPumpOrderAndWaitsForItsEnd)
{
    ASSERT_TRUE(host().FormCreate());
    ASSERT_TRUE(host().pollThreadRunning());
    host().polling().setPollingEnabled(true);

    ASSERT_TRUE(runUntilDone());
    host().polling().setPollingEnabled(false);
    EXPECT_EQ(journal, (Journal{"1", "2", "3", "1", "2", "3", "1"}));
    EXPECT_FALSE(host().FirstPollCycle());
}

TEST_F(PollThread, APollWaitsWhileAnotherOperationsTransactionIsOpen)
{
    ASSERT_TRUE(host().FormCreate());
    {
        qem::db::Transaction sale({qem::db::Database::fromAlias("ConfigData")});
        host().polling().setPollingEnabled(true);
        serveFor(30ms);
        EXPECT_TRUE(journal.empty()) << "no poll ran inside the open transaction";
        sale.commit();
    }
    ASSERT_TRUE(runUntilDone());
    EXPECT_EQ(journal.front(), "1");
}

TEST_F(PollThread, EndingWithAHandOverPendingLeavesNothingToRun)
{
    // The thread's first pause tells the test that the hand-over is about to go out.
    class FirstPause final : public clock::Clock {
    public:
        clock::LocalDateTime now() const override
        {
            return makeLocalDateTime(clock::DateTimeParts{2024, 1, 1, 8, 0, 0, 0});
        }
        void sleepFor(std::chrono::milliseconds) override { reached = true; }
        std::atomic<bool> reached{false};
    } threadClock;
    {
        TfrmMainProt ending(environment(threadClock, true), registry);
        ASSERT_TRUE(ending.FormCreate());
        ending.polling().setPollingEnabled(true);
        QElapsedTimer bound;
        bound.start();
        while (!threadClock.reached && bound.elapsed() < 5000)
            std::this_thread::yield();
        ASSERT_TRUE(threadClock.reached);
        // The main thread serves no events: the thread waits in its hand-over as the host goes.
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(journal.empty()) << "the pending hand-over was dropped with the host";
}

TEST_F(PollThread, EndingWhileAPollWaitsOnTheWireLeavesNothingToResume)
{
    pacing::testing::StepPacer stepped;
    pollPacer = &stepped;
    settings.PumpCount = 1;
    {
        TfrmMainProt ending(environment(clock, false), registry);
        ASSERT_TRUE(ending.FormCreate());
        ending.startPoll(1, [this] { journal.push_back("ended"); });
        ASSERT_TRUE(ending.pollInProgress());
        ASSERT_EQ(stepped.pending(), 1U);
    }
    EXPECT_EQ(stepped.pending(), 0U) << "the poll's pause went with the host";
    EXPECT_FALSE(stepped.step());
    EXPECT_EQ(journal, Journal{"1"});
}

TEST_F(PollThread, AFaultOfTheThreadEndsPollingTellsTheCashierAndShutsTheTillDown)
{
    FaultyClock faultyClock;
    TfrmMainProt faultyHost(environment(faultyClock, true), registry);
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
}  // namespace qem::till::forecourt::host::testing
