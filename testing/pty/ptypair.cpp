/*
 * Opens a pseudo-terminal, sets both ends raw and makes the master non-blocking, so reading what
 * the component wrote returns at once and waiting is done with poll against a deadline. Sending
 * writes to the master and, in sendToComponent, watches the slave's input queue until the bytes
 * have arrived there. Failures in setup, writing and queue checks become std::system_error.
 */
#include "testing/pty/ptypair.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <system_error>
#include <termios.h>
#include <unistd.h>

namespace qem::testing::pty {
namespace {

// Reads errno, so call it straight after the failed call, before anything can overwrite it.
[[noreturn]] void fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

void makeRaw(int fd)
{
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) fail("tcgetattr");
    ::cfmakeraw(&tio);
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) fail("tcsetattr");
}

// A timeout, a poll error and a hang-up without data all give false.
bool waitReadable(int fd, std::chrono::milliseconds wait)
{
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, static_cast<int>(wait.count())) > 0 && (entry.revents & POLLIN);
}

}  // namespace

PtyPair::PtyPair()
{
    char name[128] = {};
    if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0) fail("openpty");
    slavePath_ = name;
    makeRaw(slave_);
    makeRaw(master_);
    ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
}

PtyPair::~PtyPair()
{
    ::close(slave_);
    ::close(master_);
}

std::string PtyPair::readFromComponent(std::size_t count, std::chrono::milliseconds wait)
{
    const auto deadline = std::chrono::steady_clock::now() + wait;
    std::string received = drainFromComponent();
    while (received.size() < count) {
        // Rounded up, so a remainder of 0.4 ms still waits 1 ms instead of counting as expired.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || !waitReadable(master_, left)) break;
        received += drainFromComponent();
    }
    return received;
}

std::string PtyPair::drainFromComponent()
{
    std::string received;
    char buffer[512];
    // The loop ends when the non-blocking read finds nothing waiting and returns -1.
    ssize_t n = 0;
    while ((n = ::read(master_, buffer, sizeof buffer)) > 0) received.append(buffer, static_cast<std::size_t>(n));
    return received;
}

void PtyPair::writeToComponent(std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t n = ::write(master_, bytes.data(), bytes.size());
        if (n < 0) fail("write to pty");
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

void PtyPair::sendToComponent(std::string_view bytes)
{
    // Counted before the write to allow for bytes still unread: 3 waiting and 5 sent make a target
    // of 8.
    const std::size_t target = waitingAtSlave() + bytes.size();
    writeToComponent(bytes);
    // The kernel hands the bytes over to the slave side asynchronously: wait (bounded) until the
    // slave's input queue holds them.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (waitingAtSlave() < target && std::chrono::steady_clock::now() < deadline) {
        // With no events asked for, the poll serves as a pause of up to 1 ms.
        pollfd entry{master_, 0, 0};
        ::poll(&entry, 1, 1);
    }
}

std::size_t PtyPair::waitingAtSlave() const
{
    int count = 0;
    if (::ioctl(slave_, FIONREAD, &count) != 0) fail("FIONREAD");
    return static_cast<std::size_t>(count);
}

}  // namespace qem::testing::pty
