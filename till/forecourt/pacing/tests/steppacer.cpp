/*
 * Queues each pause as an entry shared with the handle given to the coroutine, and resumes
 * coroutines only from `step`. Destroying the handle merely marks the entry cancelled; it stays
 * queued until `step` reaches and discards it.
 */
#include "till/forecourt/pacing/tests/steppacer.h"

namespace qem::till::forecourt::pacing::testing {

struct StepPacer::Queued {
    std::coroutine_handle<> waiting;
    bool cancelled = false;
};

class StepPacer::StepPause final : public Pacer::Pending {
public:
    explicit StepPause(std::shared_ptr<Queued> queued) : queued_(std::move(queued)) {}
    ~StepPause() override { queued_->cancelled = true; }

private:
    std::shared_ptr<Queued> queued_;
};

StepPacer::StepPacer() : queue_(std::make_shared<std::deque<std::shared_ptr<Queued>>>()) {}

StepPacer::~StepPacer() = default;

std::unique_ptr<Pacer::Pending> StepPacer::wait(std::chrono::milliseconds duration, std::coroutine_handle<> waiting)
{
    asked.push_back(duration);
    auto queued = std::make_shared<Queued>(Queued{waiting, false});
    queue_->push_back(queued);
    return std::make_unique<StepPause>(queued);
}

std::size_t StepPacer::pending() const
{
    // Cancelled entries may still be in the queue, so its size would count too many.
    std::size_t count = 0;
    for (const auto& queued : *queue_)
        count += queued->cancelled ? 0 : 1;
    return count;
}

bool StepPacer::step()
{
    while (!queue_->empty()) {
        const auto next = queue_->front();
        // Taken off before the resumption, which may queue a further pause or cancel others while
        // it runs.
        queue_->pop_front();
        if (next->cancelled)
            continue;
        next->waiting.resume();
        return true;
    }
    return false;
}

std::size_t StepPacer::runAll()
{
    std::size_t ended = 0;
    // A resumed coroutine that pauses again adds to the count: one task with two pauses gives 2.
    while (step())
        ++ended;
    return ended;
}

}  // namespace qem::till::forecourt::pacing::testing
