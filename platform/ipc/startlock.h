#pragma once
// The lock that lets one start at a time look for a running copy and set up its guard. The system
// drops it when its holder ends, so a crashed start never leaves it held.

#include "platform/clock/clock.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace qem::ipc {

class StartLock {
public:
    // Waits at most `wait` on `clock`; nothing when another start holds the lock that long.
    // Throws GuardError when the lock file cannot be opened.
    static std::optional<StartLock> acquire(const std::filesystem::path& file, clock::Clock& clock,
                                            std::chrono::milliseconds wait);

    StartLock(StartLock&& other) noexcept;
    StartLock& operator=(StartLock&&) = delete;
    StartLock(const StartLock&) = delete;
    StartLock& operator=(const StartLock&) = delete;
    ~StartLock();

private:
    explicit StartLock(int fd) : fd_(fd) {}

    int fd_;
};

}  // namespace qem::ipc
