#pragma once
// A pacer whose pauses end only when the test says so, oldest first: the test sees forecourt
// work stop at each pause and can act between two of them.

#include "till/forecourt/pacing/pacer.h"

#include <chrono>
#include <cstddef>
#include <deque>
#include <memory>
#include <vector>

namespace qem::till::forecourt::pacing::testing {

class StepPacer final : public Pacer {
public:
    StepPacer();
    ~StepPacer() override;

    // Pauses asked for and not yet ended.
    std::size_t pending() const;
    // Ends the oldest pending pause; false when none is pending.
    bool step();
    // Ends pauses until none is pending (work that pauses again is run on); the number ended.
    std::size_t runAll();

    // Every pause asked for, in order.
    std::vector<std::chrono::milliseconds> asked;

protected:
    std::unique_ptr<Pending> wait(std::chrono::milliseconds duration, std::coroutine_handle<> waiting) override;

private:
    struct Queued;
    class StepPause;
    std::shared_ptr<std::deque<std::shared_ptr<Queued>>> queue_;
};

}  // namespace qem::till::forecourt::pacing::testing
