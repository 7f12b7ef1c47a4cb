/*
 * Adds a record to AppError.log by rewriting the whole file: the old text is read, its line ends
 * are made uniform, four lines are added and the result replaces the file in one step. The
 * overload for exceptions only works out the class name and passes on to the other one.
 */
#include "platform/log/apperrorlog.h"

#include "platform/text/lines.h"

#include "platform/paths/paths.h"
#include "platform/text/dateformat.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>
#include <vector>

namespace qem::log {
namespace {


}  // namespace

AppErrorLog::AppErrorLog(const clock::Clock& clock, std::string stationPath)
    : clock_(&clock), stationPath_(std::move(stationPath))
{
}

void AppErrorLog::WriteAppErrorLog(std::string_view errorClass, std::string_view message,
                                   std::string_view procedure) const
{
    const std::filesystem::path file = paths::resolve(stationPath_);
    // A missing log counts as empty, so the first record creates the file.
    const std::string existing = logfile::read(file).value_or(std::string());

    std::string text;
    // An old last line without a line end gets one here, which keeps the new record from being
    // glued to it.
    for (std::string_view line : text::splitLines(existing)) {
        text += line;
        text += logfile::LineEnd;
    }
    // Read once, so that the time and the date in the stamp belong to the same moment.
    const clock::LocalDateTime now = clock_->now();
    const std::string record[] = {
        "Error Time Stamp: " + text::formatDateTime("hh:nn am/pm", now) + " on " +
            text::formatDateTime("mm/dd/yy", now),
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
    // Through a reference to a polymorphic class, typeid gives the thrown type, not
    // std::exception.
    const char* mangled = typeid(error).name();
    int status = 0;
    // The demangler allocates with malloc, hence free as the deleter.
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    const std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Template arguments may hold "::" themselves: cutting "a::B<c::D>" at the last one would
    // leave "D>".
    if (name.find('<') != std::string::npos)
        return name;
    const std::size_t separator = name.rfind("::");
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

}  // namespace qem::log
