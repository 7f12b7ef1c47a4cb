/*
 * Runs a cupsd of its own in a temporary folder, so print tests need no installed printer. The
 * constructor creates the folders, writes the configuration and a small capture backend, starts
 * the process and waits until it answers on its socket. Queues are then added by IPP requests. A
 * job printed on one passes through the scheduler to the backend, which leaves it as a file in the
 * capture folder, where takeCapturedJob() waits for it. Failures are thrown with the end of the
 * scheduler's log attached.
 */
#include "common/printer/tests/privatecupsd.h"

#include "common/printer/cupsconnection.h"

#include <cups/cups.h>
#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

// POSIX leaves this declaration to the program; the scheduler is started with the same
// environment.
extern char** environ;

namespace qem::printer::testing {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr auto startTimeout = std::chrono::seconds(20);
// How often a scheduler that created its socket but does not answer yet is asked again.
constexpr auto connectRetry = std::chrono::milliseconds(20);
// Must match the name the backend script gives a finished file. Its unfinished ".part-" files do
// not match and so stay unseen.
constexpr std::string_view capturedPrefix = "job-";

// Wakes a waiter when something is created or moved into a folder.
class FolderEvents {
public:
    // Non-blocking, so that draining the events ends once none are left; close-on-exec keeps the
    // descriptor out of the scheduler.
    explicit FolderEvents(const fs::path& folder) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (fd_ < 0 || inotify_add_watch(fd_, folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE) < 0)
            throw std::runtime_error("cannot watch " + folder.string());
    }
    ~FolderEvents() { ::close(fd_); }
    // A copy would close the same descriptor twice.
    FolderEvents(const FolderEvents&) = delete;
    FolderEvents& operator=(const FolderEvents&) = delete;

    // Waits for the next event or the timeout, whichever comes first.
    void wait(std::chrono::milliseconds timeout)
    {
        pollfd entry{fd_, POLLIN, 0};
        // A negative timeout would make poll() wait without end, so it is raised to 0.
        if (::poll(&entry, 1, static_cast<int>(std::max<long long>(timeout.count(), 0))) > 0) {
            std::array<char, 4096> drained{};
            // What the events say does not matter, since the caller checks its condition again.
            // Left unread, they would make the next poll() return at once.
            while (::read(fd_, drained.data(), drained.size()) > 0) {
            }
        }
    }

private:
    int fd_;
};

// Polls the condition on every event in the folder until it holds or the deadline passes.
template <typename Condition>
bool waitInFolder(const fs::path& folder, std::chrono::milliseconds timeout, std::chrono::milliseconds retry,
                  Condition condition)
{
    // The watch is set before the first check, so a file that arrives between a check and the wait
    // still wakes it.
    FolderEvents events(folder);
    const auto deadline = Clock::now() + timeout;
    while (!condition()) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // Comes after the condition, which is thus tried at least once, and once more after the
        // last wait.
        if (left.count() <= 0)
            return false;
        // Capping the wait at retry catches changes that cause no event in the folder.
        events.wait(std::min(left, retry));
    }
    return true;
}

void writeFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing here brings out a failed open or write; the destructor would hide it.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::string readFile(const fs::path& path)
{
    // A file that is not there reads as empty text, so the error reports can be built before any
    // log exists.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Backends run as the scheduler's user; as root the queue's files stay root's.
std::pair<std::string, std::string> schedulerUserAndGroup()
{
    if (geteuid() == 0)
        return {"lp", "lp"};
    // Without root rights the scheduler cannot switch users, so it is configured with the current
    // one.
    const passwd* user = getpwuid(geteuid());
    const group* grp = getgrgid(getegid());
    if (!user || !grp)
        throw std::runtime_error("cannot name the current user");
    return {user->pw_name, grp->gr_name};
}

}  // namespace

std::optional<fs::path> PrivateCupsd::findCupsd()
{
    for (const fs::path candidate : {"/usr/sbin/cupsd", "/usr/local/sbin/cupsd"}) {
        if (::access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return std::nullopt;
}

PrivateCupsd::TemporaryFolder::TemporaryFolder()
{
    // mkdtemp() replaces the six X's in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "qem-cupsd-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot create a folder for the scheduler");
    path_ = pattern;
}

PrivateCupsd::TemporaryFolder::~TemporaryFolder()
{
    // With an error code remove_all() reports failures instead of throwing them, which a
    // destructor could not let out.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

PrivateCupsd::ServerProcess::ServerProcess(const fs::path& program, const fs::path& conf, const fs::path& files,
                                           const fs::path& output)
{
    // argv points into these strings, so args must stay unchanged until the spawn. The -f option
    // keeps cupsd in the foreground, so pid_ is the scheduler itself and not a parent that exits
    // at once.
    std::vector<std::string> args = {program.string(), "-f", "-c", conf.string(), "-s", files.string()};
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // Runs after the open above, so both streams end up in the file quoted when the start fails.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    // The scheduler must hear the SIGTERM that stops it, whatever signals its starter blocks.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Without this flag the signal mask set above would be ignored.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK);
    // Returns an error number directly, with 0 for success.
    const int failed = posix_spawn(&pid_, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (failed)
        throw std::runtime_error("cannot start " + program.string());
}

PrivateCupsd::ServerProcess::~ServerProcess()
{
    // The guard matters because kill() with -1 would signal every process it may reach. Waiting
    // afterwards reaps the child.
    if (pid_ > 0) {
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool PrivateCupsd::ServerProcess::hasExited()
{
    // With WNOHANG the call returns 0 while the process runs. Once it has been reaped the number
    // is forgotten, as the system may give it to another process that the destructor would then
    // stop.
    if (pid_ > 0 && ::waitpid(pid_, nullptr, WNOHANG) == pid_)
        pid_ = -1;
    return pid_ <= 0;
}

PrivateCupsd::PrivateCupsd(const fs::path& cupsd, const std::optional<fs::path>& jobFolder)
    : root_(folder_.path()), captureDir_(jobFolder ? fs::absolute(*jobFolder) : root_ / "out")
{
    // The order counts: the folders hold the files written next, and the scheduler reads its
    // configuration as soon as it starts.
    for (const char* dir : {"conf", "spool", "tmp", "cache", "state", "log", "bin", "out"})
        fs::create_directory(root_ / dir);
    writeConfiguration();
    installCaptureBackend();
    process_.emplace(cupsd, root_ / "conf" / "cupsd.conf", root_ / "conf" / "cups-files.conf",
                     root_ / "log" / "cupsd.out");
    waitUntilAnswering(startTimeout);
}

PrivateCupsd::~PrivateCupsd() = default;

CupsSpooler::Server PrivateCupsd::server() const
{
    // CUPS takes a host that begins with a slash as a local socket, for which the port has no
    // meaning.
    return {(root_ / "cups.sock").string(), 0};
}

void PrivateCupsd::writeConfiguration() const
{
    const auto [user, group] = schedulerUserAndGroup();
    const std::string root = root_.string();
    // Every path named here lies under the private root, apart from the machine's own CUPS
    // folders.
    writeFile(root_ / "conf" / "cups-files.conf",
              "ServerRoot " + root + "/conf\n"
              "RequestRoot " + root + "/spool\n"
              "TempDir " + root + "/tmp\n"
              "CacheDir " + root + "/cache\n"
              "StateDir " + root + "/state\n"
              "ServerBin " + root + "/bin\n"
              "ErrorLog " + root + "/log/error_log\n"
              "AccessLog " + root + "/log/access_log\n"
              "PageLog " + root + "/log/page_log\n"
              "Printcap " + root + "/state/printcap\n"
              "User " + user + "\nGroup " + group + "\n"
              "SystemGroup root\n"
              "FileDevice No\n");
    // Listens on the socket alone, with no network port. Without authentication, the queue
    // requests below go through without a password.
    writeFile(root_ / "conf" / "cupsd.conf",
              "Listen " + root + "/cups.sock\n"
              "LogLevel info\n"
              "Browsing No\n"
              "WebInterface No\n"
              "DefaultAuthType None\n"
              "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n");
}

// The scheduler's program folder: the machine's filters and helpers, and one backend of ours.
void PrivateCupsd::installCaptureBackend() const
{
    const fs::path bin = root_ / "bin";
    const fs::path systemBin = "/usr/lib/cups";
    if (fs::is_directory(systemBin)) {
        for (const fs::directory_entry& entry : fs::directory_iterator(systemBin)) {
            // The machine's backends are left out, so the folder made below holds just the capture
            // backend.
            if (entry.path().filename() != "backend")
                fs::create_directory_symlink(entry.path(), bin / entry.path().filename());
        }
    }
    fs::create_directory(bin / "backend");
    // Called with no argument it lists its device; with a job it stores the bytes under the job's
    // number and title (only letters, digits, blanks, dots and dashes kept) and renames the file
    // into place only when it is complete.
    const fs::path backend = bin / "backend" / "capture";
    // CUPS passes the job number as $1, the title as $3 and, at times, a file as $6; otherwise the
    // data comes on standard input. With the device "capture:/x/out", job 7 titled "Stock Take"
    // ends up as "/x/out/job-7 Stock Take.txt".
    writeFile(backend,
              "#!/bin/sh\n"
              "if [ $# -eq 0 ]; then echo 'direct capture \"Unknown\" \"Capture\"'; exit 0; fi\n"
              "umask 022\n"
              "dir=${DEVICE_URI#capture:}\n"
              "title=$(printf '%s' \"$3\" | tr -c 'A-Za-z0-9 .-' '_' | sed 's/ *$//')\n"
              "if [ $# -ge 6 ]; then cat \"$6\" > \"$dir/.part-$1\"; else cat > \"$dir/.part-$1\"; fi || exit 1\n"
              "mv \"$dir/.part-$1\" \"$dir/job-$1 $title.txt\"\n");
    // Mode 0700: the scheduler runs such a backend as its own (root) user, which may write here.
    fs::permissions(backend, fs::perms::owner_all, fs::perm_options::replace);
}

void PrivateCupsd::waitUntilAnswering(std::chrono::milliseconds timeout)
{
    bool exited = false;
    const bool answering = waitInFolder(root_, timeout, connectRetry, [&] {
        // An exit ends the wait too, so a scheduler that stops at once is reported without sitting
        // out the timeout.
        exited = process_->hasExited();
        return exited || (fs::exists(root_ / "cups.sock") && connectToScheduler(server()) != nullptr);
    });
    if (exited || !answering)
        throw std::runtime_error("the private scheduler did not start:\n" + readFile(root_ / "log" / "cupsd.out")
                                 + errorLogTail());
}

void PrivateCupsd::sendPrinterRequest(int operation, const std::string& queue, bool withDevice) const
{
    HttpConnection http = connectToScheduler(server());
    if (!http)
        throw std::runtime_error("the private scheduler does not answer");
    ipp_t* request = ippNewRequest(static_cast<ipp_op_t>(operation));
    const std::string uri = "ipp://localhost/printers/" + queue;
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.c_str());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    if (withDevice) {
        // The scheme selects the backend program of that name, and the rest tells it where to
        // store the jobs.
        const std::string device = "capture:" + captureDir_.string();
        ippAddString(request, IPP_TAG_PRINTER, IPP_TAG_URI, "device-uri", nullptr, device.c_str());
        // CUPS creates a queue stopped and rejecting jobs unless told otherwise, so both
        // attributes are sent.
        ippAddInteger(request, IPP_TAG_PRINTER, IPP_TAG_ENUM, "printer-state", IPP_PSTATE_IDLE);
        ippAddBoolean(request, IPP_TAG_PRINTER, "printer-is-accepting-jobs", 1);
    }
    // cupsDoRequest() frees the request itself; only the response is left to delete.
    ippDelete(cupsDoRequest(http.get(), request, "/admin/"));
    // The success codes come first in the enumeration and end with this one.
    if (cupsLastError() > IPP_STATUS_OK_CONFLICTING)
        throw std::runtime_error("the private scheduler refused a queue request: "
                                 + std::string(cupsLastErrorString()) + errorLogTail());
}

void PrivateCupsd::addCaptureQueue(const std::string& name)
{
    sendPrinterRequest(IPP_OP_CUPS_ADD_MODIFY_PRINTER, name, true);
}

void PrivateCupsd::setDefaultQueue(const std::string& name)
{
    sendPrinterRequest(IPP_OP_CUPS_SET_DEFAULT, name, false);
}

std::vector<PrivateCupsd::Job> PrivateCupsd::jobs(const std::string& queue) const
{
    HttpConnection http = connectToScheduler(server());
    cups_job_t* found = nullptr;
    // The 0 asks for every user's jobs, and finished ones are included. Without a connection the
    // list stays empty.
    const int count = http ? cupsGetJobs2(http.get(), &found, queue.c_str(), 0, CUPS_WHICHJOBS_ALL) : 0;
    // A std::string must not be built from a null pointer, so an absent value becomes empty text.
    const auto text = [](const char* value) { return std::string(value ? value : ""); };
    std::vector<Job> result;
    for (int i = 0; i < count; ++i)
        result.push_back(Job{found[i].id, text(found[i].dest), text(found[i].title), found[i].state});
    cupsFreeJobs(count, found);
    // Ordered by number, so that back() is the newest job, as newestJobState() expects.
    std::sort(result.begin(), result.end(), [](const Job& a, const Job& b) { return a.id < b.id; });
    return result;
}

int PrivateCupsd::newestJobState(const std::string& queue) const
{
    const std::vector<Job> all = jobs(queue);
    // IPP job states begin at 3, so 0 cannot be mistaken for one.
    return all.empty() ? 0 : all.back().state;
}

std::optional<fs::path> PrivateCupsd::nextCapturedFile() const
{
    std::optional<fs::path> oldest;
    int oldestId = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(captureDir_)) {
        const std::string name = entry.path().filename().string();
        // Files already taken stay in the folder and are passed over by name.
        if (!name.starts_with(capturedPrefix) || taken_.contains(name))
            continue;
        // atoi() stops at the blank: "job-12 Draw.txt" gives 12. Comparing numbers puts job 9
        // before job 10, which comparing names would not.
        const int id = std::atoi(name.c_str() + capturedPrefix.size());
        if (!oldest || id < oldestId) {
            oldest = entry.path();
            oldestId = id;
        }
    }
    return oldest;
}

bool PrivateCupsd::hasCapturedJob() const
{
    return nextCapturedFile().has_value();
}

std::optional<std::string> PrivateCupsd::takeCapturedJob(std::chrono::milliseconds timeout)
{
    std::optional<fs::path> file;
    // The condition stores the file it finds, so the result need not be looked at. The retry
    // equals the whole timeout because the backend's rename raises an event.
    waitInFolder(captureDir_, timeout, timeout, [&] { return (file = nextCapturedFile()).has_value(); });
    if (!file)
        return std::nullopt;
    taken_.insert(file->filename().string());
    return readFile(*file);
}

std::string PrivateCupsd::errorLogTail() const
{
    const std::string log = readFile(root_ / "log" / "error_log");
    constexpr std::size_t tail = 2000;
    // Only the last 2000 bytes, to keep the exception's text readable.
    return log.size() > tail ? log.substr(log.size() - tail) : log;
}

}  // namespace qem::printer::testing
