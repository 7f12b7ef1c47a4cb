#include "testing/process/killablechild.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace qem::testing::process {
namespace {

constexpr int ChildProgressFd = 3;
// Far beyond any pause of a healthy child; only bounds the wait for a hung one.
constexpr int HungAfterMs = 10000;

void throwErrno(int error, const char* what) { throw std::system_error(error, std::generic_category(), what); }

}  // namespace

KillableChild::KillableChild(const std::string& program, const std::vector<std::string>& args)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throwErrno(errno, "pipe");
    progress_ = pipeFds[0];

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copy, so only the write end as fd 3 reaches the child.
    ::posix_spawn_file_actions_adddup2(&actions, pipeFds[1], ChildProgressFd);
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const int error = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (error != 0) {
        ::close(progress_);
        throwErrno(error, "posix_spawn");
    }
}

KillableChild::~KillableChild()
{
    if (!reaped_) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    ::close(progress_);
}

bool KillableChild::awaitProgress(int steps)
{
    char buffer[64];
    while (steps > 0) {
        pollfd ready{progress_, POLLIN, 0};
        const int polled = ::poll(&ready, 1, HungAfterMs);
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled < 0)
            throwErrno(errno, "poll");
        if (polled == 0)
            throw std::runtime_error("the child reported no progress for 10 s");
        // Never read past the point asked for: the rest belongs to the next wait.
        const auto wanted = static_cast<std::size_t>(steps) < sizeof buffer ? static_cast<std::size_t>(steps)
                                                                             : sizeof buffer;
        const auto got = ::read(progress_, buffer, wanted);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            throwErrno(errno, "read");
        if (got == 0)
            return false;
        steps -= static_cast<int>(got);
    }
    return true;
}

void KillableChild::kill()
{
    if (!reaped_)
        ::kill(pid_, SIGKILL);
    exitCode();
}

int KillableChild::exitCode()
{
    if (!reaped_) {
        // Drained, so that a child with much left to report never blocks on a full pipe.
        char buffer[256];
        for (;;) {
            const auto got = ::read(progress_, buffer, sizeof buffer);
            if (got == 0 || (got < 0 && errno != EINTR))
                break;
        }
        while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
        }
        reaped_ = true;
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

void reportProgress()
{
    const char mark = '.';
    [[maybe_unused]] const auto written = ::write(ChildProgressFd, &mark, 1);
}

}  // namespace qem::testing::process
