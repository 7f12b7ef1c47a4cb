#pragma once
// Starts another program of the station without waiting for it and without a shell, as the
// till and the back office start their lock batch file and their companion programs.

#include <functional>
#include <set>
#include <string>
#include <string_view>

namespace qem::launch {

class ProgramLauncher {
public:
    virtual ~ProgramLauncher() = default;
    // Starts the program at a station path ("C:\QemPos\GaugeWatch.exe"); the result is not
    // reported, as no caller tests it.
    virtual void open(std::string_view stationPath) = 0;
};

// Starts programs as detached processes. A program that is not on the station is noted once
// through `note` and otherwise skipped: several companion programs are not part of the suite.
class DetachedLauncher final : public ProgramLauncher {
public:
    explicit DetachedLauncher(std::function<void(const std::string&)> note);
    void open(std::string_view stationPath) override;

private:
    std::function<void(const std::string&)> note_;
    std::set<std::string> noted_;
};

}  // namespace qem::launch
