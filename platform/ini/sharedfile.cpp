/*
 * Reads and replaces whole settings files with POSIX calls, turning failures into IniError. A
 * writer takes WriterLock, reads, then calls replaceFile, which fills a temporary file beside the
 * target and renames it over. Readers need no lock, as they open either the old file or the new
 * one. The temporary name is fixed for each file, so replaceFile needs its caller to hold the
 * lock.
 */
#include "platform/ini/sharedfile.h"

#include "platform/ini/inifile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qem::ini {
namespace {

[[noreturn]] void fail(std::string_view action, const std::filesystem::path& file, int error)
{
    throw IniError("cannot " + std::string(action) + " the settings file " + file.string() + ": " +
                   std::strerror(error));
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Closes now, so that a failed close (a full disk on write-back) is seen.
    int close()
    {
        const int result = ::close(fd_);
        // Cleared even when close failed, so the destructor does not close a number that may since
        // belong to another open file.
        fd_ = -1;
        return result;
    }

private:
    int fd_;
};

// Removes the temporary file unless it was renamed into place.
class TemporaryFile {
public:
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~TemporaryFile()
    {
        if (!kept_)
            ::unlink(path_.c_str());
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void keep() { kept_ = true; }

private:
    std::filesystem::path path_;
    bool kept_ = false;
};

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix)
{
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

void writeAll(int fd, std::string_view text, const std::filesystem::path& file)
{
    // write may take fewer bytes than offered, so the rest is sent in further rounds.
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR)
                continue;
            fail("write", file, errno);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

mode_t modeFor(const std::filesystem::path& file)
{
    // The mask drops the file type bits and keeps the permissions, so a replacement carries over
    // those of the old file.
    struct stat existing {};
    if (::stat(file.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    return 0644;
}

}  // namespace

// The lock sits on a separate ".lock" file because replaceFile puts a new file under the settings
// name; a lock on the old one would not hold off a writer that opens the new.
WriterLock::WriterLock(const std::filesystem::path& file)
    : fd_(::open(withSuffix(file, ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
{
    if (fd_ < 0)
        fail("write", file, errno);
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno != EINTR) {
            // Saved because close may overwrite errno. The descriptor is closed by hand, as a
            // constructor that throws gets no destructor call.
            const int error = errno;
            ::close(fd_);
            fail("lock", file, error);
        }
    }
}

WriterLock::~WriterLock()
{
    ::close(fd_);  // releases the lock
}

std::optional<std::string> readWholeFile(const std::filesystem::path& file)
{
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) {
        // Only absence gives nullopt; other failures throw, so a file that cannot be opened is not
        // taken for an empty one.
        if (errno == ENOENT)
            return std::nullopt;
        fail("read", file, errno);
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
        if (got == 0)
            return text;
        if (got < 0) {
            if (errno == EINTR)
                continue;
            fail("read", file, errno);
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

void replaceFile(const std::filesystem::path& file, std::string_view text)
{
    TemporaryFile temporary(withSuffix(file, ".tmp"));
    FileDescriptor fd(
        ::open(temporary.path().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fd.valid())
        fail("write", file, errno);
    writeAll(fd.get(), text, file);
    // Pump state lives in these files: the new contents must be on disk before they replace the old.
    if (::fchmod(fd.get(), modeFor(file)) != 0 || ::fdatasync(fd.get()) != 0 || fd.close() != 0)
        fail("write", file, errno);
    if (::rename(temporary.path().c_str(), file.c_str()) != 0)
        fail("replace", file, errno);
    // Reached only once the rename has succeeded; a failure before this leaves the flag unset, and
    // the destructor deletes the temporary file.
    temporary.keep();
}

}  // namespace qem::ini
