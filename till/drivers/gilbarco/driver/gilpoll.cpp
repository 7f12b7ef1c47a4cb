// One poll of one pump: its status, and what that status asks of the till.

#include "till/drivers/gilbarco/driver/gilprot.h"

#include "till/core/tillsettingsfile.h"
#include "till/drivers/gilbarco/address.h"
#include "till/drivers/gilbarco/looptiming.h"
#include "till/forecourt/pumpfile.h"

#include <exception>
#include <mutex>

namespace qem::gilbarco {

namespace {

constexpr int gilDoCall = 2;
constexpr int gilErrorsBeforeWarning = 15;
constexpr int gilErrorsBeforeStandalone = 201;
constexpr int gilStatusRetries = 2;
constexpr int gilAuthorisations = 3;
constexpr int gilDispenserCode = 200;

bool needsAction(const std::string& word, bool priceChangePending)
{
    if (word == "Stop" || word == "Error" || word == "Idle" || word == "Money")
        return true;
    // A calling pump waits for its pending price download, which it gets at Idle.
    return (word == "Call" || word == "Disp") && !priceChangePending;
}

// Every poll restates these keys; writing only a change keeps a synced file write off most polls.
template <typename T>
void keepInFile(PumpFile& file, const PumpFileContents& stored, const PumpKey<T>& key, const T& value)
{
    if (stored.read(key) != value)
        file.write(key, value);
}

}  // namespace

void GilProtLoop::Poll(int pump)
{
    if (context_.polling.StopPolling())
        return;
    try {
        pollStep(pump);
    } catch (const std::exception&) {
        writeErrorLog("Code - 211 - Main Comms Problem");
    }
}

void GilProtLoop::pollStep(int pump)
{
    namespace k = pumpkeys;
    auto& state = context_.pumps[pump];
    PumpFile file(pump);
    // One read of the file serves the whole poll; only a change is written back.
    const PumpFileContents stored = file.contents();
    keepInFile(file, stored, k::PumpType, gilDispenserCode);
    state.PumpIdleToDisp = stored.read(k::IdleToDisp);
    state.PumpHose = stored.read(k::Hose, 0);
    if (stored.read(k::Disabled)) {
        keepInFile(file, stored, k::Status, std::string("Disabled"));
        return;
    }
    const std::string attendant = stored.read(k::Attendant);
    state.PumpTileText = attendant.empty() ? "Pump " + std::to_string(pump) : attendant;

    std::string word;
    if (!state.PumpIdleToDisp) {
        line_.FlushInput();
        word = ReadStatus(pump);
        for (int retry = 0; retry < gilStatusRetries && word.empty(); ++retry) {
            line_.pause(wait::BetweenStatusRetries);
            line_.FlushInput();
            word = ReadStatus(pump);
        }
    } else {
        word = ReadStatus(pump);
        if (word.empty())
            word = "Disp";
    }
    if (word.empty()) {
        context_.screen.ShowPumpStatus("Error", "", pump);
        return;
    }

    const bool act = needsAction(word, state.PumpPriceChange);
    // Back at Idle with its delivery not posted: the delivery ended between two polls.
    if (word == "Idle" && state.PumpIdleToDisp && state.PumpHose > 0)
        word = "Money";

    if (word != "Error") {
        state.PumpErrorCount = 1;
        context_.screen.ShowPumpStatus(word, "", pump);
        keepInFile(file, stored, k::Status, word);
    }

    if (word == "Idle" && state.PumpPriceChange && !state.PumpIdleToDisp) {
        context_.screen.ShowPumpStatus("Price", "", pump);
        SendPrice(pump);
        line_.pause(wait::BetweenPriceDownloads);
        SendPrice(pump);
        state.PumpPriceChange = false;
    }

    if (context_.config.DebugSaleInfo)
        saleLog_.WriteSaleLog(pump, "Status := " + word + " & IdleToDisp := " + (state.PumpIdleToDisp ? "-1" : "0"),
                              0, 0, 0);

    if (!act)
        return;
    if (word == "Error")
        actOnError(pump);
    else if (word == "Idle")
        actOnIdle(pump);
    else if (word == "Call")
        actOnCall(pump);
    else if (word == "Disp")
        actOnDisp(pump);
    else if (word == "Money")
        actOnMoney(pump);
}

void GilProtLoop::actOnError(int pump)
{
    auto& state = context_.pumps[pump];
    context_.screen.ShowPumpStatus("Error", "", pump);
    if (state.PumpErrorCount == gilErrorsBeforeWarning)
        writeErrorLog("Pump " + std::to_string(pump) + "  Small  Error Set to Standalone or Damaged");
    if (state.PumpErrorCount == gilErrorsBeforeStandalone) {
        PumpFile(pump).write(pumpkeys::Status, "Error");
        // The pump may have lost its price while it was away.
        state.PumpPriceChange = true;
        writeErrorLog("Pump " + std::to_string(pump) + " Set to Standalone or Damaged");
        state.PumpErrorCount = 1;
    }
    ++state.PumpErrorCount;
}

void GilProtLoop::actOnIdle(int pump)
{
    auto& state = context_.pumps[pump];
    {
        std::lock_guard lock(context_.locks.GilbarcoLock);
        state.PumpErrorCount = 1;
        // The hose as this poll read it from the file.
        if (state.PumpHose != 0)
            PumpFile(pump).write(pumpkeys::Hose, 0);
        state.PumpTagNumber.clear();
        state.PumpTotesPending = false;
        state.PumpCallTotesRead = false;
    }
    // A preset waits for a pending price download, so the pump never delivers at the old price.
    if (state.PumpPresetPending && !state.PumpPriceChange)
        SendPreset(pump);
}

void GilProtLoop::actOnCall(int pump)
{
    auto& state = context_.pumps[pump];
    if (state.PumpIdleToDisp)
        return;
    if (state.PumpPresetPending)
        SendPreset(pump);
    RaiseSound(gilDoCall);
    HandleCall(pump);
}

void GilProtLoop::actOnDisp(int pump)
{
    auto& state = context_.pumps[pump];
    state.PumpErrorCount = 1;
    if (state.PumpHose > 0) {
        // Every poll of a delivery restates these; writing only a change keeps the file write
        // (the most costly step of a poll) off all but the first.
        PumpFile file(pump);
        const PumpFileContents stored = file.contents();
        if (!stored.read(pumpkeys::IdleToDisp) || stored.read(pumpkeys::SaleOK, true))
            file.apply(PumpFileChanges().set(pumpkeys::IdleToDisp, true).set(pumpkeys::SaleOK, false));
    }
    context_.screen.ShowPumpStatus("Disp", state.PumpTileText, pump);
}

void GilProtLoop::actOnMoney(int pump)
{
    auto& state = context_.pumps[pump];
    line_.FlushInput();
    if (!state.PumpIdleToDisp)
        return;
    if (!state.PumpCallTotesRead)
        ReadRunningTotals(pump, TotalsMode::Sale);
    if (state.PumpCallTotesRead)
        handOverFinishedDelivery(context_, pump, [this, pump] { return ReadSaleData(pump); });
}

std::string GilProtLoop::ReadStatus(int pump)
{
    if (!line_.isOpen())
        return {};
    try {
        line_.FlushInput();
        line_.send(commandByte(Command::Status, pump));
        line_.pause(wait::AfterStatusCommand);
        context_.screen.AddDebugLine(std::to_string(pump) + " > " + std::to_string(line_.waiting()));
        const Bytes received = line_.readWaiting();
        const auto status = decodeStatusAnswer(received, pump);
        if (!status)
            return status.reason() == Reject::UnknownStatus ? std::string() : std::string("Error");
        std::string word(statusWord(*status));
        context_.screen.LogPumpMessage(pump, "Status - " + word);
        context_.pumps[pump].PumpStatus = word;
        return word;
    } catch (const std::exception&) {
        writeErrorLog("Code - 212 - Status Problem");
        return {};
    }
}

void GilProtLoop::Authorise(int pump)
{
    if (!line_.isOpen())
        return;
    try {
        line_.send(commandByte(Command::Authorise, pump));
        line_.pause(wait::AfterAuthorise);
        // The delivery starts here: its sale is pending until the posting resets the pump.
        PumpFile(pump).apply(PumpFileChanges()
                                 .set(pumpkeys::IdleToDisp, true)
                                 .set(pumpkeys::Hose, 1)
                                 .set(pumpkeys::SaleOK, false));
    } catch (const std::exception&) {
        writeErrorLog("Code - 213 - Authorise Problem");
    }
}

void GilProtLoop::forgetCallTag(int pump)
{
    PumpFile(pump).apply(PumpFileChanges().set(pumpkeys::Attendant, "").set(pumpkeys::TagNumber, ""));
}

bool GilProtLoop::mayAuthoriseAtCall(int pump, bool autoAuth, bool manualAuth)
{
    auto& state = context_.pumps[pump];
    bool authorise = false;
    if (!state.PumpTagEnable && autoAuth) {
        authorise = true;
        forgetCallTag(pump);
    }
    if (state.PumpTagEnable && state.PumpTagNumber.empty() && !state.PumpPresetPending) {
        forgetCallTag(pump);
        line_.pause(wait::BeforeTagRead);
        authorise = links_.ReadPumpTag && links_.ReadPumpTag(pump);
        if (!authorise)
            state.PumpTagNumber.clear();
    }
    if (!state.PumpTagEnable && manualAuth && state.PumpManualAuth) {
        authorise = true;
        forgetCallTag(pump);
        state.PumpManualAuth = false;
    }
    return authorise;
}

int GilProtLoop::currentStack(int pump)
{
    // Counted afresh at each call, so that a sale rung up or voided since is seen.
    return links_.GetCurrentStack ? links_.GetCurrentStack(pump) : context_.pumps[pump].PumpStackCount;
}

void GilProtLoop::HandleCall(int pump)
{
    namespace k = pumpkeys;
    auto& state = context_.pumps[pump];
    try {
        const QemPosIniFile settings = tillSettingsFile();
        const bool autoAuth = settings.read(qempos::Protocol::AutoAuth);
        const bool manualAuth = settings.read(qempos::Protocol::Authorise);

        state.PumpDebtor = false;
        state.PumpAccNum.clear();
        state.PumpAccName.clear();
        state.PumpVechNum.clear();
        PumpFile(pump).apply(PumpFileChanges()
                                 .set(k::AccNum, "")
                                 .set(k::AccName, "")
                                 .set(k::Attendant, "")
                                 .set(k::VechNum, "")
                                 .set(k::Debtor, false)
                                 .set(k::Hose, 1));
        RaiseSound(gilDoCall);

        const bool authorise = mayAuthoriseAtCall(pump, autoAuth, manualAuth);
        if (currentStack(pump) < context_.settings.SaleStackLimit) {
            if (!state.PumpTotesPending) {
                ReadRunningTotals(pump, TotalsMode::Call);
                line_.pause(wait::AfterCallTotals);
            }
            if (state.PumpTotesPending && authorise) {
                state.PumpTotesPending = false;
                for (int time = 0; time < gilAuthorisations; ++time) {
                    if (time > 0)
                        line_.pause(wait::AfterAuthorise);
                    Authorise(pump);
                }
                PumpFile(pump).apply(PumpFileChanges().set(k::Hose, 1).set(k::IdleToDisp, true));
            }
        }
    } catch (const std::exception&) {
        writeErrorLog(" Code -(100) Authorise Not Completed");
    }
    if (state.PumpTagType == "IMDScan" && links_.ReadImdTag)
        links_.ReadImdTag(pump);
}

}  // namespace qem::gilbarco
