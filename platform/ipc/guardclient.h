#pragma once
// The asking side: one request to a guard's socket and its answer, waiting a bounded time.

#include "platform/ipc/message.h"

#include <chrono>
#include <cstdint>
#include <filesystem>

namespace qem::ipc {

struct Answer {
    enum class Status {
        NoServer,  // nobody listens: no running copy, or a socket left by a crashed one
        NoReply,   // connected, but no answer came in time
        Replied,
    };
    Status status;
    std::int32_t value = 0;
};

// Needs no event loop: it blocks the calling thread for at most `wait`.
Answer exchange(const std::filesystem::path& socket, const Request& request, std::chrono::milliseconds wait);

}  // namespace qem::ipc
