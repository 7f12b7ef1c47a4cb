/*
 * Gives the log writers three whole-file operations: append, read and replace. Failures leave as
 * LogError through fail(), except that a missing file is a normal answer for read(). replace()
 * writes a temporary file beside the target and renames it over the target, with TemporaryFile
 * cleaning up if any step before that fails.
 */
#include "platform/log/logfile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace qem::log::logfile {
namespace {

[[noreturn]] void fail(std::string_view action, const std::filesystem::path& file, int error)
{
    throw LogError("cannot " + std::string(action) + " " + file.string() + ": " + std::strerror(error));
}

// Closing comes before the check because buffered text may reach the disk only then, so a full
// disk can show up as late as the close.
void writeAndClose(std::ofstream& out, std::string_view text, const std::filesystem::path& file)
{
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out)
        fail("write", file, errno);
}

// Removes a temporary file that never took the place of the log.
class TemporaryFile {
public:
    explicit TemporaryFile(std::filesystem::path path) : path_(std::move(path)) {}
    ~TemporaryFile()
    {
        if (!placed_) {
            // The error is dropped because a destructor may run while a LogError is already on its
            // way.
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
    }
    // A copy would delete the same path a second time.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    const std::filesystem::path& path() const { return path_; }
    void placed() { placed_ = true; }

private:
    std::filesystem::path path_;
    bool placed_ = false;
};

}  // namespace

void append(const std::filesystem::path& file, std::string_view text)
{
    // Binary mode keeps the "\r\n" in the text as it is on every platform.
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out)
        fail("open", file, errno);
    writeAndClose(out, text, file);
}

std::optional<std::string> read(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (errno == ENOENT)
            return std::nullopt;
        fail("open", file, errno);
    }
    try {
        std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad())
            fail("read", file, errno);
        return text;
    } catch (const std::ios_base::failure&) {
        // The stream buffer reports a failed read (a folder in the file's place) by throwing.
        fail("read", file, errno);
    }
}

void replace(const std::filesystem::path& file, std::string_view text)
{
    // Lies in the same folder as the log, so the rename stays within one file system. Declared
    // before the stream, so on failure the stream closes first.
    TemporaryFile temporary(file.string() + ".tmp");
    std::ofstream out(temporary.path(), std::ios::binary | std::ios::trunc);
    if (!out)
        fail("open", temporary.path(), errno);
    writeAndClose(out, text, temporary.path());
    std::error_code error;
    std::filesystem::rename(temporary.path(), file, error);
    if (error)
        fail("replace", file, error.value());
    // Only after the rename succeeded; until then the destructor still has to remove the file.
    temporary.placed();
}

}  // namespace qem::log::logfile
