#include "till/forecourt/host/mainprot.h"

#include "till/core/tillsettingsfile.h"
#include "till/forecourt/host/configloader.h"
#include "till/forecourt/host/interfacekinds.h"
#include "till/forecourt/host/presetprice.h"
#include "till/forecourt/host/protocolcodes.h"
#include "till/forecourt/host/protoini.h"
#include "till/forecourt/host/regionaldatetime.h"
#include "till/forecourt/host/tokthread.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <vector>

namespace qem {

namespace {

constexpr int InterfaceCount = static_cast<int>(Interfaces);

// The Tokheim A poll of pumps 5 and 11 also asks loop B for its status, when loop B serves
// pumps from 17 on.
bool needsLoopBStatusRequest(int pump, const PumpStates& pumps, int pumpCount)
{
    constexpr int TokheimBCode = 2;
    return (pump == 5 || pump == 11) && pumpCount > 16 && pumps[17].PumpProtocol == TokheimBCode;
}

}  // namespace

TfrmMainProt::TfrmMainProt(HostEnvironment environment, const DriverRegistry& registry)
    : env_(std::move(environment)),
      context_{env_.pumps, config_, env_.settings, flags_, locks_, env_.sales, env_.screen, env_.clock,
               [this](const std::string& line) { writeErrorLog(line); }}
{
    for (const auto& [id, factory] : registry.pumpDrivers())
        pumpDrivers_[id] = factory(context_);
    for (const auto& [id, factory] : registry.tagReaders())
        tagReaders_[id] = factory(context_);
}

TfrmMainProt::~TfrmMainProt()
{
    thread_.reset();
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
    const QemPosIniFile file = tillSettingsFile();
    config_.DebugSaleInfo = file.read(qempos::Debug::SaleInfo);
    config_.ThreadSleep = std::chrono::milliseconds(std::max(0, file.read(qempos::Thread::Sleep)));
    firstPollCycle_ = true;
    config_.ErrorPumpEnabled = file.read(qempos::Main::ErrorPump);
}

void TfrmMainProt::LoadPriceInfo()
{
    qem::LoadPriceInfo(config_, env_.settings);
}

void TfrmMainProt::LoadPumpTable()
{
    qem::LoadPumpTable(env_.pumps, env_.settings, [this](const std::string& line) { writeErrorLog(line); });
}

void TfrmMainProt::LoadTagConfig()
{
    qem::LoadTagConfig(env_.pumps, env_.settings, [this](const std::string& line) { writeErrorLog(line); });
}

bool TfrmMainProt::LoadPumpRegions()
{
    return qem::LoadPumpRegions(env_.pumps, env_.settings);
}

void TfrmMainProt::openEnabledInterfaces()
{
    try {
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
    if (!port)
        throw std::runtime_error("Interface" + std::to_string(interfaceNumber) + ": no port in \"" + section.Port +
                                 "\"");
    const auto* kind = interfaceKind(section.PumpType);
    if (!kind)
        return;
    if (kind->recordsPort)
        config_.InterfacePort[interfaceNumber] = *port;

    switch (kind->opening) {
    case InterfaceOpening::Nothing:
        break;
    case InterfaceOpening::PumpDriver:
        connectDevice(pumpDriver(kind->driver), driverName(kind->driver), *port);
        break;
    case InterfaceOpening::TagReader:
        connectDevice(tagReader(kind->reader), driverName(kind->reader), *port);
        break;
    case InterfaceOpening::LineRate:
        if (auto* driver = pumpDriver(kind->driver); driver && isGilbarcoLineRate(section.BRate))
            driver->setLineRate(section.BRate);
        break;
    case InterfaceOpening::BySelector:
        if (selector == 1)
            connectDevice(pumpDriver(PumpDriverId::Gilbarco), driverName(PumpDriverId::Gilbarco), *port);
        else if (selector == 2)
            connectDevice(pumpDriver(PumpDriverId::AgwSpd), driverName(PumpDriverId::AgwSpd), *port);
        break;
    case InterfaceOpening::NoDriverKnown:
        throw std::runtime_error("no driver for interface kind " + section.PumpType);
    }
}

void TfrmMainProt::connectDevice(PortDevice* device, std::string_view name, int port)
{
    if (!device) {
        reportOnce(std::string(name), "No driver " + std::string(name) + " in this till - its port is not opened");
        return;
    }
    device->Connect(port);
}

void TfrmMainProt::startPollThread()
{
    if (!env_.runPollThread)
        return;
    MainThreadCalls calls{
        [this](int pump) { PollPump(pump); },
        [this] { env_.screen.resetPollProgress(); },
        [this] { env_.screen.stepPollProgress(); },
        [this] { threadCrashed(); },
    };
    thread_ = std::make_unique<TokThread>(pollCycleSetup(), mainThread_, std::move(calls));
    thread_->start();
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
    return std::min(env_.settings.PumpCount, static_cast<int>(MaxPumps));
}

void TfrmMainProt::threadCrashed()
{
    env_.prompter.error("Your program has a Problem! Please Restart!");
    writeErrorLog("*******THREAD CRASHED*******");
    env_.screen.ShutDownPos();
}

void TfrmMainProt::PollPump(int pump)
{
    std::string failure;
    try {
        // A hand-over still pending when polling was stopped finds the flag and does nothing.
        if (flags_.StopPolling())
            return;
        if (firstPollCycle_)
            ResetAllPumps();
        if (pump == pumpCount() && ApplyPresetPriceChange())
            ResetAllPumps();
        dispatch(pump);
        return;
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

void TfrmMainProt::dispatch(int pump)
{
    const auto* rule = protocolRule(env_.pumps[pump].PumpProtocol);
    if (!rule)
        return;
    auto* driver = pumpDriver(rule->driver);
    if (!driver) {
        reportOnce("protocol " + std::to_string(rule->code),
                   "No driver for protocol code " + std::to_string(rule->code) + " (" + std::string(rule->pumpType) +
                       ") in this till - its pumps are not polled");
        showPumpError(pump, "No Driver");
        return;
    }

    if (rule->driver == PumpDriverId::TokheimA && needsLoopBStatusRequest(pump, env_.pumps, pumpCount()))
        if (auto* loopB = pumpDriver(PumpDriverId::TokheimB))
            loopB->SendStatusRequest("F0");
    if (rule->closeBeforePoll)
        if (auto* sharing = pumpDriver(*rule->closeBeforePoll); sharing && sharing->portOpen())
            sharing->ClosePort();
    if (rule->connectBeforePoll && !driver->portOpen()) {
        const auto port = portOfPump(pump);
        if (!port) {
            reportOnce("port of pump " + std::to_string(pump),
                       "Pump " + std::to_string(pump) + " - interface " + std::to_string(env_.pumps[pump].PumpInterface) +
                           " has no port - pump not polled");
            showPumpError(pump, "No Port");
            return;
        }
        driver->Connect(*port);
    }
    driver->Poll(pump);
    if (rule->pauseAfterPoll.count() > 0)
        env_.clock.sleepFor(rule->pauseAfterPoll);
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
    env_.pumps[pump].PumpStatus = "Error";
    env_.screen.ShowPumpStatus("Error", text, pump);
}

void TfrmMainProt::ResetAllPumps()
{
    for (auto& pump : env_.pumps) {
        pump.PumpPriceChange = true;
        pump.PumpResetFlag = true;
        pump.PumpVariance = false;
    }
    env_.screen.ShowStatusCaption();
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
        const auto due = parseRegionalDateTime(moment);
        if (!due) {
            reportOnce("preset moment " + moment,
                       "Preset Price Change not loaded - \"" + moment + "\" is no date and time");
            return false;
        }
        if (env_.clock.now() < *due) {
            env_.screen.ShowStatusCaption();
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }

    try {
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

PumpDriver* TfrmMainProt::pumpDriver(PumpDriverId id) const
{
    const auto found = pumpDrivers_.find(id);
    return found == pumpDrivers_.end() ? nullptr : found->second.get();
}

PortDevice* TfrmMainProt::tagReader(TagReaderId id) const
{
    const auto found = tagReaders_.find(id);
    return found == tagReaders_.end() ? nullptr : found->second.get();
}

}  // namespace qem
