/*
 * Carries the exchanges with Tokheim dispensers for one loop, from building a request to turning
 * the reply into a value. A typical exchange purges old bytes, sends, pauses, and reads whatever
 * has arrived; some methods do all of it, while others only send or only read and leave the pause
 * to the driver. Apart from pollOnTurn, the methods here do not take the line's turn, so their
 * callers must hold it. Prices and limits come from the station's configuration and are scaled to
 * the pump's digits before sending. Replies or values that cannot be used mostly end in refused,
 * which decides how loudly to report them.
 */
#include "till/drivers/tokheim/driver/tokline.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/drivers/tokheim/authorise.h"
#include "till/drivers/tokheim/looptiming.h"
#include "till/drivers/tokheim/pricedownload.h"
#include "till/drivers/tokheim/shortreplies.h"

#include <algorithm>
#include <array>
#include <exception>
#include <stdexcept>

namespace qem::till::drivers::tokheim {

namespace {

constexpr forecourt::driverkit::LineShape tokLineShape{.baud = LoopBaud, .parity = LoopParity, .dataBits = LoopDataBits,
                                 .stopBits = LoopStopBits};
constexpr std::size_t tagDigitsShown = 4;


// This default must be a text that slowDownCode accepts, because sendAuthorise uses its code
// without a check.
std::string slowDownText(Loop loop) { return std::string(loop == Loop::A ? DefaultTokSlowLoopA : DefaultTokSlowLoopB); }

}  // namespace

// A number of four characters or fewer is returned whole: "123456" gives "3456" and "123" stays
// "123".
std::string lastFourDigits(const std::string& number)
{
    return number.size() <= tagDigitsShown ? number : number.substr(number.size() - tagDigitsShown);
}

TokheimLine::TokheimLine(forecourt::driverkit::DriverContext& context, forecourt::driverkit::DriverVoice& voice,
                         Loop loop)
    : context_(context), voice_(voice), loop_(loop), line_(context.pacer, context.serialLines, tokLineShape)
{
}

// Port numbers count from zero, so port 2 is reported as COM3. Once a port is open, later calls do
// nothing, even with another number.
void TokheimLine::connect(int port)
{
    if (line_.isOpen())
        return;
    if (!line_.open(port))
        throw std::runtime_error("the Tokheim loop's port COM" + std::to_string(port + 1) + " does not open");
}

// Returns nothing when this loop does not drive the pump's type. Callers take that as a pump that
// cannot be priced, authorised or read.
std::optional<DispenserLayout> TokheimLine::layout(int pump) const
{
    const int type = context_.pumps[pump].PumpDispenserType;
    if (!loopDrives(loop_, type))
        return std::nullopt;
    return dispenserLayout(type);
}

// Built afresh from the pump's present settings at each use, so a changed region or decimal
// setting takes effect at the next message.
PumpScaling TokheimLine::scaling(int pump, const DispenserLayout& layout) const
{
    const auto& state = context_.pumps[pump];
    return PumpScaling(loop_, state.PumpRegion, state.PumpCommaLit, layout);
}

// On a closed port nothing is sent, and the caller finds out only by the missing answer.
void TokheimLine::sendStatusRequest(std::uint8_t address)
{
    if (!line_.isOpen())
        return;
    purge();
    line_.send(request(address, Command::Status));
}

std::optional<std::uint8_t> TokheimLine::statusByte()
{
    // A reply that is still too short is left in the buffer, not consumed.
    if (line_.waiting() < static_cast<int>(ByteReplyBytes))
        return std::nullopt;
    const Result<std::uint8_t> status = readStatusReply(line_.readWaiting());
    if (!status)
        return std::nullopt;
    return *status;
}

// An empty retry means one request only, as loop B asks for. With a retry time, the second request
// goes out only if not a single byte came back.
forecourt::pacing::Task<int> TokheimLine::askDispenserType(int pump, milliseconds wait,
                                                           std::optional<milliseconds> retry)
{
    if (!line_.isOpen())
        co_return NoTypeAnswer;
    purge();
    line_.send(request(address(pump), Command::DispenserType));
    co_await line_.pause(wait);
    if (retry && line_.waiting() == 0) {
        purge();
        line_.send(request(address(pump), Command::DispenserType));
        co_await line_.pause(*retry);
    }
    const Result<int> type = readDispenserType(line_.readWaiting());
    if (!type) {
        refused(pump, "type not read", type.reason());
        // A closed port and an unreadable answer give the same value, which the poll takes as a
        // pump of unknown type.
        co_return NoTypeAnswer;
    }
    co_return *type;
}

// The lifted hose is learnt by sending the display request to the pump's second address. Zero
// means no usable answer, so callers must check the range before using it as a hose number.
forecourt::pacing::Task<int> TokheimLine::askHose(std::uint8_t secondAddress, milliseconds wait)
{
    if (!line_.isOpen())
        co_return 0;
    purge();
    line_.send(request(secondAddress, Command::DisplayData));
    co_await line_.pause(wait);
    const Result<int> hose = readHoseNumber(line_.readWaiting());
    purge();
    co_return hose ? *hose : 0;
}

forecourt::pacing::Task<std::string> TokheimLine::askTag(int pump, milliseconds before, milliseconds wait)
{
    if (!line_.isOpen())
        co_return std::string();
    purge();
    // This pause comes after the purge and before the request, to leave the line quiet when the
    // caller needs it; loop B passes zero.
    co_await line_.pause(before);
    line_.send(request(address(pump), Command::Tag));
    co_await line_.pause(wait);
    const Result<std::string> tag = readTagNumber(line_.readWaiting());
    purge();
    // A failed read looks the same to the caller as no tag, and is not reported.
    co_return tag ? *tag : std::string();
}

// Does not purge, so the caller must do it first or old bytes would be read as part of the totals.
void TokheimLine::sendTotalsRequest(int pump)
{
    if (!line_.isOpen())
        return;
    line_.send(totalsRequest(loop_, address(pump)));
    if (context_.settings.ProtocolCommsError)
        voice_.saleLogText(std::to_string(pump) + "  Tote Requist Send  TX -> ");
}

Result<Totals> TokheimLine::readTotals(const DispenserLayout& layout)
{
    return tokheim::readTotals(line_.readWaiting(), layout);
}

// Like the totals request, this leaves the purge and the pause to the caller.
void TokheimLine::sendDisplayDataRequest(int pump)
{
    if (!line_.isOpen())
        return;
    line_.send(request(address(pump), Command::DisplayData));
    if (context_.settings.ProtocolCommsError)
        voice_.saleLogText(std::to_string(pump) + "  Display Data Request  TX ->");
}

Result<DisplayDigits> TokheimLine::readDisplayData(const DispenserLayout& layout)
{
    return tokheim::readDisplayData(line_.readWaiting(), layout);
}

// Follows the hose to its tank, the tank to its grade and the grade to its price at the given
// level. If pump 17's hose 1 draws from tank 4 and that holds grade 2, level 1 gives
// GradePrice[1][2]. A missing link raises out_of_range and becomes an empty result, which is not
// the same as a price of zero.
std::optional<text::Currency> TokheimLine::hosePrice(int level, int pump, int hose) const
{
    try {
        const auto& config = context_.config;
        return config.GradePrice[level][config.TankGrade[config.HoseTank[pump][hose]]];
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

// For single-hose pumps: it prices hose 1 only. Both a missing price and one that does not fit the
// pump's digits are reported before the empty result is returned.
std::optional<std::uint64_t> TokheimLine::unitPriceDigits(int pump, const DispenserLayout& layout, int level)
{
    const std::optional<text::Currency> price = hosePrice(level, pump, 1);
    if (!price) {
        refused(pump, "price not sent", Reject::NoPrice);
        return std::nullopt;
    }
    const Result<std::uint64_t> digits = scaling(pump, layout).formatPrice(*price);
    if (!digits) {
        refused(pump, "price not sent", digits.reason());
        return std::nullopt;
    }
    return *digits;
}

// The digits must already be scaled for the same layout, as unitPriceDigits does.
void TokheimLine::sendUnitPrice(int pump, const DispenserLayout& layout, std::uint64_t digits)
{
    if (!line_.isOpen())
        return;
    purge();
    line_.send(unitPriceRequest(address(pump), layout, digits));
}

// All or nothing: one hose without a price stops the whole table, so a pump is not sent a partly
// filled one.
std::optional<HosePrices> TokheimLine::priceTable(int pump, const DispenserLayout& layout)
{
    std::array<text::Currency, MaxHoses> prices{};
    // A hose count of 0 is treated as 1, and a count above MaxHoses is cut to the size of the
    // array.
    const int hoses = std::clamp(context_.pumps[pump].PumpHoseCount, 1, MaxHoses);
    for (int hose = 1; hose <= hoses; ++hose) {
        const std::optional<text::Currency> price = hosePrice(1, pump, hose);
        if (!price) {
            refused(pump, "prices not sent", Reject::NoPrice);
            return std::nullopt;
        }
        // Hoses count from 1 and the array from 0, so hose 1 goes to place 0.
        prices[static_cast<std::size_t>(hose - 1)] = *price;
    }
    const Result<HosePrices> digits = priceTableDigits(
        scaling(pump, layout), std::span<const text::Currency>(prices.data(), static_cast<std::size_t>(hoses)));
    if (!digits) {
        refused(pump, "prices not sent", digits.reason());
        return std::nullopt;
    }
    return *digits;
}

// Price tables go to the pump's second address; without one nothing is sent. There is no purge
// here.
void TokheimLine::sendPriceTable(int pump, const DispenserLayout& layout, const HosePrices& prices)
{
    const std::optional<std::uint8_t> to = second(pump);
    if (!line_.isOpen() || !to)
        return;
    line_.send(priceTableRequest(*to, layout, prices));
}

// False means a value could not be put into the pump's digits, and nothing was sent. True says
// nothing of the pump's answer, as none is read here.
bool TokheimLine::sendAuthorise(int pump, const DispenserLayout& layout, text::Currency price,
                                text::Currency moneyLimit, double volumeLimit)
{
    // The slow-down text falls back twice: to the loop's default when the file has none, and to
    // that default's code when the stored text is not a valid one.
    const std::string slowText =
        domain::pumpfile::PumpFile(pump).read(domain::pumpfile::pumpkeys::TokSlow, slowDownText(loop_));
    const std::uint8_t slowDown =
        slowDownCode(slowText).value_or(*slowDownCode(slowDownText(loop_)));
    const Result<AuthoriseDigits> digits =
        authoriseDigits(scaling(pump, layout), slowDown, price, moneyLimit, volumeLimit);
    if (!digits) {
        refused(pump, "not authorised", digits.reason());
        return false;
    }
    if (line_.isOpen())
        line_.send(authoriseRequest(address(pump), layout, *digits));
    return true;
}

// Same path from hose to grade as hosePrice, but a missing link gives a limit of 0.
double TokheimLine::hoseMaxDel(int pump, int hose) const
{
    try {
        const auto& config = context_.config;
        return config.GradeMaxDel[config.TankGrade[config.HoseTank[pump][hose]]];
    } catch (const std::out_of_range&) {
        return 0;
    }
}

// Reads the database at each call, so an edited limit applies from the next call of the pump. A
// pump without a record gets 0; a failing table also gives 0 and is logged once, since a lifted
// nozzle would otherwise repeat the message at each poll.
double TokheimLine::pumpMaxDel(int pump)
{
    try {
        db::Table pumpConf("ConfigData", "PumpConf");
        pumpConf.open();
        const bool found = pumpConf.findKey({pump});
        const double limit = found ? static_cast<double>(pumpConf.fieldByName(field::PumpConf::MaxDel).asInteger()) : 0;
        pumpConf.close();
        return limit;
    } catch (const std::exception&) {
        voice_.errorLogOnce("PumpConf MaxDel", " Code (9) - GetPumpMaxDel - PumpConfig not set up");
        return 0;
    }
}

// Both the turn and the step are kept in this coroutine's frame, so the line stays reserved and
// the callback stays alive through every pause inside the step. An exception ends this pump's poll
// only; the caller can go on to the next pump.
forecourt::pacing::Task<> TokheimLine::pollOnTurn(int pump, std::function<forecourt::pacing::Task<>(int)> step)
{
    if (context_.polling.StopPolling())
        co_return;
    const auto turn = co_await line_.turn();
    try {
        co_await step(pump);
    } catch (const std::exception&) {
        // The pump polled, not whichever pump's sale was loaded last.
        voice_.errorLog("Unable to do Excecute command  Pump : " + std::to_string(pump));
    }
}

// Expects the totals request sent and its pause over. When the reply is refused or storing throws,
// PumpTotesRead keeps its earlier value, so the returned false is what tells of the failure.
bool TokheimLine::fileShiftTotals(int pump, const DispenserLayout& layout, bool onlyReadHoses)
{
    const Result<Totals> totals = readTotals(layout);
    purge();
    if (!totals) {
        refused(pump, "shift totals not read", totals.reason());
        return false;
    }
    try {
        context_.pumps[pump].PumpTotesRead = storeShiftTotals(pump, layout, *totals, onlyReadHoses);
    } catch (const std::exception&) {
        voice_.errorLog(layout.mpd ? "GetShiftTotalisersMMD" : "GetShiftTotalisers");
        return false;
    }
    return context_.pumps[pump].PumpTotesRead;
}

// Writes into the pump's existing Totalise row and adds none: without a row it returns false.
// There are four litre and four money fields, so layout.hoses() must not be more than 4.
bool TokheimLine::storeShiftTotals(int pump, const DispenserLayout& layout, const Totals& totals, bool onlyReadHoses)
{
    namespace f = field::Totalise;
    static constexpr std::array litreFields{f::CloseEToteL1, f::CloseEToteL2, f::CloseEToteL3, f::CloseEToteL4};
    static constexpr std::array moneyFields{f::CloseEToteC1, f::CloseEToteC2, f::CloseEToteC3, f::CloseEToteC4};
    const PumpScaling scale = scaling(pump, layout);
    db::Table totalise("ConfigData", "Totalise");
    totalise.open();
    if (!totalise.findKey({pump})) {
        totalise.close();
        return false;
    }
    totalise.edit();
    for (std::size_t hose = 0; hose < static_cast<std::size_t>(layout.hoses()); ++hose) {
        const double litres = scale.parseTotalVolume(totals[hose].volume);
        // A skipped hose keeps both its earlier litres and its earlier money in the row.
        if (onlyReadHoses && litres == 0)
            continue;
        totalise.fieldByName(litreFields[hose]).setAsFloat(litres);
        // Money is passed on in its raw units, without going through a floating-point number as
        // the litres do.
        totalise.fieldByName(moneyFields[hose]).setAsMoney(db::MoneyUnits{scale.parseMoney(totals[hose].money).raw()});
    }
    totalise.post();
    totalise.close();
    return true;
}

// The pump message is given for every reason. NoAnswer stops there, as a later exchange may
// succeed, while NoPrice is also logged once and raises a notice at the pump.
void TokheimLine::refused(int pump, const std::string& what, Reject reason)
{
    const std::string line = "Pump " + std::to_string(pump) + " " + what + ": " + std::string(describe(reason));
    voice_.pumpMessage(pump, line);
    if (reason == Reject::NoAnswer || reason == Reject::ShortAnswer || reason == Reject::BadComplement ||
        reason == Reject::NotDigits)
        return;
    // A value the till cannot send waits until the station's set-up is mended: told once.
    voice_.errorLogOnce(line, line);
    voice_.notice(pump, PriceNotSetNotice);
}

}  // namespace qem::till::drivers::tokheim
