// Data blocks: the unit price download and the money preset.

#include "till/drivers/gilbarco/driver/gilprot.h"

#include "till/drivers/gilbarco/address.h"
#include "till/drivers/gilbarco/blocks.h"
#include "till/drivers/gilbarco/looptiming.h"
#include "till/forecourt/pumpvalues.h"

#include <cmath>
#include <exception>
#include <optional>

namespace qem::gilbarco {

namespace {

constexpr int gilPriceLevel = 1;
constexpr int gilPriceHose = 1;
constexpr int gilMoneyPreset = 4;
// Far beyond any preset, well inside what money can hold.
constexpr double gilLargestMoney = 1e12;

}  // namespace

bool GilProtLoop::downloadBlock(int pump, const Bytes& block)
{
    line_.send(commandByte(Command::DataRequest, pump));
    line_.pause(wait::AfterDataRequest);
    Bytes received = line_.readWaiting();
    if (received.size() > 2)
        received.resize(2);
    line_.pause(wait::AfterDataRequestAnswer);
    const auto ready = decodeDataRequestAnswer(received, pump);
    if (!ready)
        return false;
    for (std::size_t index = 0; index < block.size(); ++index) {
        line_.send(block[index]);
        line_.pause(index + 1 < block.size() ? wait::AfterBlockByte : wait::AfterLastBlockByte);
    }
    line_.FlushInput();
    return true;
}

void GilProtLoop::SendPrice(int pump)
{
    const auto price = GetPrice(gilPriceLevel, pump, gilPriceHose);
    if (!price) {
        writeErrorLog("One of the fuel prices is not set up!");
        writeErrorLog("Please Run QemConfig and set up these prices");
        context_.screen.LogPumpMessage(pump, "One of the fuel prices is not set up!");
        return;
    }
    const bool format = newFormat(pump);
    const auto block = encodePriceBlock(*price, format);
    if (!block) {
        // Never cut to fit: the pump would sell at another price than the till's.
        writeErrorLog("Code - 214 - Price Problem");
        refuse(pump, "price " + formatPumpValue(*price) + " not sent", block.reason());
        return;
    }
    if (!line_.isOpen())
        return;
    try {
        if (downloadBlock(pump, *block))
            context_.pumps[pump].PumpPriceChange = false;
    } catch (const std::exception&) {
        writeErrorLog("Code - 214 - Price Problem");
    }
    if (context_.settings.DebugGilTok)
        context_.screen.LogPumpMessage(pump, " : " + priceDigitText(*price, format).value());
}

void GilProtLoop::SendPreset(int pump)
{
    auto& state = context_.pumps[pump];
    const double preset = state.PumpPreset[gilMoneyPreset];
    const auto block = std::isfinite(preset) && std::abs(preset) < gilLargestMoney
                           ? encodePresetBlock(Currency::fromDouble(preset))
                           : Result<Bytes>(Reject::PresetOutOfRange);
    if (!block) {
        // Dropped rather than cut or kept: the cashier sets a preset that fits.
        state.PumpPresetPending = false;
        writeErrorLog("Bad Amount!");
        refuse(pump, "preset " + formatPumpValue(preset) + " not sent", block.reason());
        return;
    }
    if (!line_.isOpen())
        return;
    // The preset authorises the pump by itself, so its totaliser is taken here as at a call: the
    // end of the delivery compares with it, and a pump that gave nothing is reset rather than
    // posting its previous sale again or waiting for ever on an empty one.
    if (!state.PumpTotesPending && !ReadRunningTotals(pump, TotalsMode::Call))
        return;
    // A pump that did not take the block is not authorised without its limit; the preset stays
    // pending for the next poll. A pending price download stays pending too.
    if (!downloadBlock(pump, *block))
        return;
    line_.pause(wait::PresetToAuthorise);
    state.PumpPresetPending = false;
    Authorise(pump);
}

}  // namespace qem::gilbarco
