#pragma once
// One running copy of a program per station. The first start owns the program's name; a later
// start hands its first argument to the running copy, which answers 1, and ends. Another program
// may ask the running copy to close (see remoteclose.h).
//
// A QCoreApplication must exist. The handlers run in the thread that created the guard, from its
// event loop, never inside claim().

#include "platform/clock/clock.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

class QObject;

namespace qem::ipc {

class GuardServer;
struct Request;

enum class StartOutcome {
    Owner,       // no copy runs: this one owns the name and answers later starts
    HandedOver,  // a running copy took the argument and answered 1: end at once
    Unanswered,  // a running copy did not answer 1: go on starting, without a guard of its own
    Busy,        // another start held the start lock too long: end without sending anything
};

struct GuardHandlers {
    std::function<void()> close;  // the program's own shutdown; without it close requests are refused
    std::function<void(const std::string&)> handOver;  // told each handed-over argument
};

class InstanceGuard {
public:
    static constexpr std::chrono::milliseconds startLockWait{5000};
    static constexpr std::chrono::milliseconds answerWait{5000};

    explicit InstanceGuard(std::string program, GuardHandlers handlers = {},
                           clock::Clock& clock = clock::systemClock());
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard&) = delete;
    InstanceGuard& operator=(const InstanceGuard&) = delete;

    // Call once, at start-up. Throws GuardError when this copy would own the name but cannot
    // listen on it, or when the private folder cannot be had.
    StartOutcome claim(std::string_view argument);

    // The last argument a later start handed over; empty before the first.
    std::string lastText() const;

private:
    std::int32_t answer(const Request& request);

    const std::string program_;
    const GuardHandlers handlers_;
    clock::Clock& clock_;
    std::unique_ptr<QObject> handlerContext_;  // lives in the creating thread; handlers are queued to it
    mutable std::mutex textMutex_;
    std::string lastText_;
    std::unique_ptr<GuardServer> server_;  // stopped first, before the context goes
};

}  // namespace qem::ipc
