// The receive timer: the bytes waiting, the frames they complete, each answered and acted on
// once; frames the driver cannot take are answered "?" until the box has sent one seventeen times
// in a row.

#include "till/drivers/petrotec/driver/petroprot.h"

#include "domain/pumpfile/pumpfile.h"
#include "till/drivers/petrotec/address.h"
#include "till/drivers/petrotec/linetiming.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

#include <exception>

namespace qem::till::drivers::petrotec {

namespace k = domain::pumpfile::pumpkeys;

namespace {

std::string pumpText(int pump) { return "Pump Nu : " + std::to_string(pump) + "  "; }

}  // namespace

forecourt::pacing::Task<> TFrmPetroTecMuliplexer::Timer1Timer()
{
    const linecodec::Bytes bytes = line_.readWaiting();
    if (bytes.empty())
        co_return;
    voice_.lineBacklog(line_.waiting());
    // The reader is a member and outlives the tick, so a frame cut off by the end of one batch can
    // be completed by the next. Frames are handled strictly one after another, each with its
    // pauses, before the next is looked at.
    for (const LineItem& item : reader_.read(std::string(bytes.begin(), bytes.end()))) {
        if (item.kind == LineItem::Kind::Frame)
            co_await handleFrame(item.bytes);
        else if (item.kind == LineItem::Kind::BrokenFrame)
            // Not answered: the box hears nothing and sends the frame again.
            trace("Broken String Dropped : " + hexText(item.bytes));
    }
}

forecourt::pacing::Task<> TFrmPetroTecMuliplexer::handleFrame(const std::string& frame)
{
    const std::string frameText = hexText(frame);
    trace("String Length : " + std::to_string(frameText.size()));
    trace(frameText);
    const auto message = decodeMessage(frame, settings_.ignoreBoxCheck ? CheckRule::Ignored : CheckRule::Xor);
    if (!message) {
        // With no decoded message there is no pump to clear when the limit is reached. This path
        // also returns before lastRefusedSale_ is reset, so a refused sale that arrives garbled
        // once is still remembered.
        co_await unrecognised(frameText + " (" + std::string(describe(message.reason())) + ")", std::nullopt);
        co_return;
    }
    bool recognised = false;
    try {
        recognised = co_await DecodeFrame(*message, frameText);
    } catch (const std::exception& failure) {
        // Not answered: the box sends the frame again.
        voice_.errorLog("PetroTec Multiplexer - frame not handled : " + frameText + " : " + failure.what());
        // Leaves both the count of refusals and the remembered sale as they were.
        co_return;
    }
    if (recognised || !isSale(message->kind))
        lastRefusedSale_.reset();  // only the sale the box keeps repeating is handed to the cashier
    // One count serves all pumps and kinds of frame, so a single recognised frame from any pump
    // starts it again from 0.
    if (recognised)
        PetroUnknownCount = 0;
    else
        co_await unrecognised(frameText, *message);
}

// False makes handleFrame answer "?" and count a refusal. True means no more is sent from there:
// the acknowledgement belongs to the case here or to the handler it calls.
forecourt::pacing::Task<bool> TFrmPetroTecMuliplexer::DecodeFrame(const Message& message, const std::string& frameText)
{
    const int pump = message.pump;
    switch (message.kind) {
    case MessageKind::PowerOn:
        if (isPump(pump)) {
            // Only the driver's own memory goes to Idle; the pump file is not touched, so a
            // pending delivery stays pending.
            PetroPumpState[pump] = forecourt::DispenserState::Idle;
            trace(pumpText(pump) + "Power = On");
        }
        answer(Acknowledge);
        voice_.errorLog("Pump power fail : " + frameText);
        co_return true;
    case MessageKind::PumpStatus:
        if (isPump(pump))
            co_await onStatus(message);
        // onStatus catches its own failures, so a status is acknowledged even when the pump file
        // could not be read or written.
        answer(Acknowledge);
        co_return true;
    case MessageKind::BoxPowerFail:
        answer(Acknowledge);
        voice_.errorLog("Box power fail : " + frameText);
        co_return true;
    case MessageKind::PumpError:
        answer(Acknowledge);
        voice_.errorLog("Pump Error Received  : " + frameText);
        trace(" Pump ERROR Received ");
        co_return true;
    case MessageKind::Call:
        saleTrace("Call Received " + frameText);
        trace("Pump CALL Received ");
        if (isPump(pump))
            co_await onCall(message);
        co_return true;
    case MessageKind::DeliveryStart:
        saleTrace("Disp Received " + frameText);
        trace(" Pump DISP Received ");
        // Only the 7-byte form starts a delivery; a longer one is taken and changes nothing.
        if (message.length == ShortestFrame && isPump(pump))
            co_await onDeliveryStart(message);
        co_return true;
    case MessageKind::HoseBack:
        saleTrace("Pump HOSE BACK Received " + frameText);
        trace("Pump HOSE BACK Received ");
        if (isPump(pump))
            co_await onHoseBack(message);
        co_return true;
    case MessageKind::ShiftTotaliser:
        saleTrace("Decode String Done 8 : Tote " + frameText);
        // onShiftTotaliser sends the "!" itself, because it must wait until the reading has been
        // stored.
        if (isPump(pump))
            co_await onShiftTotaliser(message);
        co_return true;
    case MessageKind::Unknown: co_return false;
    // The remaining kinds are the sales. A pump number out of range counts as not recognised, just
    // like a sale whose amounts disagree.
    default: co_return isPump(pump) && co_await onSale(message, frameText);
    }
}

forecourt::pacing::Task<> TFrmPetroTecMuliplexer::unrecognised(const std::string& frameText,
                                                               const std::optional<Message>& message)
{
    saleTrace("Unknown String Send  : " + frameText);
    trace("Unknown String Send : " + frameText);
    voice_.errorLog("Unknown String Send : " + frameText);
    // With the limit at 17, refusals 1 to 16 are answered "?" and the seventeenth falls through to
    // the acknowledgement below.
    if (++PetroUnknownCount < UnknownFrameLimit) {
        answer(NotRecognised);
        co_await line_.pause(wait::AfterNotRecognised);
        co_return;
    }

    PetroUnknownCount = 0;
    voice_.errorLog("Unknown String Send more than 16 times : " + frameText);
    co_await acknowledgeThen(wait::AfterGivingUp);
    if (lastRefusedSale_) {
        // The box gives the sale up with this acknowledgement: the cashier books it by hand.
        const RefusedSale& sale = *lastRefusedSale_;
        voice_.errorLog("Sale Refused - Book By Hand  Pump Nu : " + std::to_string(sale.pump) +
                        "  Litres : " + sale.litres + "  Money : " + sale.money);
        voice_.notice(sale.pump, std::string(BookByHandNotice) + " " + sale.litres + " / " + sale.money);
        // The reference above points into this optional, so it is emptied only after the log and
        // the tile have used it.
        lastRefusedSale_.reset();
    }
    if (!message || !isPump(message->pump))
        co_return;
    const int pump = message->pump;
    // A pump with no delivery pending needs no clear after the box has given up.
    if (domain::pumpfile::PumpFile(pump).read(k::IdleToDisp)) {
        const int hose = isSale(message->kind) ? saleHose(*message) : message->hose.value_or(PetroPumpHose[pump]);
        // A command carries a single hose digit, so 12 or a negative number is sent as 0. If a
        // sale is already stored with step One, ClearToIdle leaves it pending.
        co_await ClearToIdle(pump, hose >= 0 && hose <= 9 ? hose : 0);
        co_await line_.pause(wait::AfterGivingUp);
    }
}

// Merges the box's plain good-or-error report with the finer state in the pump file, which may
// know of a call, delivery or sale that the report does not mention.
forecourt::pacing::Task<> TFrmPetroTecMuliplexer::onStatus(const Message& message)
{
    const int pump = message.pump;
    auto& state = context_.pumps[pump];
    try {
        const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
        const std::string old = stored.read(k::Status);
        co_await line_.pause(wait::AfterStatusRead);
        // A word that cannot be read counts as Idle, which lets the box's report decide.
        const auto oldState = forecourt::stateOfWord(old).value_or(forecourt::DispenserState::Idle);
        forecourt::DispenserState now =
            message.pumpInError ? forecourt::DispenserState::Error : forecourt::DispenserState::Idle;
        std::string fileWord;
        if (now == forecourt::DispenserState::Error) {
            // The file keeps Disp for a pending delivery while the tile's state says Error. When
            // the next good status comes, the old state is read as Disp and kept, so the delivery
            // goes on; without a pending delivery the file says Error and that status turns it to
            // Idle.
            fileWord = stateWord(stored.read(k::IdleToDisp) ? forecourt::DispenserState::Disp
                                                            : forecourt::DispenserState::Error);
        } else if (oldState != forecourt::DispenserState::Idle && oldState != forecourt::DispenserState::Error) {
            // A pump in a call, a delivery or a sale keeps its state.
            now = oldState;
            fileWord = old;
        } else {
            fileWord = stateWord(forecourt::DispenserState::Idle);
        }
        state.PumpStatus = now;
        co_await forecourt::driverkit::keepInPumpFile(context_.pacer, pump, stored, k::Status, fileWord);
        trace(pumpText(pump) + "Status = " + std::string(stateWord(now)));
        // Set last, so a failed write to the pump file leaves the driver's remembered state
        // unchanged.
        PetroPumpState[pump] = now;
    } catch (const std::exception&) {
        // The box reports the status again; the pump stays as it was.
    }
}

}  // namespace qem::till::drivers::petrotec
