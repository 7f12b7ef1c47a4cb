#include "till/forecourt/pacing/pacer.h"

namespace qem {

std::unique_ptr<Pacer::Pending> ClockPacer::wait(std::chrono::milliseconds duration, std::coroutine_handle<>)
{
    clock_.sleepFor(duration);
    return nullptr;
}

}  // namespace qem
