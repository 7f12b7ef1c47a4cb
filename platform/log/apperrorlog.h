#pragma once
// AppError.log: a four-line record per failure caught in a few of the till's start-up and
// look-up routines.

#include "platform/clock/clock.h"
#include "platform/log/logfile.h"

#include <exception>
#include <string>
#include <string_view>

namespace qem::log {

class AppErrorLog {
public:
    static constexpr std::string_view TillPath = "C:\\QemPos\\AppError.log";

    explicit AppErrorLog(const clock::Clock& clock, std::string stationPath = std::string(TillPath));

    // Adds the record; `procedure` names the routine and the table that failed
    // ("TMainScreen.GetHosePrice,tabGrade"). Throws LogError.
    void WriteAppErrorLog(std::string_view errorClass, std::string_view message, std::string_view procedure) const;
    void WriteAppErrorLog(const std::exception& error, std::string_view procedure) const;

private:
    const clock::Clock* clock_;
    std::string stationPath_;
};

// The class of a caught error without its namespaces ("DatabaseError").
std::string errorClassName(const std::exception& error);

}  // namespace qem::log
