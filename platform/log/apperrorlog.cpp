#include "platform/log/apperrorlog.h"

#include "platform/paths/paths.h"
#include "platform/text/dateformat.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <vector>

namespace qem {
namespace {

// The lines of a text as a list of lines reads them: a carriage return, a line feed or the pair
// ends a line, and a last line end adds no empty line.
std::vector<std::string_view> splitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find_first_of("\r\n");
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        const std::size_t next = text.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
        text.remove_prefix(next);
    }
    return lines;
}

}  // namespace

AppErrorLog::AppErrorLog(const Clock& clock, std::string stationPath)
    : clock_(&clock), stationPath_(std::move(stationPath))
{
}

void AppErrorLog::WriteAppErrorLog(std::string_view errorClass, std::string_view message,
                                   std::string_view procedure) const
{
    const std::filesystem::path file = paths::resolve(stationPath_);
    const std::string existing = logfile::read(file).value_or(std::string());

    std::string text;
    for (std::string_view line : splitLines(existing)) {
        text += line;
        text += logfile::LineEnd;
    }
    const LocalDateTime now = clock_->now();
    const std::string record[] = {
        "Error Time Stamp: " + formatDateTime("hh:nn am/pm", now) + " on " + formatDateTime("mm/dd/yy", now),
        "Error Class    : " + std::string(errorClass),
        "Error Message  : " + std::string(message),
        "Error Procedure: " + std::string(procedure),
    };
    for (const std::string& line : record) {
        text += line;
        text += logfile::LineEnd;
    }
    logfile::replace(file, text);
}

void AppErrorLog::WriteAppErrorLog(const std::exception& error, std::string_view procedure) const
{
    WriteAppErrorLog(errorClassName(error), error.what(), procedure);
}

std::string errorClassName(const std::exception& error)
{
    const char* mangled = typeid(error).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    const std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (name.find('<') != std::string::npos)
        return name;
    const std::size_t separator = name.rfind("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace qem
