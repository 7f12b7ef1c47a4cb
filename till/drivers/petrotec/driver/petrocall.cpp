// A pump's call, its authorisation or stop, the start of its delivery and the nozzle hung up.

#include "till/drivers/petrotec/driver/petroprot.h"

#include "domain/pumpfile/forecourtlimits.h"
#include "domain/pumpfile/pumpfile.h"
#include "till/devices/soundeventcodes.h"
#include "till/drivers/petrotec/address.h"
#include "till/drivers/petrotec/commands.h"
#include "till/drivers/petrotec/linetiming.h"
#include "till/drivers/petrotec/scaling.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

namespace qem::till::drivers::petrotec {

namespace k = domain::pumpfile::pumpkeys;

namespace {

constexpr std::chrono::milliseconds petroNoTagReadPause{0};

std::string callWord() { return std::string(stateWord(forecourt::DispenserState::Call)); }

}  // namespace

forecourt::pacing::Task<> TFrmPetroTecMuliplexer::onCall(const Message& message)
{
    const int pump = message.pump;
    PetroPumpState[pump] = forecourt::DispenserState::Call;
    PetroFiveDigit[pump] = message.digits;
    trace("Pump Nu : " + std::to_string(pump) + "  " +
          (message.digits == PumpDigits::Five ? "Status 5 digit = " : "Status 6 digit = ") + callWord());
    co_await HandleCall(pump, message.hose.value_or(0));
}

forecourt::pacing::Task<> TFrmPetroTecMuliplexer::HandleCall(int pump, int hose)
{
    const forecourt::driverkit::CallSettings settings = forecourt::driverkit::readCallSettings();
    if (hose < 1 || hose > static_cast<int>(domain::pumpfile::HosesPerPump))
        co_return;
    voice_.sound(devices::DoCall);
    auto& state = context_.pumps[pump];
    // A call is a new customer: the tag of the previous one is forgotten.
    state.PumpTagNumber.clear();

    if (state.PumpTagEnable && domain::pumpfile::PumpFile(pump).read(k::IdleToDisp)) {
        // The previous sale is still pending: no delivery on top of it.
        co_await acknowledgeThen(wait::BeforeCallCommand);
        StopPump(pump);
        auto changes = domain::pumpfile::PumpFileChanges().set(k::Status, callWord());
        if (domain::pumpfile::PumpFile(pump).read(k::Hose) == 0)
            changes.set(k::IdleToDisp, false);
        co_await forecourt::driverkit::writePumpFile(context_.pacer, pump, std::move(changes));
        co_return;
    }
    // A full stack gets no answer but the sound: the box calls again.
    if (!state.PumpTagEnable && !callRules_.stackHasRoom(pump))
        co_return;
    if (co_await callRules_.mayAuthorise(pump, settings, petroNoTagReadPause)) {
        co_await acknowledgeThen(wait::BeforeCallCommand);
        co_await AuthorisePump(pump, hose);
        state.PumpManualAuth = false;
        co_await forecourt::driverkit::writePumpFile(
            context_.pacer, pump, domain::pumpfile::PumpFileChanges().set(k::Hose, hose).set(k::Status, callWord()));
    } else if (state.PumpTagEnable) {
        co_await acknowledgeThen(wait::BeforeCallCommand);
        StopPump(pump);
        co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                                                     domain::pumpfile::PumpFileChanges().set(k::Status, callWord()));
    }
}

forecourt::pacing::Task<> TFrmPetroTecMuliplexer::AuthorisePump(int pump, int hose)
{
    const std::string priceText = PriceText(context_.pumps[pump].PumpRegion, hosePrice(pump, hose));
    const auto command = authoriseCommand(pump, hose, priceText, PetroFiveDigit[pump]);
    if (!command) {
        // The pump keeps calling until its hose has a price its region can send.
        voice_.notice(pump, NoPriceNotice);
        voice_.errorLogOnce("petrotec no price " + std::to_string(pump) + "/" + std::to_string(hose),
                            "Pump " + std::to_string(pump) + " Hose " + std::to_string(hose) +
                                " not authorised: " + std::string(describe(command.reason())));
        co_return;
    }
    context_.pumps[pump].PumpAuthorised = true;
    PetroPumpHose[pump] = hose;
    send(*command);
}

forecourt::pacing::Task<> TFrmPetroTecMuliplexer::onDeliveryStart(const Message& message)
{
    const int pump = message.pump;
    PetroPumpState[pump] = forecourt::DispenserState::Disp;
    trace("Pump Nu : " + std::to_string(pump) +
          "  Status = " + std::string(stateWord(forecourt::DispenserState::Disp)));
    auto& state = context_.pumps[pump];
    // The delivery's sale is pending from here until the posting has taken all of it.
    co_await forecourt::driverkit::writePumpFile(context_.pacer, pump,
                           domain::pumpfile::PumpFileChanges()
                               .set(k::IdleToDisp, true)
                               .set(k::SaleOK, false)
                               .set(k::Status, std::string(stateWord(forecourt::DispenserState::Disp))));
    answer(Acknowledge);
    state.PumpIdleToDisp = true;
    state.PumpAuthorised = false;
    state.PumpStatus = forecourt::DispenserState::Disp;
    voice_.show(pump, forecourt::DispenserState::Disp);
}

forecourt::pacing::Task<> TFrmPetroTecMuliplexer::onHoseBack(const Message& message)
{
    const int pump = message.pump;
    const int hose = domain::pumpfile::PumpFile(pump).read(k::Hose, 1);
    PetroPumpState[pump] = forecourt::DispenserState::Money;
    context_.pumps[pump].PumpAuthorised = false;
    // The file says the sale is awaited, so that the polls ask for it again should it not come.
    co_await forecourt::driverkit::writePumpFile(
        context_.pacer, pump,
        domain::pumpfile::PumpFileChanges().set(k::Status, std::string(stateWord(forecourt::DispenserState::Money))));
    co_await acknowledgeThen(wait::BeforeSaleRequest);
    RequestSale(pump, hose >= 0 && hose <= 9 ? hose : 1);
}

}  // namespace qem::till::drivers::petrotec
