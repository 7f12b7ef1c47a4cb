#pragma once
// File access shared by the log writers: every call opens the file, does its work and closes it
// again, so other programs can read or copy a log between two writes.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qem::log {

class LogError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace logfile {

// Lines in the logs end the way the other programs of the station read them.
inline constexpr std::string_view LineEnd = "\r\n";

// Appends `text`, creating the file when it is missing. Throws LogError.
void append(const std::filesystem::path& file, std::string_view text);

// The whole file, nullopt when it does not exist. Throws LogError when it cannot be read.
std::optional<std::string> read(const std::filesystem::path& file);

// Puts `text` in place of the file in one step, so a failed write leaves the old contents whole.
// Throws LogError.
void replace(const std::filesystem::path& file, std::string_view text);

}  // namespace logfile
}  // namespace qem::log
