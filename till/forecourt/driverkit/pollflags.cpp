#include "till/forecourt/driverkit/pollflags.h"

namespace qem::till::forecourt::driverkit {

void PollFlags::setPollingEnabled(bool value)
{
    pollingEnabled_ = value;
    wake();
}

void PollFlags::setStopPolling(bool value)
{
    stopPolling_ = value;
    wake();
}

void PollFlags::requestQuit()
{
    quit_ = true;
    wake();
}

bool PollFlags::waitUntil(const std::function<bool()>& ready)
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return quit_ || ready(); });
    return ready();
}

void PollFlags::wake()
{
    // Taking the lock orders the change before a waiter's test of it, so no wake-up is lost.
    { std::lock_guard lock(mutex_); }
    changed_.notify_all();
}

}  // namespace qem::till::forecourt::driverkit
