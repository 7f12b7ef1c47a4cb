/*
 * Both functions finish what they are asked before returning null, so the awaiter's
 * `await_suspend` yields false and the coroutine goes straight on.
 */
#include "till/forecourt/pacing/pacer.h"

namespace qem::till::forecourt::pacing {

std::unique_ptr<Pacer::Pending> Pacer::runElsewhere(std::shared_ptr<HandedOff> work, std::coroutine_handle<>)
{
    work->run();
    return nullptr;
}

std::unique_ptr<Pacer::Pending> ClockPacer::wait(std::chrono::milliseconds duration, std::coroutine_handle<>)
{
    clock_.sleepFor(duration);
    return nullptr;
}

}  // namespace qem::till::forecourt::pacing
