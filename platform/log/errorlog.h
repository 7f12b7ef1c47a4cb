#pragma once
// Error.Log: one line per noteworthy event of a program, "date  time  message" in the regional
// short date and long time formats.

#include "platform/clock/clock.h"
#include "platform/log/logfile.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace qem::log {

class ErrorLog {
public:
    static constexpr std::string_view TillPath = "C:\\QemPos\\Error.Log";
    // Above this size the log is deleted when the till starts.
    static constexpr std::uintmax_t TrimSize = 30'000'000;

    // `stationPath` is resolved at every write, so the log follows the station root.
    explicit ErrorLog(const clock::Clock& clock, std::string stationPath = std::string(TillPath));

    // Appends one line, creating the file when missing. Throws LogError: callers write from their
    // own failure paths and decide what a failed log write means there.
    void WriteErrorLog(std::string_view message) const;

    // Deletes the log when it is larger than `limit` bytes. Throws LogError.
    void TrimErrorLog(std::uintmax_t limit = TrimSize) const;

    // The writer in the form device code takes (platform/log/errorlogwriter.h). It keeps a copy of
    // this log, so only the clock has to outlive it.
    std::function<void(const std::string&)> writer() const;

private:
    const clock::Clock* clock_;
    std::string stationPath_;
};

}  // namespace qem::log
