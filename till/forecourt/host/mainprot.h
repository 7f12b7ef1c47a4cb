#pragma once
// The protocol host: it loads the forecourt configuration into the per-pump state, opens the
// serial interfaces of Proto.Ini, runs the poll thread and passes each pump's poll to the driver
// its protocol code names. It has no window and names no maker: the driver families say how their
// codes are polled and what their interface kinds open. Everything but the thread's pacing runs
// in the main thread, and a poll's waits on the wire leave that thread free (pacer.h).

#include "platform/clock/clock.h"
#include "platform/ui/prompter.h"
#include "platform/log/errorlogwriter.h"
#include "till/core/settings/tillsettings.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/driverregistry.h"
#include "till/forecourt/driverkit/forecourtconfig.h"
#include "till/forecourt/driverkit/pollflags.h"
#include "till/forecourt/driverkit/tagreader.h"
#include "till/forecourt/host/pollcycle.h"
#include "till/forecourt/host/tagmatching.h"
#include "till/forecourt/pacing/asynclock.h"
#include "till/forecourt/pacing/task.h"
#include "till/forecourt/pumpstate.h"

#include <QObject>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace qem::till::forecourt::host {

class TokThread;

struct HostEnvironment {
    const core::settings::TillSettings& settings;  // PumpCount among them
    PumpStates& pumps;
    driverkit::SaleHandOver& sales;
    driverkit::ForecourtScreen& screen;
    ui::Prompter& prompter;
    clock::Clock& clock;  // the time of day and the poll thread's own sleeps
    pacing::Pacer& pacer;  // the waits of the polls
    const driverkit::DriverLinks& links;
    log::ErrorLogWriter writeErrorLog;
    // False leaves the stepping of the poll cycle to the caller (makePollCycle).
    bool runPollThread = true;
    // What the tag matching shows and touches beside the pumps; unset, nothing.
    TagMatchScreen* tagScreen = nullptr;
    std::function<void()> clearSaleAttendant{};
    std::function<void(int pump)> vehicleIdentified{};
};

class TfrmMainProt {
public:
    // A hand-over that finds another operation's transaction open tries again after this.
    static constexpr std::chrono::milliseconds HeldPollRetry{5};

    // Creates every registered driver family and tag reader; none of them opens a port yet.
    TfrmMainProt(HostEnvironment environment, const driverkit::DriverRegistry& registry,
                 const driverkit::TagReaderRegistry& tagReaders = driverkit::TagReaderRegistry());
    // Stops the poll thread, also while a hand-over is pending, and ends a poll in progress.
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
    // Opens interface 1..4 of Proto.Ini; `selector` matters for a kind that several families
    // share. Throws when the interface cannot be opened.
    void OpenInterface(int interfaceNumber, int selector);

    // One poll of one pump; failures are swallowed. On a pacer that waits at once it has ended
    // when it returns.
    pacing::Task<> PollPump(int pump);
    // The poll thread's hand-over, in the main thread: the pump's poll starts, unless another
    // operation's transaction is open (a window of its own is up), in which case it starts once
    // that has ended; `done` is told when the poll has ended.
    void startPoll(int pump, std::function<void()> done);
    bool pollInProgress() const { return runningPoll_ && !runningPoll_->done(); }

    void ResetAllPumps();
    // True when a due dated price change was taken up (also when writing the prices failed, so
    // that it is retried at the end of the next cycle). A moment that is no date and time, and
    // prices that cannot be written, go to Error.Log once per change.
    bool ApplyPresetPriceChange();
    // Events 1..4: sale, call, error, end of program.
    void RaiseSound(int event);

    // The driver that polls the pumps of a protocol code; nothing when this till has none.
    driverkit::PumpDriver* pumpDriverOf(int protocolCode) const;
    // The host's reader of a kind; nothing when this till has none.
    driverkit::TagReader* tagReader(driverkit::TagReaderKind kind) const;

    // Tag matching at the pumps: the drivers' ReadPumpTag.
    pacing::Task<bool> ReadPumpTag(int pump) { return tagMatching_.ReadPumpTag(pump); }
    // The same read asked for outside a poll (the attendant window's "Read Tag"): it takes the
    // polls' turn, so it waits for a poll under way to end and no poll starts until it has ended;
    // a line it borrows from a pump loop is never taken in the middle of a poll's exchange.
    pacing::Task<bool> ReadPumpTagBetweenPolls(int pump);
    TagMatching& tagMatching() { return tagMatching_; }

    driverkit::PollFlags& polling() { return flags_; }
    bool FirstPollCycle() const { return firstPollCycle_; }
    const driverkit::ForecourtConfig& config() const { return config_; }
    driverkit::DriverContext& driverContext() { return context_; }
    bool pollThreadRunning() const;

    // A poll cycle over this host's pumps, as the poll thread runs it.
    std::unique_ptr<PollCycle> makePollCycle(PollHandOver& handOver);

    // Told how long the start of each poll held the main thread (for the benchmark).
    void setSliceObserver(std::function<void(std::chrono::nanoseconds)> observer) { observer_ = std::move(observer); }

private:
    void readHostSettings();
    void openEnabledInterfaces();
    void startPollThread();
    PollCycleSetup pollCycleSetup();
    // PumpCount as far as there are pumps to poll.
    int pumpCount() const;
    pacing::Task<> dispatch(int pump);
    std::optional<driverkit::PumpPolling> pollingOf(int code) const;
    std::optional<int> portOfPump(int pump) const;
    // Written once per driver or pump, so a missing driver does not flood the log.
    void reportOnce(const std::string& key, const std::string& line);
    void writeErrorLog(const std::string& line);
    void showPumpError(int pump, const std::string& text);
    void threadCrashed();

    HostEnvironment env_;
    driverkit::ForecourtConfig config_;
    driverkit::PollFlags flags_;
    std::atomic<bool> firstPollCycle_{false};
    driverkit::DriverContext context_;
    std::vector<std::unique_ptr<driverkit::DriverFamily>> families_;
    std::map<driverkit::TagReaderKind, std::unique_ptr<driverkit::TagReader>> tagReaders_;
    TagMatching tagMatching_;
    std::set<std::string> reported_;
    std::function<void(std::chrono::nanoseconds)> observer_;
    // Lives in the main thread: the thread's hand-overs are delivered through its queue.
    QObject mainThread_;
    // One poll, or one tag read outside the polls, at a time.
    pacing::AsyncLock pollTurn_;
    std::optional<pacing::Task<>> runningPoll_;  // ends before the families it polls through
    std::unique_ptr<TokThread> thread_;  // last: stopped before anything it reaches goes
};

}  // namespace qem::till::forecourt::host
