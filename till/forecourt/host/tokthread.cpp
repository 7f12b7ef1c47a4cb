/*
 * The thread builds a PollCycle that calls back into this object, and repeats its passes until
 * quit is requested. When a pass returns false, the thread sleeps on the shared flags. pollPump
 * blocks the cycle until its queued call has ended, whereas progress calls are queued without
 * waiting.
 */
#include "till/forecourt/host/tokthread.h"

#include <QMetaObject>

#include <atomic>
#include <memory>

namespace qem::till::forecourt::host {

TokThread::TokThread(PollCycleSetup setup, QObject& receiver, MainThreadCalls calls)
    : setup_(setup), receiver_(receiver), calls_(std::move(calls))
{
}

TokThread::~TokThread()
{
    // The quit request has to come first: run() leaves its loop on that flag, so wait() alone
    // could block for good.
    setup_.flags.requestQuit();
    wait();
}

void TokThread::run()
{
    try {
        PollCycle cycle(setup_, *this);
        auto& flags = setup_.flags;
        while (!flags.quitRequested())
            if (!cycle.pass())
                flags.waitUntil([&flags] { return flags.mayPoll(); });
    } catch (...) {
        post(calls_.crashed);
    }
}

void TokThread::pollPump(int pump)
{
    struct HandOver {
        std::atomic<bool> done{false};
        std::atomic<bool> abandoned{false};
    };
    // Shared ownership keeps both flags alive for a queued call that runs after pollPump has
    // returned.
    auto handOver = std::make_shared<HandOver>();
    auto& flags = setup_.flags;
    QMetaObject::invokeMethod(
        &receiver_,
        [handOver, pump, poll = calls_.pollPump, &flags] {
            auto ended = [handOver, &flags] {
                handOver->done = true;
                flags.wake();
            };
            // A hand-over the thread gave up at the program's end is not run any more.
            if (handOver->abandoned)
                ended();
            else
                poll(pump, std::move(ended));
        },
        Qt::QueuedConnection);
    if (!flags.waitUntil([&handOver] { return handOver->done.load(); }))
        handOver->abandoned = true;
}

void TokThread::resetProgress()
{
    post(calls_.resetProgress);
}

void TokThread::stepProgress()
{
    post(calls_.stepProgress);
}

void TokThread::post(std::function<void()> call)
{
    if (call)
        QMetaObject::invokeMethod(&receiver_, std::move(call), Qt::QueuedConnection);
}

}  // namespace qem::till::forecourt::host
