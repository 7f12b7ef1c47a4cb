#pragma once
// A small text file that several processes read and rewrite: readers see either the old or the
// new contents, never a mix, and writers take turns.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace qem::ini {

// Holds an exclusive lock on the file's sidecar lock file ("<name>.lock") for its lifetime.
class WriterLock {
public:
    explicit WriterLock(const std::filesystem::path& file);
    ~WriterLock();
    WriterLock(const WriterLock&) = delete;
    WriterLock& operator=(const WriterLock&) = delete;

private:
    int fd_;
};

// The whole file; nullopt when it does not exist. Throws IniError when it cannot be read.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// Replaces the file in one step (a temporary file beside it, then a rename). The caller holds
// the WriterLock. Throws IniError naming the file on failure.
void replaceFile(const std::filesystem::path& file, std::string_view text);

}  // namespace qem::ini
