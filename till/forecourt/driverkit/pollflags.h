#pragma once
// The switches the poll thread obeys: `PollingEnabled` (log-in and the main screen's activation),
// `StopPolling` (the shift close, the technical menu, the shutdown), and the end of the program.
// The main thread sets them; the poll thread waits on them without spinning.

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>

namespace qem::till::forecourt::driverkit {

class PollFlags {
public:
    bool PollingEnabled() const { return pollingEnabled_; }
    bool StopPolling() const { return stopPolling_; }
    bool quitRequested() const { return quit_; }
    // The thread may make a step.
    bool mayPoll() const { return pollingEnabled_ && !stopPolling_; }

    void setPollingEnabled(bool value);
    void setStopPolling(bool value);
    // The program ends: every wait returns and the thread leaves its loop.
    void requestQuit();

    // Blocks until `ready` holds or the program ends; true when `ready` holds. Whoever changes
    // what `ready` looks at calls wake().
    bool waitUntil(const std::function<bool()>& ready);
    void wake();

private:
    std::atomic<bool> pollingEnabled_{false};
    std::atomic<bool> stopPolling_{false};
    std::atomic<bool> quit_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
};

}  // namespace qem::till::forecourt::driverkit
