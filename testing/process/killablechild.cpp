/*
 * Spawns a program with the write end of a pipe as its descriptor 3 and counts each byte it sends
 * there as one step. awaitProgress consumes just the steps asked for, while exitCode drains what
 * is left and then reaps the child. kill ends in exitCode too, so the status is kept for later
 * calls. Once the child is reaped no signal or wait uses its process id, which the system may have
 * given to another process.
 */
#include "testing/process/killablechild.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string_view>
#include <system_error>

extern char** environ;

namespace qem::testing::process {
namespace {

constexpr int ChildProgressFd = 3;
// Far beyond any pause of a healthy child; only bounds the wait for a hung one.
constexpr int HungAfterMs = 10000;

void throwErrno(int error, const char* what) { throw std::system_error(error, std::generic_category(), what); }

// An entry without '=' counts as a name in full, since substr then takes the rest of the text.
std::string_view variableName(std::string_view entry) { return entry.substr(0, entry.find('=')); }

// This process's environment without the variables `overrides` sets, then `overrides`.
std::vector<std::string> childEnvironment(const std::vector<std::string>& overrides)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view name = variableName(*entry);
        // Overridden entries are dropped, not just followed by the new ones: a program that finds
        // a name twice may read either value.
        const bool overridden = std::any_of(overrides.begin(), overrides.end(),
                                            [&](const std::string& over) { return variableName(over) == name; });
        if (!overridden)
            entries.emplace_back(*entry);
    }
    entries.insert(entries.end(), overrides.begin(), overrides.end());
    return entries;
}

// The pointers borrow the strings' storage, so the vector passed in must outlive the result and
// stay unchanged.
std::vector<char*> nullTerminated(const std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (const auto& text : strings)
        pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

KillableChild::KillableChild(const std::string& program, const std::vector<std::string>& args,
                             const std::vector<std::string>& environment)
{
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        throwErrno(errno, "pipe");
    progress_ = pipeFds[0];

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    // dup2 clears close-on-exec on the copy, so only the write end as fd 3 reaches the child.
    ::posix_spawn_file_actions_adddup2(&actions, pipeFds[1], ChildProgressFd);
    std::vector<std::string> programAndArgs{program};
    programAndArgs.insert(programAndArgs.end(), args.begin(), args.end());
    std::vector<char*> argv = nullTerminated(programAndArgs);
    const std::vector<std::string> childVariables = childEnvironment(environment);
    std::vector<char*> envp = nullTerminated(childVariables);
    // posix_spawn returns its error number instead of setting errno, and takes the program as a
    // path without searching PATH.
    const int error = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    // The parent's write end is closed by now, so reading meets end of file once the child's copy
    // is closed. The read end is closed by hand because no destructor runs when a constructor
    // throws.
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
    // For 100 steps with enough bytes waiting, the first read takes 64 and the second 36. Zero or
    // fewer steps succeed at once.
    while (steps > 0) {
        pollfd ready{progress_, POLLIN, 0};
        // The time limit starts anew with each pass, so it bounds the gap between reports and not
        // the whole wait.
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
        // End of file: the write end was closed before enough steps came.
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
    // Reaps the child, so that it has ended when this returns.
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
    // A child ended by a signal, as after kill, gives -1.
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

void reportProgress()
{
    const char mark = '.';
    // A failed write is ignored, so the program also runs when descriptor 3 is not open.
    [[maybe_unused]] const auto written = ::write(ChildProgressFd, &mark, 1);
}

}  // namespace qem::testing::process
