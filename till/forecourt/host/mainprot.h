#pragma once
// The protocol host: it loads the forecourt configuration into the per-pump state, opens the
// serial interfaces of Proto.Ini, runs the poll thread and passes each pump's poll to the driver
// that the pump's protocol code names. It has no window; everything but the thread's waiting
// runs in the main thread.

#include "platform/clock/clock.h"
#include "platform/ui/prompter.h"
#include "till/core/errorlogwriter.h"
#include "till/core/settings/tillsettings.h"
#include "till/forecourt/host/drivercontext.h"
#include "till/forecourt/host/driverregistry.h"
#include "till/forecourt/host/forecourtconfig.h"
#include "till/forecourt/host/pollcycle.h"
#include "till/forecourt/host/pollflags.h"
#include "till/forecourt/pumpstate.h"

#include <QObject>

#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace qem {

class TokThread;

struct HostEnvironment {
    const TillSettings& settings;  // PumpCount among them
    PumpStates& pumps;
    SaleHandOver& sales;
    ForecourtScreen& screen;
    ui::Prompter& prompter;
    Clock& clock;
    ErrorLogWriter writeErrorLog;
    // False leaves the stepping of the poll cycle to the caller (makePollCycle).
    bool runPollThread = true;
};

class TfrmMainProt {
public:
    // Creates every registered driver and tag reader; none of them opens a port yet.
    TfrmMainProt(HostEnvironment environment, const DriverRegistry& registry);
    // Stops the poll thread, also while a hand-over is pending.
    ~TfrmMainProt();
    TfrmMainProt(const TfrmMainProt&) = delete;
    TfrmMainProt& operator=(const TfrmMainProt&) = delete;

    // The start-up: configuration, the host's settings, the poll thread (with pumps only) and
    // the enabled interfaces. False when the pumps' country codes are missing: the box "Country
    // Code Not Setup" has been shown and the till must end.
    bool FormCreate();

    void LoadPriceInfo();
    void LoadPumpTable();
    void LoadTagConfig();
    bool LoadPumpRegions();
    // Opens interface 1..4 of Proto.Ini; `selector` matters for "Gilbarco/AGW - SPD/MPD" only.
    // Throws when the interface cannot be opened.
    void OpenInterface(int interfaceNumber, int selector);

    // One poll of one pump, run in the main thread; failures are swallowed.
    void PollPump(int pump);
    void ResetAllPumps();
    // True when a due dated price change was taken up (also when writing the prices failed, so
    // that it is retried at the end of the next cycle). A moment that is no date and time, and
    // prices that cannot be written, go to Error.Log once per change.
    bool ApplyPresetPriceChange();
    // Events 1..4: sale, call, error, end of program.
    void RaiseSound(int event);

    PollFlags& polling() { return flags_; }
    bool FirstPollCycle() const { return firstPollCycle_; }
    const ForecourtConfig& config() const { return config_; }
    DriverContext& driverContext() { return context_; }
    bool pollThreadRunning() const;

    // Nothing when this till is built without that driver.
    PumpDriver* pumpDriver(PumpDriverId id) const;
    PortDevice* tagReader(TagReaderId id) const;

    // A poll cycle over this host's pumps, as the poll thread runs it.
    std::unique_ptr<PollCycle> makePollCycle(PollHandOver& handOver);

private:
    void readHostSettings();
    void openEnabledInterfaces();
    void startPollThread();
    PollCycleSetup pollCycleSetup();
    // PumpCount as far as there are pumps to poll.
    int pumpCount() const;
    void dispatch(int pump);
    std::optional<int> portOfPump(int pump) const;
    void connectDevice(PortDevice* device, std::string_view name, int port);
    // Written once per driver or pump, so a missing driver does not flood the log.
    void reportOnce(const std::string& key, const std::string& line);
    void writeErrorLog(const std::string& line);
    void showPumpError(int pump, const std::string& text);
    void threadCrashed();

    HostEnvironment env_;
    ForecourtConfig config_;
    PollFlags flags_;
    DriverLocks locks_;
    std::atomic<bool> firstPollCycle_{false};
    DriverContext context_;
    std::map<PumpDriverId, std::unique_ptr<PumpDriver>> pumpDrivers_;
    std::map<TagReaderId, std::unique_ptr<PortDevice>> tagReaders_;
    std::set<std::string> reported_;
    // Lives in the main thread: the thread's hand-overs are delivered through its queue.
    QObject mainThread_;
    std::unique_ptr<TokThread> thread_;  // last: stopped before anything it reaches goes
};

}  // namespace qem
