// The poll of a Wayne M70 pump: the status exchange, the call handling and the price download.

#include "till/drivers/wayne/driver/waynem70.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/log/logfile.h"
#include "platform/paths/paths.h"
#include "platform/text/dateformat.h"
#include "till/core/tillsettingsfile.h"
#include "till/devices/soundeventcodes.h"
#include "till/drivers/wayne/requests.h"
#include "till/forecourt/driverkit/presets.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <cstdio>
#include <exception>

namespace qem::till::drivers::wayne {

namespace {

namespace k = domain::pumpfile::pumpkeys;
using S = forecourt::DispenserState;
using namespace std::chrono_literals;

constexpr std::string_view protocolLogPath = "C:\\QemPos\\Protocol.Log";
const LineHose m70Hose = *LineHose::of(1);  // every M70 pump counts as single-hose

forecourt::DispenserState shownState(M70State state)
{
    switch (state) {
    case M70State::Call: return S::Call;
    case M70State::Idle: return S::Idle;
    case M70State::Disp: return S::Disp;
    case M70State::Price: return S::Price;
    case M70State::Alone: return S::Alone;
    }
    return S::Error;
}

std::string hexByte(std::uint8_t byte)
{
    char text[3];
    std::snprintf(text, sizeof text, "%02X", byte);
    return text;
}

std::string m70PumpText(int pump)
{
    return std::to_string(pump);
}

}  // namespace

M70Settings readM70Settings()
{
    return {core::tillSettingsFile().read(settings::qempos::Debug::Waynem70)};
}

TfrmWayneM70::TfrmWayneM70(forecourt::driverkit::DriverContext& context, M70Settings settings,
                           forecourt::driverkit::PortDevice& directPort)
    : WaynePumpDriver(context, "Wayne M70"), settings_(settings), directPort_(directPort)
{
}

void TfrmWayneM70::WriteProtocolLog(const std::string& tag, int pump, const std::string& text)
{
    if (!protocolLog_)
        return;
    try {
        const clock::LocalDateTime now = context_.clock.now();
        const std::string line = text::dateToStr(now) + "  " + text::timeToStr(now) + "  " + tag + "  P" +
                                 m70PumpText(pump) + "  " + text + std::string(log::logfile::LineEnd);
        log::logfile::append(paths::resolve(protocolLogPath), line);
    } catch (const std::exception&) {
        // A trace that cannot be written must not stop the poll.
    }
}

forecourt::pacing::Task<> TfrmWayneM70::pollStep(int pump)
{
    // Read anew at each poll, while the DebugWaynem70 setting was handed over at construction. It
    // has to precede pollPump, whose traces test protocolLog_.
    protocolLog_ = core::tillSettingsFile().read(settings::qempos::Protocol::ProtLog);
    co_await pollPump(pump);
    line_.drain();
}

// Failure has two depths. An empty result means no acceptable reply came; a StatusReply with an
// empty status means a reply came but its d4 byte is no known M70 state. pollPump counts both as
// failed polls, and only the second can give a debug message.
forecourt::pacing::Task<std::optional<TfrmWayneM70::StatusReply>> TfrmWayneM70::askStatus(int pump)
{
    WriteProtocolLog("TX", pump, "Ask Pump Details");
    const auto reply = co_await line_.exchange(statusRequest(*LinePump::of(pump)), wait::M70AfterStatusRequest);
    if (!reply) {
        WriteProtocolLog("RX", pump, "Return String " + std::string(describe(reply.reason())));
        co_return std::nullopt;
    }
    WriteProtocolLog("RX", pump, "Return String " + hexByte(reply->d4));
    const auto status = readM70Status(reply->d4);
    co_return StatusReply{reply->d4, status ? std::optional<M70Status>(*status) : std::nullopt, volumeCount(*reply)};
}

// PumpIdleToDisp carries a delivery from one poll to the next: it is set by an authorisation or by
// a status that says a delivery has started, and while it stands an Idle or Alone pump goes
// through saleStep and gets no new prices.
forecourt::pacing::Task<> TfrmWayneM70::pollPump(int pump)
{
    auto& state = context_.pumps[pump];
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    // The file outranks memory here: the flag is overwritten at each poll, so code that sets it
    // must write the file too or the next poll loses it.
    state.PumpIdleToDisp = stored.read(k::IdleToDisp);
    // A disabled pump is asked nothing, and its error count stays as it was.
    if (stored.read(k::Disabled)) {
        WriteProtocolLog("Disabled", pump, "in Setup");
        co_await forecourt::driverkit::keepInPumpFile(context_.pacer, pump, stored, k::Status,
                                                      std::string(stateWord(S::Disabled)));
        co_return;
    }
    line_.drain();
    if (!line_.isOpen())
        co_return;

    const auto reply = co_await askStatus(pump);
    const auto status = reply ? reply->status : std::nullopt;
    if (reply && settings_.DebugWaynem70)
        voice_.pumpMessage(pump, "Char - " + hexByte(reply->code) + " Status - " +
                                     (status ? std::string(m70StatusWord(status->state)) : "Error"));
    if (!status) {
        co_await onFailedPoll(pump);
        co_return;
    }
    countAnswer(state.PumpErrorCount, M70ErrorLimits);
    noteStandAlone(pump, status->state == M70State::Alone);
    // Catches a delivery that AuthorisePump did not mark. The test on the flag keeps the file from
    // being written at each poll of the same delivery.
    if (status->deliveryStarted && !state.PumpIdleToDisp) {
        co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                     domain::pumpfile::PumpFileChanges().set(k::IdleToDisp, true));
        state.PumpIdleToDisp = true;
    }
    const forecourt::DispenserState shown = shownState(status->state);
    state.PumpStatus = shown;
    voice_.show(pump, shown);
    co_await forecourt::driverkit::keepInPumpFile(context_.pacer, pump, stored, k::Status,
                                                  std::string(stateWord(shown)));

    // HandleCall may set PumpIdleToDisp, but status still holds Call from this poll's reply, so
    // the sale step below waits for a later poll.
    if (status->state == M70State::Call)
        co_await HandleCall(pump);
    // A stand-alone pump's finished delivery is read as an idle one's; its prices wait.
    const bool atRest = status->state == M70State::Idle || status->state == M70State::Alone;
    // reply is certain to hold a value here, since status came out of it; the count belongs to the
    // same reply as the state.
    if (atRest && state.PumpIdleToDisp)
        co_await saleStep(pump, reply->volumeCount);
    // PumpIdleToDisp is tested again because saleStep reloads it from the file: if it was cleared
    // there, the waiting prices go out in this same poll.
    if (status->state == M70State::Idle && state.PumpPriceChange && !state.PumpIdleToDisp) {
        voice_.show(pump, S::Price);
        if (co_await SendHosePrice(pump)) {
            co_await line_.pause(wait::M70AfterPriceDownload);
            // A fresh reading after every start and price change.
            co_await readTotalisersIntoTables(pump);
        }
    }
}

// Until the limit is reached a failed poll shows nothing new, so the last state stays on the
// screen. The count is traced before this failure is added to it.
forecourt::pacing::Task<> TfrmWayneM70::onFailedPoll(int pump)
{
    auto& state = context_.pumps[pump];
    WriteProtocolLog("Error Count ", pump, "Count  " + std::to_string(state.PumpErrorCount));
    if (countFailedPoll(state.PumpErrorCount, M70ErrorLimits) != forecourt::driverkit::ErrorStep::GaveUp)
        co_return;
    // Has the prices sent again once the pump answers as idle with no delivery outstanding.
    state.PumpPriceChange = true;
    state.PumpStatus = S::Error;
    co_await forecourt::driverkit::writePumpFile(
        context_.pacer, pump, domain::pumpfile::PumpFileChanges().set(k::Status, std::string(stateWord(S::Error))));
    voice_.errorLog("Error Count Full Pump Num : " + m70PumpText(pump));
    WriteProtocolLog("Error Count ", pump, " Updates Error Display in INI");
    voice_.show(pump, S::Error);
}

void TfrmWayneM70::noteStandAlone(int pump, bool alone)
{
    // Once per spell, not at every poll of it.
    if (alone && !standAlone_[pump])
        voice_.errorLog("Pump on Stand Alone Pump Num : " + m70PumpText(pump));
    // Follows each understood status, so leaving stand-alone clears the mark and the next spell is
    // reported again.
    standAlone_[pump] = alone;
}

forecourt::pacing::Task<> TfrmWayneM70::HandleCall(int pump)
{
    auto& state = context_.pumps[pump];
    const forecourt::driverkit::CallSettings settings = forecourt::driverkit::readCallSettings();
    voice_.sound(devices::DoCall);
    // A delivery is already authorised or its sale not yet finished, so a second authorisation is
    // held back; the call has sounded all the same.
    if (state.PumpIdleToDisp)
        co_return;
    const bool authorise = co_await callRules_.mayAuthorise(pump, settings, 0ms);
    // Either reason is enough: a pending preset authorises the pump even where the call rules
    // refuse, provided PumpTagEnable is off.
    const bool preset = !state.PumpTagEnable && state.PumpPresetPending;
    if (!authorise && !preset)
        co_return;
    co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                 domain::pumpfile::PumpFileChanges().set(k::Hose, 1));
    if (!callRules_.stackHasRoom(pump) || !line_.isOpen())
        co_return;
    if (preset) {
        WriteProtocolLog("TX", pump, "Send Pump Preset");
        if (co_await sendPreset(pump, Family::M70)) {
            // Used up by this authorisation, so the next customer is not authorised on it.
            if (co_await AuthorisePump(pump))
                forecourt::driverkit::presetTaken(context_, pump);
            co_return;
        }
    }
    if (authorise)
        co_await AuthorisePump(pump);
}

// True means the request was sent, not that the pump accepted it; a closed line is the one case
// for false. Clearing PumpManualAuth makes a manual authorisation count once.
forecourt::pacing::Task<bool> TfrmWayneM70::AuthorisePump(int pump)
{
    auto& state = context_.pumps[pump];
    if (!line_.isOpen())
        co_return false;
    WriteProtocolLog("TX", pump, "Auth Pump");
    co_await line_.sendUnanswered(authoriseRequest(*LinePump::of(pump), m70Hose, Family::M70));
    state.PumpIdleToDisp = true;
    state.PumpManualAuth = false;
    co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                 domain::pumpfile::PumpFileChanges().set(k::IdleToDisp, true));
    co_return true;
}

forecourt::pacing::Task<bool> TfrmWayneM70::SendHosePrice(int pump)
{
    const auto request = priceRequestFor(pump, 1, Family::M70);
    // Without a request or an open line PumpPriceChange stays true, and the next suitable idle
    // poll tries again.
    if (!request || !line_.isOpen())
        co_return false;
    WriteProtocolLog("TX", pump, "Send Pump Price");
    co_await line_.sendUnanswered(*request);
    context_.pumps[pump].PumpPriceChange = false;
    co_return true;
}

}  // namespace qem::till::drivers::wayne
