#pragma once
// A program started as a child process that reports its progress one byte at a time on its file
// descriptor 3, so that a test can kill it at a chosen point of its work.

#include <string>
#include <sys/types.h>
#include <vector>

namespace qem::testing::process {

class KillableChild {
public:
    // Starts `program` with `args` in this process's environment, with the variables of
    // `environment` ("NAME=value") set over it; throws std::system_error when it cannot.
    KillableChild(const std::string& program, const std::vector<std::string>& args,
                  const std::vector<std::string>& environment = {});
    ~KillableChild();
    KillableChild(const KillableChild&) = delete;
    KillableChild& operator=(const KillableChild&) = delete;

    // Waits until the child has reported `steps` more steps of progress; false when it ended
    // first. A child that reports nothing for a long time counts as hung (std::runtime_error).
    bool awaitProgress(int steps);
    void kill();
    // Waits for the child to end; its exit code, or -1 when it did not exit by itself.
    int exitCode();

private:
    pid_t pid_ = -1;
    int progress_ = -1;  // the read end of the child's progress pipe
    int status_ = 0;
    bool reaped_ = false;
};

// A run of a child killed at a chosen step of its progress and started again to finish its work.
struct KilledRun {
    bool killed = false;  // false when the child ended before that step
    int exitCode = -1;    // of the restarted child when killed, else of the child
};

// Starts a child with `start`, kills it once it has reported `steps` steps, and starts another
// with `start` to finish what the first left.
template <class StartChild>
KilledRun runKilledAfter(int steps, StartChild&& start)
{
    KillableChild child = start();
    if (!child.awaitProgress(steps))
        return {false, child.exitCode()};
    child.kill();
    child.exitCode();
    return {true, start().exitCode()};
}

// The child's side: one step of progress for the parent to count. A parent that stopped
// listening is no reason for the child to stop.
void reportProgress();

}  // namespace qem::testing::process
