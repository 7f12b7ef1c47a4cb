// Data blocks: the unit price download and the money preset.

#include "till/drivers/gilbarco/driver/gilprot.h"

#include "domain/pumpfile/pumpvalues.h"
#include "till/drivers/gilbarco/address.h"
#include "till/drivers/gilbarco/blocks.h"
#include "till/drivers/gilbarco/looptiming.h"
#include "till/forecourt/driverkit/presets.h"

#include <cmath>
#include <exception>
#include <optional>

namespace qem::till::drivers::gilbarco {

namespace {

constexpr int gilPriceLevel = 1;
constexpr int gilPriceHose = 1;
constexpr int gilMoneyPreset = 4;
// Far beyond any preset, well inside what money can hold.
constexpr double gilLargestMoney = 1e12;

}  // namespace

forecourt::pacing::Task<bool> GilProtLoop::downloadBlock(int pump, Bytes block)
{
    line_.send(commandByte(Command::DataRequest, pump));
    co_await line_.pause(wait::AfterDataRequest);
    Bytes received = line_.readWaiting();
    if (received.size() > 2)
        received.resize(2);
    co_await line_.pause(wait::AfterDataRequestAnswer);
    const auto ready = decodeDataRequestAnswer(received, pump);
    if (!ready)
        co_return false;
    for (std::size_t index = 0; index < block.size(); ++index) {
        line_.send(block[index]);
        co_await line_.pause(index + 1 < block.size() ? wait::AfterBlockByte : wait::AfterLastBlockByte);
    }
    line_.drain();
    co_return true;
}

forecourt::pacing::Task<> GilProtLoop::SendPrice(int pump)
{
    const auto price = GetPrice(gilPriceLevel, pump, gilPriceHose);
    if (!price) {
        voice_.errorLog("One of the fuel prices is not set up!");
        voice_.errorLog("Please Run QemConfig and set up these prices");
        voice_.pumpMessage(pump, "One of the fuel prices is not set up!");
        co_return;
    }
    const bool format = newFormat(pump);
    const auto block = encodePriceBlock(*price, format);
    if (!block) {
        // Never cut to fit: the pump would sell at another price than the till's.
        voice_.errorLog("Code - 214 - Price Problem");
        voice_.notice(pump, PriceProblemNotice);
        refuse(pump, "price " + domain::pumpfile::formatPumpValue(*price) + " not sent", block.reason());
        co_return;
    }
    if (!line_.isOpen())
        co_return;
    bool sent = false;
    try {
        sent = co_await downloadBlock(pump, *block);
    } catch (const std::exception&) {
        voice_.errorLog("Code - 214 - Price Problem");
    }
    if (sent)
        context_.pumps[pump].PumpPriceChange = false;
    if (shared_.settings.DebugGilTok)
        voice_.pumpMessage(pump, " : " + priceDigitText(*price, format).value());
}

forecourt::pacing::Task<> GilProtLoop::SendPreset(int pump)
{
    auto& state = context_.pumps[pump];
    const double preset = state.PumpPreset[gilMoneyPreset];
    const auto block = std::isfinite(preset) && std::abs(preset) < gilLargestMoney
                           ? encodePresetBlock(text::Currency::fromDouble(preset))
                           : Result<Bytes>(Reject::PresetOutOfRange);
    if (!block) {
        voice_.errorLog(forecourt::driverkit::BadAmountNotice);
        forecourt::driverkit::dropPreset(context_, voice_, pump);
        refuse(pump, "preset " + domain::pumpfile::formatPumpValue(preset) + " not sent", block.reason());
        co_return;
    }
    if (!line_.isOpen())
        co_return;
    // The preset authorises the pump by itself, so its totaliser is taken here as at a call: the
    // end of the delivery compares with it, and a pump that gave nothing is reset rather than
    // posting its previous sale again or waiting for ever on an empty one.
    if (!state.PumpTotesPending && !co_await ReadRunningTotals(pump, TotalsMode::Call))
        co_return;
    // A pump that did not take the block is not authorised without its limit; the preset stays
    // pending for the next poll. A pending price download stays pending too.
    if (!co_await downloadBlock(pump, *block))
        co_return;
    co_await line_.pause(wait::PresetToAuthorise);
    state.PumpPresetPending = false;
    co_await Authorise(pump);
}

}  // namespace qem::till::drivers::gilbarco
