// The poll of a Wayne Dir or iGem pump: the status exchange and what follows from the status,
// the call handling and the price download.

#include "till/drivers/wayne/driver/waynedirect.h"

#include "domain/pumpfile/pumpfile.h"
#include "till/devices/soundeventcodes.h"
#include "till/drivers/wayne/requests.h"
#include "till/forecourt/driverkit/presets.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <algorithm>
#include <functional>

namespace qem::till::drivers::wayne {

namespace {

namespace k = domain::pumpfile::pumpkeys;
using S = forecourt::DispenserState;
using namespace std::chrono_literals;

// The line protocol can address hoses 1 to 3 only, as LineHose has it.
constexpr int directHoses = 3;

std::string pumpText(int pump)
{
    return std::to_string(pump);
}

}  // namespace

// The base class is initialised before port_, so port.name is read while port is still whole,
// ahead of the move.
WayneDirectDriver::WayneDirectDriver(forecourt::driverkit::DriverContext& context, DirectPort port)
    : WaynePumpDriver(context, port.name), port_(std::move(port))
{
}

// The two port classes share all their behaviour; they differ in the protocol codes, the pause
// between iGem sale reads and the texts.
TfrmWayneDirect::TfrmWayneDirect(forecourt::driverkit::DriverContext& context)
    : WayneDirectDriver(context, DirectPort{"Wayne Direct", DirCode, IGemCode, wait::BetweenIGemSaleReadsFirstPort,
                                            "Unable to  colect totalisers from pumps"})
{
}

TfrmWayneDirectB::TfrmWayneDirectB(forecourt::driverkit::DriverContext& context)
    : WayneDirectDriver(context, DirectPort{"Wayne Direct B", DirBCode, IGemBCode,
                                            wait::BetweenIGemSaleReadsSecondPort,
                                            "Unable to  colect totolisers from pumps"})
{
}

// Any protocol code other than this port's iGem code is treated as Direct.
Family WayneDirectDriver::familyOf(int pump) const
{
    return context_.pumps[pump].PumpProtocol == port_.igemCode ? Family::IGem : Family::Direct;
}

// Gives nothing both when the pump stays silent and when its status cannot be read, so callers
// handle the two alike. The pump number must be 1 to 31 to have a line address.
forecourt::pacing::Task<std::optional<WayneDirectDriver::StatusReply>> WayneDirectDriver::askStatus(int pump,
                                                                                std::chrono::milliseconds wait)
{
    const auto reply = co_await line_.exchange(statusRequest(*LinePump::of(pump)), wait);
    if (!reply)
        co_return std::nullopt;
    const auto status = readDirectStatus(reply->d4);
    if (!status)
        co_return std::nullopt;
    // State and litres come from the same reply, so actOn never pairs a state with the volume of
    // another moment.
    co_return StatusReply{*status, volumeLitres(volumeCount(*reply), familyOf(pump))};
}

// One poll: load the pump file into the state, ask the pump, let actOn turn the reply into a till
// status, then show and store it. Only after that comes the slower work the status calls for, the
// capture of a sale or a price download.
forecourt::pacing::Task<> WayneDirectDriver::pollStep(int pump)
{
    auto& state = context_.pumps[pump];
    // Cleared at each poll, so ReadDirectSale can only compare against a volume that onMoney
    // stored during this same poll.
    WayneSaleVolume[pump] = 0;
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    // The pump file is the authority for this flag: a delivery marked by an earlier poll is picked
    // up again here, even when the state in memory was lost.
    state.PumpIdleToDisp = stored.read(k::IdleToDisp);
    for (int step = 1; step <= static_cast<int>(domain::pumpfile::SaleSteps); ++step)
        state.SaleStepDone[step] = stored.read(k::Step(step));
    const std::string attendant = stored.read(k::Attendant);
    state.PumpTileText = attendant.empty() ? "Pump " + pumpText(pump) : attendant;
    // A disabled pump is sent nothing, and its error count stays as it is.
    if (stored.read(k::Disabled)) {
        co_await forecourt::driverkit::keepInPumpFile(context_.pacer, pump, stored, k::Status,
                                                      std::string(stateWord(S::Disabled)));
        co_return;
    }
    if (!line_.isOpen())
        co_return;

    const auto reply = co_await askStatus(pump, wait::AfterStatusRequest);
    // A missing reply and a status that does not fit the till's state both end as Error and count
    // as a failed poll.
    const forecourt::DispenserState status = reply ? co_await actOn(pump, *reply, stored) : S::Error;
    if (status == S::Error) {
        co_await onFailedPoll(pump);
        co_return;
    }
    state.PumpStatus = status;
    voice_.show(pump, status, state.PumpTileText);
    co_await forecourt::driverkit::keepInPumpFile(context_.pacer, pump, stored, k::Status,
                                                  std::string(stateWord(status)));
    countAnswer(state.PumpErrorCount, DirectErrorLimits);

    // Uses the litres of the status reply just read, so the capture starts without another
    // exchange.
    if (status == S::Money)
        co_await onMoney(pump, reply->litres);
    // Prices go out only to a pump at rest with no delivery waiting to be captured.
    if (status == S::Idle && state.PumpPriceChange && !state.PumpIdleToDisp)
        co_await downloadPrices(pump);
}

// Maps the pump's own state to the till's, with the delivery mark PumpIdleToDisp deciding the
// unclear cases. It also does what the state demands at once: it answers a call, or marks the
// start of a delivery in both the pump file and the state.
forecourt::pacing::Task<forecourt::DispenserState> WayneDirectDriver::actOn(
    int pump, const StatusReply& reply, const domain::pumpfile::PumpFileContents& stored)
{
    auto& state = context_.pumps[pump];
    const int hose = reply.status.hose;
    // Hose 1 passes whatever the configured count; hose 3 on a two-hose pump does not, and its
    // call is shown but not answered.
    const bool hosePresent = hose == 1 || hose <= state.PumpHoseCount;
    switch (reply.status.state) {
    case DirectState::Call:
        // Not before the last sale is on the stack, and not while the stack is full.
        if (state.SaleStepDone[1] || state.SaleStepDone[2] || state.PumpIdleToDisp || !hosePresent ||
            !callRules_.stackHasRoom(pump))
            co_return S::Call;
        // The hose is stored before HandleCall runs, as the sale capture later looks up the price
        // by the hose in the pump file.
        co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                     domain::pumpfile::PumpFileChanges().set(k::Hose, hose));
        state.PumpHose = hose;
        co_await HandleCall(pump, hose);
        co_return S::Call;
    // A pump at rest that was marked as delivering has finished: Money sends pollStep on to the
    // capture. Without the mark it is simply idle.
    case DirectState::Rest: co_return state.PumpIdleToDisp ? S::Money : S::Idle;
    case DirectState::Authorised:
        // Only a pump this till authorised is taken to deliver for it.
        if (!state.PumpAuthorised || reply.litres <= 0)
            co_return S::Auth;
        if (hosePresent) {
            // Written only when the mark or the hose differs from what is stored, so a long
            // delivery does not rewrite the pump file at every poll.
            if (!stored.read(k::IdleToDisp) || stored.read(k::Hose) != hose)
                co_await forecourt::driverkit::writePumpFile(
                    context_.pacer, pump,
                    domain::pumpfile::PumpFileChanges().set(k::IdleToDisp, true).set(k::Hose, hose));
            state.PumpHose = hose;
            state.PumpIdleToDisp = true;
        }
        co_return S::Disp;
    // A sale state while a delivery is marked does not fit, and is counted as a failed poll.
    case DirectState::Sale: co_return state.PumpIdleToDisp ? S::Error : S::Sale;
    }
    co_return S::Error;
}

forecourt::pacing::Task<> WayneDirectDriver::onFailedPoll(int pump)
{
    auto& state = context_.pumps[pump];
    // Until the count reaches the limit, the shown status and the pump file keep their last good
    // values, so a single lost reply does not disturb the display.
    if (countFailedPoll(state.PumpErrorCount, DirectErrorLimits) != forecourt::driverkit::ErrorStep::GaveUp)
        co_return;
    co_await forecourt::driverkit::writePumpFile(
        context_.pacer, pump, domain::pumpfile::PumpFileChanges().set(k::Status, std::string(stateWord(S::Error))));
    voice_.errorLog("Error Count Full Pump Num : " + pumpText(pump));
    voice_.show(pump, S::Error);
    // The pump may have lost its prices while it was away; not while a delivery waits.
    if (!domain::pumpfile::PumpFile(pump).read(k::IdleToDisp))
        state.PumpPriceChange = true;
}

// Settles the hose first, then hands the finished delivery to the capture that suits the pump's
// family.
forecourt::pacing::Task<> WayneDirectDriver::onMoney(int pump, double litres)
{
    auto& state = context_.pumps[pump];
    const int hose = domain::pumpfile::PumpFile(pump).read(k::Hose, 1);
    // A stored hose 0 is corrected in the file as well as in the state, because the capture reads
    // the hose from the file again to find the price.
    if (hose == 0)
        co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                     domain::pumpfile::PumpFileChanges().set(k::Hose, 1));
    state.PumpHose = hose == 0 ? 1 : hose;
    // This is the first of the two volumes that ReadDirectSale compares. With no litres the
    // capture is skipped and the delivery mark is left alone, so a later poll at rest can come
    // here again.
    WayneSaleVolume[pump] = litres;
    if (litres <= 0)
        co_return;
    // Bound, not a lambda: a lambda's type in a coroutine's frame has no linkage for GCC.
    const auto capture =
        familyOf(pump) == Family::IGem ? &WayneDirectDriver::ReadIGemSale : &WayneDirectDriver::ReadDirectSale;
    // Driver and pump are already bound, so the posting can call the reader with no arguments.
    co_await captureAndPostDelivery(context_, pump, std::bind_front(capture, this, pump));
}

// Answers a lifted nozzle. The sound is given in any case; a preset that was sent settles the
// call, and automatic authorisation is reached only when none was.
forecourt::pacing::Task<> WayneDirectDriver::HandleCall(int pump, int hose)
{
    auto& state = context_.pumps[pump];
    const forecourt::driverkit::CallSettings settings = forecourt::driverkit::readCallSettings();
    voice_.sound(devices::DoCall);
    if (state.PumpIdleToDisp)
        co_return;
    const bool authorise = co_await callRules_.mayAuthorise(pump, settings, 0ms);
    // The order of the tests matters: the preset goes out on the line only when the pump is not
    // under tag control and a preset is pending.
    if (!state.PumpTagEnable && state.PumpPresetPending && co_await sendPreset(pump, familyOf(pump))) {
        // Used up by this authorisation, so the next customer is not authorised on it.
        if (co_await AuthorisePump(pump, hose))
            forecourt::driverkit::presetTaken(context_, pump);
        // Returns even when the authorisation failed; the preset then stays pending, and a later
        // call can try it again.
        co_return;
    }
    if (authorise)
        co_await AuthorisePump(pump, hose);
}

// False means that nothing was sent: the hose is outside 1 to 3, the stack is full or the port is
// closed. True means only that the request went out, since no reply is awaited.
forecourt::pacing::Task<bool> WayneDirectDriver::AuthorisePump(int pump, int hose)
{
    auto& state = context_.pumps[pump];
    const auto hoseOnLine = LineHose::of(hose);
    if (!hoseOnLine || !callRules_.stackHasRoom(pump) || !line_.isOpen())
        co_return false;
    co_await line_.sendUnanswered(authoriseRequest(*LinePump::of(pump), *hoseOnLine, familyOf(pump)));
    state.PumpManualAuth = false;
    // actOn takes litres from an authorised pump as a delivery only while this is set.
    state.PumpAuthorised = true;
    // One write clears the figures of the last sale and records the new hose, so the file does not
    // show old amounts beside it.
    co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                 domain::pumpfile::PumpFileChanges()
                                                     .set(k::Money, text::Currency())
                                                     .set(k::Liter, 0.0)
                                                     .set(k::PPL, text::Currency())
                                                     .set(k::Hose, hose)
                                                     .set(k::IdleToSale, true));
    co_return true;
}

// Sends each hose its price and drops the change flag only when all of them went out. One failure
// therefore means that the next attempt repeats every hose.
forecourt::pacing::Task<> WayneDirectDriver::downloadPrices(int pump)
{
    auto& state = context_.pumps[pump];
    voice_.show(pump, S::Price);
    bool allSent = true;
    // A pump configured with four hoses gets three prices, the most the line can address.
    const int hoses = std::min(state.PumpHoseCount, directHoses);
    for (int hose = 1; hose <= hoses; ++hose) {
        // The pause separates two downloads, so a pump with one hose has none.
        if (hose > 1)
            co_await line_.pause(wait::BetweenPriceDownloads);
        // A hose without a usable price does not hold up the hoses after it.
        if (!co_await SendHosePrice(pump, hose))
            allSent = false;
    }
    // A price that could not go out is tried again at the next idle poll.
    if (allSent && line_.isOpen())
        state.PumpPriceChange = false;
}

// False when no request can be built for the hose. True says that the price was sent, not that the
// pump took it.
forecourt::pacing::Task<bool> WayneDirectDriver::SendHosePrice(int pump, int hose)
{
    const auto request = priceRequestFor(pump, hose, familyOf(pump));
    if (!request)
        co_return false;
    co_await line_.sendUnanswered(*request);
    co_return true;
}

}  // namespace qem::till::drivers::wayne
