/*
 * Keeps an exclusive flock on a file for as long as a StartLock object lives. acquire() opens the
 * file, then polls tryLock() against a deadline on the given clock.
 */
#include "platform/ipc/startlock.h"

#include "platform/ipc/guardaddress.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qem::ipc {
namespace {

constexpr std::chrono::milliseconds retryStep{50};

bool tryLock(int fd)
{
    // A signal that interrupts the call leads to another try; only a lock held elsewhere returns
    // false.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK)
            return false;
        if (errno != EINTR)
            throw GuardError(std::string("cannot lock the start lock: ") + std::strerror(errno));
    }
    return true;
}

}  // namespace

std::optional<StartLock> StartLock::acquire(const std::filesystem::path& file, clock::Clock& clock,
                                            std::chrono::milliseconds wait)
{
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        throw GuardError("cannot open " + file.string() + ": " + std::strerror(errno));
    // Owns the descriptor from here on, so a timeout or an exception closes it too.
    StartLock lock(fd);
    const clock::LocalDateTime deadline = clock.now() + wait;
    while (!tryLock(fd)) {
        const clock::LocalDateTime now = clock.now();
        // Checked after a try, so even a wait of 0 tries once.
        if (now >= deadline)
            return std::nullopt;
        clock.sleepFor(std::min(retryStep, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now)));
    }
    return lock;
}

// The source is left with -1, so its destructor does not close the descriptor and drop the lock.
StartLock::StartLock(StartLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

StartLock::~StartLock()
{
    if (fd_ >= 0)
        ::close(fd_);  // closing drops the lock
}

}  // namespace qem::ipc
