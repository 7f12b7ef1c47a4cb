#pragma once
// A CUPS scheduler of the test's own: configuration, spool, state and a local socket in a
// temporary folder, nothing of the machine's printing set-up read or touched. Its queues print
// through a capture backend that stores each job's bytes as a file, "job-<n> <title>.txt", so a test
// (or the demo station's user) can read exactly what a printer would have received.

#include "common/printer/cupsspooler.h"

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qem::printer::testing {

class PrivateCupsd {
public:
    // Whether the scheduler is installed on this machine.
    static std::optional<std::filesystem::path> findCupsd();

    // Starts the scheduler and waits until it answers; throws std::runtime_error when it doesn't.
    // The jobs land in `jobFolder` when given (it must exist), else in a folder of the scheduler's.
    explicit PrivateCupsd(const std::filesystem::path& cupsd,
                          const std::optional<std::filesystem::path>& jobFolder = std::nullopt);
    ~PrivateCupsd();
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    CupsSpooler::Server server() const;

    // A raw queue, enabled and accepting jobs, whose jobs land in the capture folder.
    void addCaptureQueue(const std::string& name);
    void setDefaultQueue(const std::string& name);
    struct Job {
        int id = 0;
        std::string queue;
        std::string title;
        int state = 0;  // ipp_jstate_t
    };
    // The jobs of the queue, finished ones too, oldest first.
    std::vector<Job> jobs(const std::string& queue) const;
    // The state (ipp_jstate_t) of the newest job of the queue; 0 when it has none.
    int newestJobState(const std::string& queue) const;

    // The bytes of the next job the backend finishes, in the order jobs finish; nullopt when
    // none finishes before the deadline.
    std::optional<std::string> takeCapturedJob(std::chrono::milliseconds timeout);
    // Whether a finished job is waiting to be taken, without waiting.
    bool hasCapturedJob() const;

private:
    // A folder of its own, removed with everything in it.
    class TemporaryFolder {
    public:
        TemporaryFolder();
        ~TemporaryFolder();
        TemporaryFolder(const TemporaryFolder&) = delete;
        TemporaryFolder& operator=(const TemporaryFolder&) = delete;
        const std::filesystem::path& path() const { return path_; }

    private:
        std::filesystem::path path_;
    };

    // The scheduler process, stopped and reaped on destruction.
    class ServerProcess {
    public:
        ServerProcess(const std::filesystem::path& program, const std::filesystem::path& conf,
                      const std::filesystem::path& files, const std::filesystem::path& output);
        ~ServerProcess();
        ServerProcess(const ServerProcess&) = delete;
        ServerProcess& operator=(const ServerProcess&) = delete;
        bool hasExited();

    private:
        pid_t pid_ = -1;
    };

    void writeConfiguration() const;
    void installCaptureBackend() const;
    void waitUntilAnswering(std::chrono::milliseconds timeout);
    void sendPrinterRequest(int operation, const std::string& queue, bool withDevice) const;
    std::optional<std::filesystem::path> nextCapturedFile() const;
    std::string errorLogTail() const;

    TemporaryFolder folder_;
    std::filesystem::path root_;
    std::filesystem::path captureDir_;
    std::optional<ServerProcess> process_;
    std::set<std::string> taken_;
};

}  // namespace qem::printer::testing
