/*
 * Runs the polls of one port's pumps and turns the prices, sale prices and pre-pays in the driver
 * context into what the line can carry. Poll refuses a pump without an address, waits for the
 * line's turn and hands over to the derived driver's pollStep, which can use the price, sale and
 * preset helpers. priceRequestFor and sendPreset dereference LinePump::of unchecked, so their
 * caller must have an addressable pump. A value that cannot be sent is told through voice_ and
 * answered with nothing or false.
 */
#include "till/drivers/wayne/driver/waynedriver.h"

#include "domain/pumpfile/pumpvalues.h"
#include "till/drivers/wayne/requests.h"
#include "till/forecourt/driverkit/forecourtconfig.h"
#include "till/forecourt/driverkit/presets.h"

#include <exception>

namespace qem::till::drivers::wayne {
namespace {

constexpr int PresetLitres = 3;  // of the pump's PumpPreset values

}  // namespace

WaynePumpDriver::WaynePumpDriver(forecourt::driverkit::DriverContext& context, std::string portName)
    : context_(context),
      portName_(std::move(portName)),
      voice_(context),
      callRules_(context, voice_),
      line_(context, voice_, portName_)
{
}

forecourt::pacing::Task<> WaynePumpDriver::Poll(int pump)
{
    if (context_.polling.StopPolling() || !addressable(pump))
        co_return;
    // Held until the coroutine ends, so that no other holder of the turn puts a request between
    // this pump's request and its reply.
    const auto turn = co_await line_.turn();
    try {
        co_await pollStep(pump);
    } catch (const std::exception& error) {
        voice_.errorLogOnce(portName_ + " poll " + std::to_string(pump),
                            portName_ + " poll of pump " + std::to_string(pump) + " failed: " + error.what());
    }
}

bool WaynePumpDriver::addressable(int pump)
{
    if (LinePump::of(pump))
        return true;
    const std::string number = std::to_string(pump);
    voice_.errorLogOnce("wayne pump " + number,
                        "Pump " + number + " has no address on the Wayne line (pumps 1 to 31) - it is not polled");
    return false;
}

std::optional<Bytes> WaynePumpDriver::priceRequestFor(int pump, int hose, Family family)
{
    const auto price = hosePrice(context_.config, 1, pump, hose);
    // Without a price neither address is dereferenced; PriceOutOfRange then only fills the result,
    // and the message below gives "no price set up" in its place.
    const auto request = price ? priceRequest(*LinePump::of(pump), *LineHose::of(hose), *price, family)
                               : Result<Bytes>(Reject::PriceOutOfRange);
    if (request)
        return *request;
    const std::string why = price ? std::string(describe(request.reason())) : "no price set up";
    const std::string line = "Pump " + std::to_string(pump) + " hose " + std::to_string(hose) + " price " +
                             (price ? domain::pumpfile::formatPumpValue(*price) : std::string()) + " not sent: " + why;
    voice_.errorLogOnce(line, line);
    voice_.pumpMessage(pump, line);
    return std::nullopt;
}

void WaynePumpDriver::cannotCapture(int pump, const std::string& why)
{
    const std::string line = "Pump " + std::to_string(pump) + " sale not captured: " + why;
    voice_.errorLogOnce(line, line);
    voice_.notice(pump, "Sale Not Read");
}

std::optional<text::Currency> WaynePumpDriver::salePrice(int pump, int hose)
{
    const auto price = hosePrice(context_.config, 1, pump, hose);
    // A price of zero or less counts as none, so a sale is not valued at nothing. A price of
    // 1.2344 comes back as 1.234.
    if (!price || *price <= text::Currency()) {
        cannotCapture(pump, "no price for hose " + std::to_string(hose));
        return std::nullopt;
    }
    return price->roundedTo(3);
}

forecourt::pacing::Task<bool> WaynePumpDriver::sendPreset(int pump, Family family)
{
    const double litres = context_.pumps[pump].PumpPreset[PresetLitres];
    const Result<std::uint16_t> quantity = presetQuantity(litres, family);
    if (!quantity) {
        voice_.errorLog("Pump " + std::to_string(pump) + " preset of " + domain::pumpfile::formatPumpValue(litres) +
                        " litres not sent: " + std::string(describe(quantity.reason())));
        // Dropped and not left pending, since the same litres would be refused again at the next
        // poll.
        forecourt::driverkit::dropPreset(context_, voice_, pump);
        co_return false;
    }
    const LinePump onLine = *LinePump::of(pump);
    // Only the first of the two frames carries the quantity. Each call waits for its own echo, so
    // the second frame does not run into the first. True means that the frames were handed to the
    // line, not that the pump took them, as neither is answered.
    co_await line_.sendUnanswered(presetFrame2Request(onLine, *quantity));
    co_await line_.sendUnanswered(presetFrame3Request(onLine));
    co_return true;
}

}  // namespace qem::till::drivers::wayne
