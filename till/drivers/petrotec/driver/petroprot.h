#pragma once
// The PetroTec multiplexer driver, on the driver kit. The box reports its pumps' events on its own,
// so the driver is driven by its receive timer: every tick it takes all the bytes waiting, answers
// each whole frame once ("!" dealt with, "?" not recognised, and the box repeats it), authorises
// calling pumps with their hose's price and hands each sale to the posting. A poll only asks again
// for a sale that has not come and retries the posting of one that is stored.
//
// A sale is acknowledged and its pump cleared once it is stored in the pump file (step One); the
// posting of the rest goes on at the pump's polls, and no clear drops a sale that is stored but not
// yet posted. A sale the box gives up on after its seventeenth refusal is written to Error.Log and
// the pump's tile with its amounts as sent, for the cashier to book by hand.

#include "domain/pumpfile/onebasedarray.h"
#include "till/drivers/petrotec/address.h"
#include "till/drivers/petrotec/frame.h"
#include "till/drivers/petrotec/framereader.h"
#include "till/drivers/petrotec/letters.h"
#include "till/drivers/petrotec/messages.h"
#include "till/forecourt/dispenserstate.h"
#include "till/forecourt/driverkit/callrules.h"
#include "till/forecourt/driverkit/deliveryend.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/drivervoice.h"
#include "till/forecourt/driverkit/linetimer.h"
#include "till/forecourt/driverkit/pacedline.h"
#include "till/forecourt/driverkit/pumpdriver.h"
#include "till/forecourt/pacing/task.h"

#include <optional>
#include <string>

namespace qem::till::drivers::petrotec {

// The family's own settings, read from the till's settings file when the family is created.
struct PetroTecSettings {
    // [Debug] PetroIgCrc: the box's check characters are not examined.
    bool ignoreBoxCheck = false;
};
PetroTecSettings readPetroTecSettings();

// The tile's notices.
inline constexpr const char* NoPriceNotice = "No Price";
inline constexpr const char* BookByHandNotice = "Sale Refused - Book By Hand";

class TFrmPetroTecMuliplexer final : public forecourt::driverkit::PumpDriver {
public:
    TFrmPetroTecMuliplexer(forecourt::driverkit::DriverContext& context, PetroTecSettings settings);

    // Opens the line once (4800 baud, 2 stop bits), drops what waits, starts the receive timer and
    // sends the start-up request. A port that does not open is written to Error.Log.
    void Connect(int port) override;
    bool portOpen() const override { return line_.isOpen(); }
    forecourt::pacing::Task<> Poll(int pump) override;
    // The box reports its shift totalisers on its own ("W"); nothing is read here.
    forecourt::pacing::Task<bool> ReadShiftTotalisers(int pump) override;

    // Sends the clear frame for the hose and sets the pump idle; a sale stored but not yet posted
    // stays pending.
    forecourt::pacing::Task<> ClearToIdle(int pump, int hose);
    // The technician's clear: ClearToIdle for hoses 1 to 4 in turn, on the line's turn.
    forecourt::pacing::Task<> ResetHoses(int pump) override;
    // The box's authorise carries no preset: a pre-pay is refused on its pumps.
    bool SendsPresets() const override { return false; }

    // One tick of the receive timer: every byte waiting, every frame they complete.
    forecourt::pacing::Task<> Timer1Timer();

private:
    struct RefusedSale {
        int pump = 0;
        std::string litres;  // digits as sent
        std::string money;
    };

    forecourt::pacing::Task<> handleFrame(const std::string& frame);
    // True when the frame was dealt with.
    forecourt::pacing::Task<bool> DecodeFrame(const Message& message, const std::string& frameText);
    forecourt::pacing::Task<> unrecognised(const std::string& frameText, const std::optional<Message>& message);

    forecourt::pacing::Task<> onStatus(const Message& message);
    forecourt::pacing::Task<> onCall(const Message& message);
    forecourt::pacing::Task<> HandleCall(int pump, int hose);
    forecourt::pacing::Task<> onDeliveryStart(const Message& message);
    forecourt::pacing::Task<> onHoseBack(const Message& message);
    forecourt::pacing::Task<bool> onSale(const Message& message, const std::string& frameText);
    forecourt::pacing::Task<bool> postSale(const Message& message, int hose,
                                           const forecourt::driverkit::PumpSaleData& sale);
    forecourt::pacing::Task<> onShiftTotaliser(const Message& message);

    forecourt::pacing::Task<> AuthorisePump(int pump, int hose);
    void StopPump(int pump);
    void RequestSale(int pump, int hose);
    forecourt::pacing::Task<> acknowledgeThen(std::chrono::milliseconds pause);
    forecourt::pacing::Task<> clearEveryHose(int pump);

    // The hose a sale belongs to: the frame's, else the last authorised, else the pump file's.
    int saleHose(const Message& message) const;
    text::Currency hosePrice(int pump, int hose) const;
    void send(const std::string& bytes);
    void answer(char byte);
    // The MPIMAIN memo line and the Sale.Log trace, each only when switched on.
    void trace(const std::string& line);
    void saleTrace(const std::string& comment);

    forecourt::driverkit::DriverContext& context_;
    PetroTecSettings settings_;
    forecourt::driverkit::DriverVoice voice_;
    forecourt::driverkit::CallRules callRules_;
    forecourt::driverkit::PacedLine line_;
    FrameReader reader_;
    bool PetroConnected = false;
    int PetroUnknownCount = 0;
    std::optional<RefusedSale> lastRefusedSale_;
    domain::pumpfile::OneBasedArray<PumpDigits, LastPump> PetroFiveDigit{};
    domain::pumpfile::OneBasedArray<int, LastPump> PetroPumpHose{};
    domain::pumpfile::OneBasedArray<forecourt::DispenserState, LastPump> PetroPumpState{};
    forecourt::driverkit::LineTimer Timer1;  // last: stopped before the rest goes
};

}  // namespace qem::till::drivers::petrotec
