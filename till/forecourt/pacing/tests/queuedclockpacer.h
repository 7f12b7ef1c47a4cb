#pragma once
// A pacer for tests that run the main thread's event loop: each pause sleeps on a test's clock at
// once (a serving clock answers the loop meanwhile) and ends on the event loop's next turn, so
// everything else queued (a key, a window) runs between two stretches of forecourt work, as it
// does on the till, without waiting for real time.

#include "platform/clock/clock.h"
#include "till/forecourt/pacing/pacer.h"

#include <QObject>

namespace qem::testing {

class QueuedClockPacer final : public Pacer {
public:
    explicit QueuedClockPacer(Clock& clock) : clock_(clock) {}

protected:
    std::unique_ptr<Pending> wait(std::chrono::milliseconds duration, std::coroutine_handle<> waiting) override;

private:
    Clock& clock_;
    QObject context_;  // turns queued here die with the pacer
};

}  // namespace qem::testing
