#pragma once
// Runs work in a forked child process, for tests of several programs sharing one file or folder.
// The child's exit status tells whether its work finished without throwing.

#include <functional>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qem::testing::process {

class ChildProcess {
public:
    explicit ChildProcess(const std::function<void()>& work) : pid_(::fork())
    {
        if (pid_ == 0) {
            int status = 0;
            try {
                work();
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
    }
    ~ChildProcess()
    {
        if (pid_ > 0 && !reaped_)
            ::waitpid(pid_, nullptr, 0);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool started() const { return pid_ > 0; }
    bool running()
    {
        if (reaped_ || ::waitpid(pid_, &status_, WNOHANG) != 0) {
            reaped_ = true;
            return false;
        }
        return true;
    }
    // Waits for the child; true when its work ended without throwing.
    bool succeeded()
    {
        if (!reaped_) {
            ::waitpid(pid_, &status_, 0);
            reaped_ = true;
        }
        return WIFEXITED(status_) && WEXITSTATUS(status_) == 0;
    }

private:
    pid_t pid_;
    int status_ = 0;
    bool reaped_ = false;
};

}  // namespace qem::testing::process
