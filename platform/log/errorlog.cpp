/*
 * Stamps messages with the clock's time and appends them to Error.Log, and deletes that log once
 * it has grown past a limit. The path is resolved anew in each call, and no file stays open in
 * between.
 */
#include "platform/log/errorlog.h"

#include "platform/paths/paths.h"
#include "platform/text/dateformat.h"

#include <system_error>

namespace qem::log {

ErrorLog::ErrorLog(const clock::Clock& clock, std::string stationPath)
    : clock_(&clock), stationPath_(std::move(stationPath))
{
}

void ErrorLog::WriteErrorLog(std::string_view message) const
{
    const clock::LocalDateTime now = clock_->now();
    std::string line = text::dateToStr(now) + "  " + text::timeToStr(now) + "  ";
    line += message;
    line += logfile::LineEnd;
    logfile::append(paths::resolve(stationPath_), line);
}

void ErrorLog::TrimErrorLog(std::uintmax_t limit) const
{
    const std::filesystem::path file = paths::resolve(stationPath_);
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    if (error) {
        // No log yet means nothing to trim.
        if (error == std::errc::no_such_file_or_directory)
            return;
        throw LogError("cannot read the size of " + file.string() + ": " + error.message());
    }
    // A log of exactly `limit` bytes stays. remove() also returns false when the file has vanished
    // since its size was read, but then `error` is clear and nothing is thrown.
    if (size > limit && !std::filesystem::remove(file, error) && error)
        throw LogError("cannot delete " + file.string() + ": " + error.message());
}

std::function<void(const std::string&)> ErrorLog::writer() const
{
    // Captures a copy, not `this`, so the function stays usable after this object is gone.
    return [log = *this](const std::string& line) { log.WriteErrorLog(line); };
}

}  // namespace qem::log
