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

namespace qem::till::forecourt::driverkit::testing {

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
    pacing::Task<> CommitSale(int pump) override;
    pacing::Task<bool> VerifySaleByTotes(int pump) override;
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

// Everything a driver context refers to but its clock, pacer, serial lines and posting, recorded
// for a test.
struct RecordedDrivers {
    // A context over these, waiting on `clock` through `pacer` and opening `lines`; `posting`: a
    // posting of the test's own in place of the recording one.
    DriverContext contextOn(clock::Clock& clock, pacing::Pacer& pacer, SerialLineFactory lines = {},
                            SaleHandOver* posting = nullptr);
    // Errors written so far that contain `text`.
    long errorsWith(const std::string& text) const;

    PumpStates pumps;
    ForecourtConfig config;
    core::settings::TillSettings settings;
    PollFlags polling;
    RecordingSales sales;
    RecordingScreen screen;
    DriverLinks links;
    std::vector<std::string> errorLog;
};

// The recorded parts with one context over the clock, pacer and serial lines the test chooses.
struct DriverContextParts : RecordedDrivers {
    DriverContextParts(clock::Clock& clock, pacing::Pacer& pacer, SerialLineFactory lines = {},
                       SaleHandOver* posting = nullptr);

    DriverContext context;
};

// A manual clock whose pauses the pacer waits at once.
struct ManualPacing {
    clock::ManualClock clock;
    pacing::ClockPacer pacer{clock};
};

class DriverKitTest : public qem::testing::station::StationTest, protected ManualPacing, protected DriverContextParts {
protected:
    DriverKitTest();

    std::map<int, std::vector<std::string>> notices;  // what the links put on each pump's tile
};

}  // namespace qem::till::forecourt::driverkit::testing
