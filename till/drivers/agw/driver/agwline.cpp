// The loop's port, the family's settings, and the exchanges: one request each, its wait, and the
// reply read from what is waiting then. None of them retries; the poll asks again next time.

#include "till/drivers/agw/driver/agwprot.h"

#include "till/core/tillsettingsfile.h"
#include "till/drivers/agw/looptiming.h"
#include "till/drivers/agw/replyframe.h"
#include "till/drivers/agw/requests.h"
#include "till/drivers/agw/tagreply.h"
#include "till/forecourt/driverkit/presets.h"

#include <cmath>
#include <exception>

namespace qem::till::drivers::agw {

namespace {

constexpr int agwPriceLevel = 1;
constexpr int agwMoneyPreset = 4;
constexpr double agwLargestMoney = 1e12;  // far beyond any preset, well inside what money holds

forecourt::driverkit::LineShape agwLineShape()
{
    return forecourt::driverkit::LineShape{
        .baud = LoopBaud, .parity = LoopParity, .dataBits = LoopDataBits, .stopBits = LoopStopBits};
}

std::string hexDigit(int value)
{
    // The mask keeps the index inside the sixteen characters whatever the value: 0x1B gives "B".
    return std::string(1, "0123456789ABCDEF"[value & 0x0F]);
}

}  // namespace

AgwSettings readAgwSettings()
{
    const settings::QemPosIniFile file = core::tillSettingsFile();
    // The values are matched to AgwSettings by position, and all three are bool, so a change of
    // order there or here would still compile and silently swap the settings.
    return {file.read(settings::qempos::Debug::AGWSPDSale), file.read(settings::qempos::Debug::AGWSPDStatus),
            file.read(settings::qempos::Debug::AGWIgCrc)};
}

AgwSpdLoop::AgwSpdLoop(forecourt::driverkit::DriverContext& context, AgwShared& shared)
    : context_(context),
      voice_(context),
      callRules_(context, voice_),
      line_(context.pacer, context.serialLines, agwLineShape()),
      shared_(shared)
{
    // A line error goes to Error.Log once per code, and to the message list of the pump polled.
    line_.onLineError([this](int code) {
        const std::string line = "AGW loop line error " + std::to_string(code);
        voice_.errorLogOnce(line, line);
        // Outside a poll, for instance while clearAllHoses runs, pollingPump_ is 0 and the error
        // goes to Error.Log alone.
        if (pollingPump_ > 0)
            voice_.pumpMessage(pollingPump_, line);
    });
}

// The port number counts from zero, so port 0 is reported as COM1. A call on an open line returns
// at once and keeps the port it has.
void AgwSpdLoop::Connect(int port)
{
    if (line_.isOpen())
        return;
    // A port that does not open stays closed: every exchange is skipped and the pump counts errors.
    if (!line_.open(port))
        voice_.errorLogOnce("agw port " + std::to_string(port),
                            "AGW loop: port COM" + std::to_string(port + 1) + " does not open");
}

void AgwSpdLoop::closeLine()
{
    if (!line_.isOpen())
        return;
    // A failure to close is logged and kept here, so ClosePort never passes a std::exception on to
    // its caller.
    try {
        line_.close();
    } catch (const std::exception&) {
        voice_.errorLog("AGW loop: the port does not close");
    }
}

bool AgwSpdLoop::singleHose(int pump) const
{
    return dispenserOf(context_.pumps[pump].PumpHoseCount) == Dispenser::SingleHose;
}

// Tells the pump's message list about every refusal, but Error.Log only about those that do not
// simply mean a slow or absent pump. The whole line is also the log-once key, so another pump,
// hose or reason makes a new entry.
void AgwSpdLoop::refuse(int pump, const std::string& what, Reject reason)
{
    const std::string line = "Pump " + std::to_string(pump) + " " + what + ": " + std::string(describe(reason));
    voice_.pumpMessage(pump, line);
    // A pump that is slow or away is counted by its status; corrupted or unsendable values are kept.
    if (reason != Reject::NoReply && reason != Reject::ShortReply)
        voice_.errorLogOnce(line, line);
}

void AgwSpdLoop::statusTrace(int pump, const std::string& text)
{
    if (shared_.settings.DebugAgwStatus)
        voice_.pumpMessage(pump, text);
}

void AgwSpdLoop::saleTrace(int pump, const std::string& text)
{
    if (shared_.settings.DebugAgwSale)
        voice_.pumpMessage(pump, text);
}

void AgwSpdLoop::showErrorCode(int pump, int code)
{
    try {
        if (context_.links.ShowPumpErrorCode)
            context_.links.ShowPumpErrorCode(pump, code);
    } catch (...) {
        // The tile is a display only.
    }
}

// Sends one status request, waits as long as the pump's dispenser type needs, and decodes whatever
// has arrived by then. A missing or unsound reply and a std::exception all end as Status::Error,
// so callers need no handling of their own. With the port closed it returns before touching
// PumpStatus.
forecourt::pacing::Task<Status> AgwSpdLoop::ReadHoseStatus(int pump, int hose)
{
    if (!line_.isOpen())
        co_return Status::Error;
    Status status = Status::Error;
    try {
        // Bytes left from an earlier exchange must be gone before the request, or they would be
        // decoded as this hose's reply.
        line_.drain();
        line_.send(plainRequest(pump, hose, Command::Status));
        co_await line_.pause(afterStatusRequest(dispenserOf(context_.pumps[pump].PumpHoseCount)));
        const auto reply = decodeStatusReply(line_.readWaiting());
        if (reply)
            status = *reply;
    } catch (const std::exception&) {
        status = Status::Error;
    }
    // Set after failures too, and a status word without a matching state counts as Error. During a
    // scan each hose overwrites the one before, so the value left is that of the last hose asked.
    context_.pumps[pump].PumpStatus =
        forecourt::stateOfWord(statusWord(status)).value_or(forecourt::DispenserState::Error);
    co_return status;
}

forecourt::pacing::Task<> AgwSpdLoop::AuthoriseHose(int pump, int hose)
{
    if (!line_.isOpen())
        co_return;
    line_.send(plainRequest(pump, hose, Command::Authorise));
    line_.drain();
}

forecourt::pacing::Task<bool> AgwSpdLoop::SendHosePrice(int pump, int hose)
{
    // The price is looked up and its frame built before the port is checked, so a missing or
    // unsendable price is reported even while the port is closed.
    const auto price = hosePrice(context_.config, agwPriceLevel, pump, hose);
    if (!price) {
        const std::string line = "One of the fuel prices is not set up! Please Run QemConfig and set up these prices";
        voice_.errorLogOnce(line, line);
        voice_.pumpMessage(pump, "Pump " + std::to_string(pump) + " hose " + std::to_string(hose) + ": " + line);
        co_return false;
    }
    const auto frame = priceRequest(pump, hose, *price);
    if (!frame) {
        // Never cut or rounded: the pump would sell at another price than the till's.
        refuse(pump,
               "hose " + std::to_string(hose) + " price " + domain::pumpfile::formatPumpValue(*price) + " not sent",
               frame.reason());
        co_return false;
    }
    if (!line_.isOpen())
        co_return false;
    line_.send(*frame);
    line_.drain();
    if (singleHose(pump))
        saleTrace(pump, " : " + priceText(*price).value());
    co_return true;
}

forecourt::pacing::Task<bool> AgwSpdLoop::SendHosePrices(int pump)
{
    bool sent = true;
    const int hoses = context_.pumps[pump].PumpHoseCount;
    // A hose count above LastHose is cut to it. With a count of 0 nothing is sent and the result
    // is still true.
    for (int hose = FirstHose; hose <= std::min(hoses, LastHose); ++hose) {
        // The send stands before "&& sent" so that it runs for every hose. The other way round, a
        // failure at hose 1 would keep hoses 2 to 4 from getting their prices.
        sent = co_await SendHosePrice(pump, hose) && sent;
        co_await line_.pause(wait::AfterHosePrice);
    }
    co_return sent;
}

forecourt::pacing::Task<bool> AgwSpdLoop::SendPreset(int pump)
{
    auto& state = context_.pumps[pump];
    const double preset = state.PumpPreset[agwMoneyPreset];
    // The finite and size checks come first so that NaN, infinity or a huge amount never reaches
    // the conversion to money. Such a preset takes the same refusal path as one presetRequest
    // turns down.
    const auto frame = std::isfinite(preset) && std::abs(preset) < agwLargestMoney
                           ? presetRequest(pump, text::Currency::fromDouble(preset))
                           : Result<Bytes>(Reject::PresetOutOfRange);
    // An unsendable preset is dropped, so it is not tried again at the next call. With a closed
    // port, by contrast, a valid preset is left untouched and only false is returned.
    if (!frame) {
        forecourt::driverkit::dropPreset(context_, voice_, pump);
        refuse(pump, "preset " + domain::pumpfile::formatPumpValue(preset) + " not sent", frame.reason());
        co_return false;
    }
    if (!line_.isOpen())
        co_return false;
    line_.send(*frame);
    // Marked as taken only once send has returned; if send throws, the preset is still waiting.
    forecourt::driverkit::presetTaken(context_, pump);
    line_.drain();
    co_return true;
}

forecourt::pacing::Task<> AgwSpdLoop::ResetHose(int pump, int hose)
{
    if (!line_.isOpen())
        co_return;
    line_.send(plainRequest(pump, hose, Command::ClearHose));
    co_await line_.pause(wait::AfterClearHose);
    // The reply is taken off the line but not examined, so a hose that did not answer is not
    // reported.
    line_.read(ClearHoseReplyBytes);
}

forecourt::pacing::Task<> AgwSpdLoop::clearAllHoses(int pump)
{
    // Holds the line's turn over all the hoses and the pauses between them, as Poll does for its
    // pump, so that no poll puts its frames in between.
    const auto turn = co_await line_.turn();
    for (int hose = FirstHose; hose <= LastHose; ++hose) {
        if (hose > FirstHose)
            co_await line_.pause(wait::BetweenClearPumpHoses);
        try {
            co_await ResetHose(pump, hose);
        } catch (const std::exception&) {
            // One hose that fails does not keep the others from being cleared.
        }
    }
}

forecourt::pacing::Task<std::string> AgwSpdLoop::ReadTag(int pump)
{
    if (!line_.isOpen())
        co_return std::string();
    try {
        line_.drain();
        line_.send(plainRequest(pump, FirstHose, Command::TagRequest));
        co_await line_.pause(wait::AfterTagRequest);
        const auto tag = decodeTagReply(line_.readWaiting(), pump);
        line_.drain();
        if (!tag) {
            // NoTag is the ordinary answer when nobody holds a tag to the reader, so it gives an
            // empty string without a message. Other reasons are reported, and the caller gets the
            // same empty string.
            if (tag.reason() != Reject::NoTag)
                refuse(pump, "tag not read", tag.reason());
            co_return std::string();
        }
        co_return *tag;
    } catch (const std::exception&) {
        voice_.errorLog(" Code(500) - Unable to Complete AGWSPD tag request");
        co_return std::string();
    }
}

// Asks one hose for its sale and returns it scaled, or nothing when the port is closed, the reply
// cannot be decoded or an enabled checksum comparison fails. It catches no exceptions and does not
// clear the hose, so both are left to the caller.
forecourt::pacing::Task<std::optional<Sale>> AgwSpdLoop::readSaleReply(int pump, int hose)
{
    if (!line_.isOpen())
        co_return std::nullopt;
    line_.drain();
    co_await line_.pause(wait::BeforeSaleRequest);
    line_.send(plainRequest(pump, hose, Command::SaleData));
    co_await line_.pause(afterSaleRequest(dispenserOf(context_.pumps[pump].PumpHoseCount)));
    const auto reply = decodeSaleReply(line_.readWaiting());
    if (!reply) {
        refuse(pump, "hose " + std::to_string(hose) + " sale not read", reply.reason());
        co_return std::nullopt;
    }
    // Traced before the comparison, so both checksum digits can be seen even when the sale is then
    // refused or the comparison is switched off.
    saleTrace(pump, "1 - " + hexDigit(reply->checksum) + "  2 - " + hexDigit(reply->receivedChecksum));
    if (shared_.settings.AgwSaleCrcEnabled) {
        if (!reply->checksumMatches()) {
            // No reply: the sale is read again at the next poll.
            showErrorCode(pump, 99);
            refuse(pump, "hose " + std::to_string(hose) + " sale not read", Reject::BadChecksum);
            co_return std::nullopt;
        }
        // A matching checksum takes back the 99 an earlier bad reply may have left on the tile.
        // With the comparison off, neither code is shown.
        showErrorCode(pump, 0);
    }
    co_return scaleSale(reply->digits);
}

}  // namespace qem::till::drivers::agw
