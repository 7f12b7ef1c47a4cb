/*
 * Carries each pump's poll from the poll thread to the driver of its protocol code, on the main
 * thread. FormCreate loads the configuration, starts the thread and opens the interfaces; from
 * then on a hand-over runs through startPoll, PollPump and dispatch. OpenInterface records ports
 * in config_, where dispatch later finds the port for a driver that is still closed. Polls and tag
 * reads from outside them take turns through pollTurn_, so they do not overlap.
 */
#include "till/forecourt/host/mainprot.h"

#include "platform/db/transaction.h"
#include "platform/text/timetext.h"
#include "till/core/tillsettingsfile.h"
#include "till/forecourt/host/configloader.h"
#include "till/forecourt/host/interfacekinds.h"
#include "till/forecourt/host/presetprice.h"
#include "till/forecourt/host/protocolcodes.h"
#include "till/forecourt/host/protoini.h"
#include "till/forecourt/host/tokthread.h"

#include <QTimer>

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <vector>

namespace qem::till::forecourt::host {

namespace {

constexpr int InterfaceCount = static_cast<int>(driverkit::Interfaces);

}  // namespace

// Members are initialised in the header's order: env_ comes first because context_ is built from
// it, and context_ comes before tagMatching_. The lambdas capture `this` and the context holds the
// address of firstPollCycle_, so the host must stay where it was built. tagMatching_ may be built
// before the readers and families below exist, since it looks them up only when it calls its
// lambdas.
TfrmMainProt::TfrmMainProt(HostEnvironment environment, const driverkit::DriverRegistry& registry,
                           const driverkit::TagReaderRegistry& tagReaders)
    : env_(std::move(environment)),
      context_{.pumps = env_.pumps,
               .config = config_,
               .settings = env_.settings,
               .polling = flags_,
               .sales = env_.sales,
               .screen = env_.screen,
               .links = env_.links,
               .clock = env_.clock,
               .pacer = env_.pacer,
               .writeErrorLog = [this](const std::string& line) { writeErrorLog(line); },
               .serialLines = {},
               .FirstPollCycle = &firstPollCycle_},
      tagMatching_({.context = context_,
                    .reader = [this](driverkit::TagReaderKind kind) { return tagReader(kind); },
                    .loopDriver = [this](int code) { return pumpDriverOf(code); },
                    .screen = env_.tagScreen,
                    .clearSaleAttendant = env_.clearSaleAttendant,
                    .vehicleIdentified = env_.vehicleIdentified})
{
    // Registration order counts: pollingOf takes the first family that offers a driver for a code.
    for (const auto& family : registry.families())
        families_.push_back(family(context_));
    // A kind without a factory gets no entry, and tagReader then returns null for it.
    for (const auto kind :
         {driverkit::TagReaderKind::Mpi, driverkit::TagReaderKind::Imd, driverkit::TagReaderKind::Mivo,
          driverkit::TagReaderKind::GilbarcoTag, driverkit::TagReaderKind::QemNetwork})
        if (const auto* make = tagReaders.factory(kind))
            tagReaders_.emplace(kind, (*make)(context_));
}

TfrmMainProt::~TfrmMainProt()
{
    // The thread goes first so that it can hand over no further poll; then the unfinished poll is
    // destroyed while the drivers and the turn it uses still exist.
    thread_.reset();
    runningPoll_.reset();
}

bool TfrmMainProt::FormCreate()
{
    const bool hasPumps = env_.settings.PumpCount > 0;
    if (hasPumps) {
        LoadPriceInfo();
        LoadPumpTable();
        LoadTagConfig();
    }
    readHostSettings();
    if (hasPumps) {
        // This check comes before the thread starts and before any port is opened, so a false
        // return leaves nothing running.
        if (!LoadPumpRegions()) {
            env_.prompter.error("Country Code Not Setup");
            return false;
        }
        startPollThread();
    }
    openEnabledInterfaces();
    return true;
}

void TfrmMainProt::readHostSettings()
{
    const settings::QemPosIniFile file = core::tillSettingsFile();
    config_.DebugSaleInfo = file.read(settings::qempos::Debug::SaleInfo);
    // A negative setting becomes 0, for which PollCycle leaves out the pause. This must be read
    // before startPollThread, because the thread's setup takes ThreadSleep by value and would not
    // see a later change.
    config_.ThreadSleep = std::chrono::milliseconds(std::max(0, file.read(settings::qempos::Thread::Sleep)));
    firstPollCycle_ = true;
    config_.ErrorPumpEnabled = file.read(settings::qempos::Main::ErrorPump);
}

void TfrmMainProt::LoadPriceInfo()
{
    // The full qualification is needed: inside the class the plain name finds this member and not
    // the loader of the same name.
    qem::till::forecourt::host::LoadPriceInfo(config_, env_.settings);
}

void TfrmMainProt::LoadPumpTable()
{
    qem::till::forecourt::host::LoadPumpTable(env_.pumps, env_.settings,
                                              [this](const std::string& line) { writeErrorLog(line); });
}

void TfrmMainProt::LoadTagConfig()
{
    qem::till::forecourt::host::LoadTagConfig(env_.pumps, env_.settings,
                                              [this](const std::string& line) { writeErrorLog(line); });
}

bool TfrmMainProt::LoadPumpRegions()
{
    return qem::till::forecourt::host::LoadPumpRegions(env_.pumps, env_.settings);
}

void TfrmMainProt::openEnabledInterfaces()
{
    try {
        // All sections are read before the first port is opened, so a section that cannot be read
        // leaves every port closed. With 1, 2 and 4 enabled and 2 failing to open, 1 stays open
        // and 4 is not tried; FormCreate still returns true.
        std::vector<int> enabled;
        for (int k = 1; k <= InterfaceCount; ++k)
            if (readInterfaceSection(k).Enabled)
                enabled.push_back(k);
        // The first interface that fails ends the step; those after it stay closed.
        for (const int k : enabled)
            OpenInterface(k, 0);
    } catch (const std::exception&) {
        writeErrorLog(" Code (21) - FormCreate - Commport not OK");
        env_.prompter.error("Problem with Comm Port");
    }
}

void TfrmMainProt::OpenInterface(int interfaceNumber, int selector)
{
    const auto section = readInterfaceSection(interfaceNumber);
    config_.InterfaceBaud[interfaceNumber] = section.BRate;
    if (section.Port.empty())
        return;
    const auto port = portIndexOf(section.Port);
    // A port text that yields no index is an error even for an unknown kind, because the kind is
    // looked up only afterwards.
    if (!port)
        throw std::runtime_error("Interface" + std::to_string(interfaceNumber) + ": no port in \"" + section.Port +
                                 "\"");
    const auto* kind = interfaceKind(section.PumpType);
    if (!kind)
        return;
    // Recording comes before the switch because a kind that opens nothing now still needs its port
    // later: portOfPump reads it when a driver connects at its first poll.
    if (kind->recordsPort)
        config_.InterfacePort[interfaceNumber] = *port;

    switch (kind->opening) {
    case KindOpening::Nothing:
        return;
    case KindOpening::NoDriverKnown:
        throw std::runtime_error("no driver for interface kind " + section.PumpType);
    case KindOpening::BySelector:
        // The start-up passes selector 0, so such a kind stays closed until OpenInterface is
        // called with another selector.
        if (selector == 0)
            return;
        break;
    case KindOpening::Device:
    case KindOpening::LineRate:
        break;
    }
    // When the till lacks the kind's own reader, the opening falls through to the families and is
    // reported if none of them takes it.
    if (kind->reader) {
        if (auto* reader = tagReader(*kind->reader)) {
            reader->Connect(*port);
            return;
        }
    }
    const driverkit::InterfaceOpening opening{section.PumpType, *port, selector, section.BRate};
    bool opened = false;
    // The call stands left of `||` so that every family is asked, even after one has opened the
    // interface.
    for (const auto& family : families_)
        opened = family->openInterface(opening) || opened;
    // A loop's rate is the driver's own without it; a port that should open now is reported.
    if (!opened && kind->opening != KindOpening::LineRate)
        reportOnce("kind " + section.PumpType + " " + std::to_string(selector),
                   "No driver for interface kind " + section.PumpType + " in this till - its port is not opened");
}

void TfrmMainProt::startPollThread()
{
    if (!env_.runPollThread)
        return;
    MainThreadCalls calls{
        [this](int pump, std::function<void()> done) { startPoll(pump, std::move(done)); },
        [this] { env_.screen.resetPollProgress(); },
        [this] { env_.screen.stepPollProgress(); },
        [this] { threadCrashed(); },
    };
    thread_ = std::make_unique<TokThread>(pollCycleSetup(), mainThread_, std::move(calls));
    thread_->start();
}

void TfrmMainProt::startPoll(int pump, std::function<void()> done)
{
    // Work of another operation's open transaction waits in a window: the poll may not post
    // into that transaction, so it starts once the transaction has ended.
    if (qem::db::transactionOpen()) {
        // The timer belongs to mainThread_, so a waiting retry is dropped when the host is
        // destroyed. `done` moves along from one retry to the next, and the poll thread goes on
        // waiting meanwhile.
        QTimer::singleShot(HeldPollRetry, &mainThread_,
                           [this, pump, done = std::move(done)]() mutable { startPoll(pump, std::move(done)); });
        return;
    }
    const auto start = std::chrono::steady_clock::now();
    // PollPump runs up to its first real wait before it returns, so the observer is told only how
    // long the start held the main thread, not how long the poll took.
    runningPoll_.emplace(PollPump(pump));
    if (observer_)
        observer_(std::chrono::steady_clock::now() - start);
    runningPoll_->onDone(std::move(done));
}

bool TfrmMainProt::pollThreadRunning() const
{
    return thread_ && thread_->isRunning();
}

std::unique_ptr<PollCycle> TfrmMainProt::makePollCycle(PollHandOver& handOver)
{
    return std::make_unique<PollCycle>(pollCycleSetup(), handOver);
}

PollCycleSetup TfrmMainProt::pollCycleSetup()
{
    return {flags_, firstPollCycle_, pumpCount(), config_.ThreadSleep, env_.clock};
}

int TfrmMainProt::pumpCount() const
{
    // The limit keeps pump numbers within the pump table, and PollPump uses the same number to
    // recognise the last pump of a cycle.
    return std::min(env_.settings.PumpCount, static_cast<int>(domain::pumpfile::MaxPumps));
}

void TfrmMainProt::threadCrashed()
{
    env_.prompter.error("Your program has a Problem! Please Restart!");
    writeErrorLog("*******THREAD CRASHED*******");
    env_.screen.ShutDownPos();
}

pacing::Task<bool> TfrmMainProt::ReadPumpTagBetweenPolls(int pump)
{
    // The turn is held until the read has ended, through all its waits. Code already inside a poll
    // must use ReadPumpTag instead, as it would wait here for its own poll to end.
    const auto turn = co_await pollTurn_.turn();
    const bool authorise = co_await tagMatching_.ReadPumpTag(pump);
    co_return authorise;
}

pacing::Task<> TfrmMainProt::PollPump(int pump)
{
    const auto turn = co_await pollTurn_.turn();
    std::string failure;
    try {
        // A hand-over still pending when polling was stopped finds the flag and does nothing.
        if (flags_.StopPolling())
            co_return;
        // ResetAllPumps clears the flag itself, so the reset is done by the first poll and not
        // repeated by the next.
        if (firstPollCycle_)
            ResetAllPumps();
        // The settings file is looked at once per cycle: with 8 pumps, only in the poll of pump 8.
        if (pump == pumpCount() && ApplyPresetPriceChange())
            ResetAllPumps();
        co_await dispatch(pump);
        co_return;
    } catch (const std::exception& error) {
        failure = error.what();
    } catch (...) {
        failure = "unknown failure";
    }
    // The pump is simply not polled this time; the message list tells the technician why.
    try {
        env_.screen.LogPumpMessage(pump, "Poll failed - " + failure);
    } catch (...) {
        // Nothing may leave a poll: it runs from the main thread's event queue.
    }
}

std::optional<driverkit::PumpPolling> TfrmMainProt::pollingOf(int code) const
{
    // An answer without a driver is passed over, so callers may use `driver` unchecked whenever
    // they get a result.
    for (const auto& family : families_)
        if (auto polling = family->polling(code); polling && polling->driver)
            return polling;
    return std::nullopt;
}

pacing::Task<> TfrmMainProt::dispatch(int pump)
{
    const int code = env_.pumps[pump].PumpProtocol;
    // A code outside 1..13, such as NoProtocol, marks a pump that is skipped silently; a known
    // code without a driver is reported below.
    if (pumpTypeOf(code).empty())
        co_return;
    const auto polling = pollingOf(code);
    if (!polling) {
        reportOnce("protocol " + std::to_string(code),
                   "No driver for protocol code " + std::to_string(code) + " (" + std::string(pumpTypeOf(code)) +
                       ") in this till - its pumps are not polled");
        showPumpError(pump, "No Driver");
        co_return;
    }
    if (polling->beforePoll)
        co_await polling->beforePoll(pump);
    // Drivers that share the line give up their port before this one connects, or the port could
    // still be taken.
    for (auto* sharing : polling->closeBeforePoll)
        if (sharing && sharing->portOpen())
            sharing->ClosePort();
    // A port that is already open is kept from poll to poll; Connect is needed only at the first
    // poll or after another driver had it closed.
    if (polling->connectBeforePoll && !polling->driver->portOpen()) {
        const auto port = portOfPump(pump);
        if (!port) {
            reportOnce("port of pump " + std::to_string(pump),
                       "Pump " + std::to_string(pump) + " - interface " + std::to_string(env_.pumps[pump].PumpInterface) +
                           " has no port - pump not polled");
            showPumpError(pump, "No Port");
            co_return;
        }
        polling->driver->Connect(*port);
    }
    co_await polling->driver->Poll(pump);
    // The pause is part of the poll: the turn is still held, so it also delays the next pump and
    // any waiting tag read.
    co_await env_.pacer.pause(polling->pauseAfterPoll);
}

driverkit::PumpDriver* TfrmMainProt::pumpDriverOf(int protocolCode) const
{
    const auto polling = pollingOf(protocolCode);
    return polling ? polling->driver : nullptr;
}

driverkit::TagReader* TfrmMainProt::tagReader(driverkit::TagReaderKind kind) const
{
    const auto found = tagReaders_.find(kind);
    return found == tagReaders_.end() ? nullptr : found->second.get();
}

std::optional<int> TfrmMainProt::portOfPump(int pump) const
{
    const int number = env_.pumps[pump].PumpInterface;
    if (number < 1 || number > InterfaceCount)
        return std::nullopt;
    return config_.InterfacePort[number];
}

void TfrmMainProt::reportOnce(const std::string& key, const std::string& line)
{
    // insert reports true only for a new key, and keys stay for the host's lifetime. The callers'
    // prefixes keep subjects apart, such as "protocol 3" and "port of pump 3".
    if (reported_.insert(key).second)
        writeErrorLog(line);
}

void TfrmMainProt::writeErrorLog(const std::string& line)
{
    if (!env_.writeErrorLog)
        return;
    try {
        env_.writeErrorLog(line);
    } catch (const std::exception&) {
        // A log that cannot be written must not stop the forecourt.
    }
}

void TfrmMainProt::showPumpError(int pump, const std::string& text)
{
    env_.pumps[pump].PumpStatus = DispenserState::Error;
    env_.screen.ShowPumpStatus(DispenserState::Error, text, pump);
}

void TfrmMainProt::ResetAllPumps()
{
    for (auto& pump : env_.pumps) {
        pump.PumpPriceChange = true;
        pump.PumpResetFlag = true;
        pump.PumpVariance = false;
    }
    env_.screen.ShowStatusCaption();
    // Cleared last: if the caption throws, the flag stays as it was and a first cycle's reset is
    // tried again at the next poll.
    firstPollCycle_ = false;
}

bool TfrmMainProt::ApplyPresetPriceChange()
{
    // Both failures below repeat at the end of every cycle; the log hears of each change once.
    PresetPriceChange change;
    std::string moment;
    try {
        change = readPresetPriceChange();
        if (!change.OK)
            return false;
        moment = change.Date + " " + change.Time;
        const auto due = text::strToDateTime(moment);
        if (!due) {
            reportOnce("preset moment " + moment,
                       "Preset Price Change not loaded - \"" + moment + "\" is no date and time");
            return false;
        }
        // The exact moment already counts as due; before it, only the caption is refreshed.
        if (env_.clock.now() < *due) {
            env_.screen.ShowStatusCaption();
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }

    try {
        // OK is cleared only after the prices are written. If clearing fails, the next cycle
        // writes the same absolute prices again, which changes nothing further.
        writePresetPrices(change, env_.settings);
        clearPresetPriceChange();
    } catch (const std::exception& error) {
        // OK stays 1: the change is tried again at the end of the next cycle.
        reportOnce("preset prices " + moment,
                   "Preset Price Change not completed - " + std::string(error.what()));
        return true;
    }
    writeErrorLog("Preset Price Change Prices Loaded by System " + moment);
    ResetAllPumps();
    // The prices have so far changed only in the table; this brings them into config_. PollPump
    // holds the turn during the call, so no other poll sees the pumps' reset flags together with
    // the old prices.
    LoadPriceInfo();
    env_.screen.ShowStatusCaption();
    return true;
}

void TfrmMainProt::RaiseSound(int event)
{
    if (event < 1 || event > 4)
        return;
    try {
        env_.screen.SignalSoundEvent(event);
    } catch (const std::exception&) {
        // A sound never holds up the forecourt.
    }
}

}  // namespace qem::till::forecourt::host
