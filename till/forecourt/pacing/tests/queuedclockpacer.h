#pragma once
// A pacer for tests that run the main thread's event loop: each pause sleeps on a test's clock at
// once (a serving clock answers the loop meanwhile) and ends on the event loop's next turn, so
// everything else queued (a key, a window) runs between two stretches of forecourt work, as it
// does on the till, without waiting for real time.

#include "platform/clock/clock.h"
#include "till/forecourt/pacing/pacer.h"

#include <QObject>

#include <functional>
#include <memory>

namespace qem::till::forecourt::pacing::testing {

class QueuedClockPacer final : public Pacer {
public:
    explicit QueuedClockPacer(clock::Clock& clock) : clock_(clock) {}

    // Work handed off runs at once, through `runner` when one is set (a benchmark times it).
    void setHandOffRunner(std::function<void(HandedOff&)> runner) { runner_ = std::move(runner); }

protected:
    std::unique_ptr<Pending> wait(std::chrono::milliseconds duration, std::coroutine_handle<> waiting) override;
    std::unique_ptr<Pending> runElsewhere(std::shared_ptr<HandedOff> work, std::coroutine_handle<> waiting) override;

private:
    clock::Clock& clock_;
    std::function<void(HandedOff&)> runner_;
    QObject context_;  // turns queued here die with the pacer
};

}  // namespace qem::till::forecourt::pacing::testing
