#pragma once
// What a driver stands on, without a host, a port or a window: the per-pump state, a recording
// screen and posting, the links, a manual clock whose pauses the pacer waits at once, and the
// Error.Log lines written.

#include "platform/clock/manualclock.h"
#include "testing/station/tempstation.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/driverregistry.h"
#include "till/forecourt/pacing/pacer.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace qem::testing {

class RecordingScreen final : public ForecourtScreen {
public:
    void ShowPumpStatus(DispenserState status, const std::string& text, int pump) override;
    void LogPumpMessage(int pump, const std::string& text) override;
    void AddDebugLine(const std::string& line) override { debugLines.push_back(line); }
    void ShowStatusCaption() override { ++captions; }
    void resetPollProgress() override { progress.push_back("reset"); }
    void stepPollProgress() override { progress.push_back("step"); }
    void SignalSoundEvent(int event) override { sounds.push_back(event); }
    void ShutDownPos() override { ++shutDowns; }

    std::map<int, std::string> statuses;  // pump: "word/text"
    std::vector<std::string> messages;
    std::vector<std::string> debugLines;
    std::vector<std::string> progress;
    std::vector<int> sounds;
    int captions = 0;
    int shutDowns = 0;
};

class RecordingSales final : public SaleHandOver {
public:
    bool ReadPumpSale(int pump) override;
    Task<> CommitSale(int pump) override;
    void ResetPumpAfterSale(int pump, const std::string& reason) override
    {
        calls.push_back("Reset(" + std::to_string(pump) + "," + reason + ")");
    }

    bool saleReadable = true;
    std::vector<std::string> calls;
};

// A family of one driver that polls the pumps of `codes` and opens its port itself.
void registerOneDriver(DriverRegistry& registry, std::vector<int> codes,
                       std::function<std::unique_ptr<PumpDriver>(DriverContext&)> make);

// The state, recorders and links a driver's context refers to, over the clock and pacer a test
// chooses (a serving clock for a driver on a pty).
struct DriverContextParts {
    DriverContextParts(Clock& clock, Pacer& pacer);
    DriverContextParts(const DriverContextParts&) = delete;
    DriverContextParts& operator=(const DriverContextParts&) = delete;

    // Errors written so far that contain `text`.
    long errorsWith(const std::string& text) const;

    PumpStates pumps;
    ForecourtConfig config;
    TillSettings settings;
    PollFlags polling;
    RecordingSales sales;
    RecordingScreen screen;
    DriverLinks links;
    std::vector<std::string> errorLog;
    DriverContext context;
};

// A manual clock whose pauses the pacer waits at once; a base, so that it is there before the
// context that refers to it.
struct ManualPacing {
    ManualClock clock;
    ClockPacer pacer{clock};
};

class DriverKitTest : public StationTest, protected ManualPacing, protected DriverContextParts {
protected:
    DriverKitTest();

    std::map<int, std::vector<std::string>> notices;  // what the links put on each pump's tile
};

}  // namespace qem::testing
