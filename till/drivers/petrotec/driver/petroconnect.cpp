// The line, the family's settings, the poll, the clear, and the small services every handler uses.

#include "till/drivers/petrotec/driver/petroprot.h"

#include "domain/pumpfile/forecourtlimits.h"
#include "domain/pumpfile/pumpfile.h"
#include "till/core/tillsettingsfile.h"
#include "till/drivers/petrotec/address.h"
#include "till/drivers/petrotec/commands.h"
#include "till/drivers/petrotec/linetiming.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <exception>
#include <functional>
#include <stdexcept>

namespace qem::till::drivers::petrotec {

namespace k = domain::pumpfile::pumpkeys;

namespace {

// The first index of GradePrice in hosePrice, so each price this driver looks up comes from level
// 1.
constexpr int petroPriceLevel = 1;

}  // namespace

PetroTecSettings readPetroTecSettings()
{
    return {core::tillSettingsFile().read(settings::qempos::Debug::PetroIgCrc)};
}

TFrmPetroTecMuliplexer::TFrmPetroTecMuliplexer(forecourt::driverkit::DriverContext& context, PetroTecSettings settings)
    : context_(context),
      settings_(settings),
      voice_(context),
      callRules_(context, voice_),
      line_(context.pacer, context.serialLines,
            forecourt::driverkit::LineShape{
                .baud = LineBaud, .parity = LineParity, .dataBits = LineDataBits, .stopBits = LineStopBits}),
      Timer1(line_, context.pacer, wait::ReceiveTick, std::bind_front(&TFrmPetroTecMuliplexer::Timer1Timer, this))
{
    // Without the fill each entry would hold the enum's zero value, whichever state that is; Poll
    // compares this array with Money before the box has reported anything.
    PetroPumpState.fill(forecourt::DispenserState::Idle);
}

void TFrmPetroTecMuliplexer::Connect(int port)
{
    // Only a successful open sets PetroConnected, so a repeated call leaves a running line alone
    // while a call after a failed open tries again.
    if (PetroConnected)
        return;
    if (!line_.open(port)) {
        // The port counts from 0 and the log from 1: port 2 is reported as COM3.
        voice_.errorLog("PetroTec Multiplexer - Comms Problem - port COM" + std::to_string(port + 1) + " does not open");
        return;
    }
    PetroConnected = true;
    if (settings_.ignoreBoxCheck)
        voice_.errorLog("PetroTec Multiplexer - the box's check characters are not examined ([Debug] PetroIgCrc)");
    // The order matters: old bytes go first so that they are not read as part of a frame, and the
    // timer runs before the request is sent so that the answer finds a reader.
    line_.drain();
    Timer1.start();
    send(startUpRequest());
}

forecourt::pacing::Task<bool> TFrmPetroTecMuliplexer::ReadShiftTotalisers(int)
{
    co_return false;
}

forecourt::pacing::Task<> TFrmPetroTecMuliplexer::Poll(int pump)
{
    if (context_.polling.StopPolling() || !isPump(pump))
        co_return;
    // Held until the coroutine ends, across every wait below. clearEveryHose takes no turn itself,
    // because both of its callers already hold one.
    const auto turn = co_await line_.turn();
    auto& state = context_.pumps[pump];
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    state.PumpIdleToDisp = stored.read(k::IdleToDisp);
    // Read once, before any branch acts, so the tile at the end shows the state the poll began
    // with, even if the posting has changed the file meanwhile.
    const std::string status = stored.read(k::Status);
    if (state.PumpIdleToDisp && stored.read(k::Step(1))) {
        // The sale is stored: the posting takes its remaining steps again.
        co_await handOverFinishedDelivery(context_, pump, {});
    } else if (state.PumpIdleToDisp && status == stateWord(forecourt::DispenserState::Money)) {
        const int loop = stored.read(k::SaleLoop);
        // The request goes out only when the counter is 0, and the write below moves it on at each
        // poll. With SaleRequestPolls at 3 the polls would read 0, 1, 2, 0, so every third one
        // asks. onSale puts the counter back to 0, which makes the first poll of the next
        // outstanding sale ask at once.
        if (loop == 0)
            RequestSale(pump, stored.read(k::Hose, 1));
        co_await forecourt::driverkit::writePumpFile(
            context_.pacer, pump,
            domain::pumpfile::PumpFileChanges().set(k::SaleLoop, loop + 1 >= SaleRequestPolls ? 0 : loop + 1));
    } else if (!state.PumpIdleToDisp && (PetroPumpState[pump] == forecourt::DispenserState::Money ||
                                         status == stateWord(forecourt::DispenserState::Money))) {
        // The sale is taken but the box was not cleared (the till stopped between its "!" and the
        // clear): the box holds the pump until it is. Its hose is forgotten with the sale, so every
        // hose is cleared, as the technical menu does.
        co_await clearEveryHose(pump);
        voice_.show(pump, forecourt::DispenserState::Idle);
        co_return;
    }
    // A status word that names no known state is shown as None.
    voice_.show(pump, forecourt::stateOfWord(status).value_or(forecourt::DispenserState::None));
}

// Brings the three copies of the pump's state to Idle together: PetroPumpState, PumpStatus and the
// pump file. The callers pause after an acknowledgement themselves where the box needs time before
// this frame.
forecourt::pacing::Task<> TFrmPetroTecMuliplexer::ClearToIdle(int pump, int hose)
{
    send(clearToIdleCommand(pump, hose));
    PetroPumpState[pump] = forecourt::DispenserState::Idle;
    auto& state = context_.pumps[pump];
    state.PumpStatus = forecourt::DispenserState::Idle;
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    auto changes =
        domain::pumpfile::PumpFileChanges().set(k::Status, std::string(stateWord(forecourt::DispenserState::Idle)));
    // A stored sale stays pending until the posting has taken all of it.
    if (!stored.read(k::Step(1))) {
        // The flag is dropped in the file and in memory together, since onSale reads the file to
        // decide whether a sale is still expected. While step One is set both stay, and Poll goes
        // on with the posting.
        changes.set(k::IdleToDisp, false);
        state.PumpIdleToDisp = false;
    }
    co_await forecourt::driverkit::writePumpFile(context_.pacer, pump, std::move(changes));
}

forecourt::pacing::Task<> TFrmPetroTecMuliplexer::ResetHoses(int pump)
{
    if (!isPump(pump))
        co_return;
    const auto turn = co_await line_.turn();
    co_await clearEveryHose(pump);
}

forecourt::pacing::Task<> TFrmPetroTecMuliplexer::clearEveryHose(int pump)
{
    for (int hose = 1; hose <= static_cast<int>(domain::pumpfile::HosesPerPump); ++hose) {
        try {
            // The frame is sent before the file is written, so a failed write has still sent this
            // hose's clear, and the next hose writes the same states again.
            co_await ClearToIdle(pump, hose);
        } catch (const std::exception&) {
            // The next hose is cleared all the same.
        }
    }
}

void TFrmPetroTecMuliplexer::StopPump(int pump)
{
    send(stopCommand(pump));
    trace(" Send Stop Pump Nu :" + std::to_string(static_cast<int>(pumpLetter(pump))));
}

void TFrmPetroTecMuliplexer::RequestSale(int pump, int hose)
{
    send(requestSaleCommand(pump, hose));
}

// The pause keeps the next command, usually a clear, from following directly on the "!".
forecourt::pacing::Task<> TFrmPetroTecMuliplexer::acknowledgeThen(std::chrono::milliseconds pause)
{
    answer(Acknowledge);
    co_await line_.pause(pause);
}

text::Currency TFrmPetroTecMuliplexer::hosePrice(int pump, int hose) const
{
    try {
        const auto& config = context_.config;
        // Read from the inside out: hose to tank, tank to grade, grade to price. If hose 2 draws
        // from tank 3 and tank 3 holds grade 1, the result is GradePrice[1][1].
        return config.GradePrice[petroPriceLevel][config.TankGrade[config.HoseTank[pump][hose]]];
    } catch (const std::out_of_range&) {
        return text::Currency();  // a hose outside 1 to 4, or a chain not set up: no price
    }
}

void TFrmPetroTecMuliplexer::send(const std::string& bytes)
{
    // With the line closed the bytes are dropped without a log entry; Connect has already reported
    // a port that did not open.
    if (!line_.isOpen())
        return;
    try {
        line_.send(linecodec::ByteView(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    } catch (const std::exception&) {
        // Failures stop here, so callers carry on with their state changes. The key keeps a dead
        // line from filling the log with one entry per command.
        voice_.errorLogOnce("petrotec send", "PetroTec Multiplexer - Comms Problem - the line takes no bytes");
    }
}

void TFrmPetroTecMuliplexer::answer(char byte)
{
    send(std::string(1, byte));
}

void TFrmPetroTecMuliplexer::trace(const std::string& line)
{
    if (context_.settings.DebugMpiMain)
        voice_.debugLine(line);
}

void TFrmPetroTecMuliplexer::saleTrace(const std::string& comment)
{
    if (context_.config.DebugSaleInfo)
        voice_.saleLog(0, comment, 0, 0, 0);
}

}  // namespace qem::till::drivers::petrotec
