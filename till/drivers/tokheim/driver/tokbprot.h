#pragma once
// The Tokheim loop-B driver (protocol code "Tokheim B", pumps 17 to 32 on a loop of their own):
// one status look per poll, the price download, the authorisation with its preset, the delivery
// marked by the pump's F0 or by a "Sale" whose display shows volume, and the sale read twice and
// posted when both reads agree. A timer of its own asks the authorised pumps for their status
// once a second between polls, never while polling is stopped.

#include "till/drivers/tokheim/driver/tokaprot.h"
#include "till/drivers/tokheim/driver/tokline.h"
#include "till/forecourt/driverkit/linetimer.h"

#include <optional>

namespace qem::till::drivers::tokheim {

class TfrmTokB final : public forecourt::driverkit::PumpDriver {
public:
    TfrmTokB(forecourt::driverkit::DriverContext& context, TokheimShared& shared);

    // Opens the loop's port once; throws when the port does not open.
    void Connect(int port) override { line_.connect(port); }
    // The one-second timer, started with the interface's opening; it needs a pacer that resumes
    // from the event loop.
    void startTimer() { timer_.start(); }
    bool portOpen() const override { return line_.isOpen(); }
    forecourt::pacing::Task<> Poll(int pump) override;
    forecourt::pacing::Task<bool> ReadShiftTotalisers(int pump) override;

    // A status request whose answer is not read (the next exchange purges it).
    forecourt::pacing::Task<> SendStatusRequest(std::uint8_t address);
    // One tick of the timer: the authorised pumps 17 to PumpCount asked for their status.
    forecourt::pacing::Task<> TokBTimerTimer();

    forecourt::pacing::Task<std::optional<Status>> ReadStatus(int pump);
    forecourt::pacing::Task<> HandleCall(int pump);
    // True when two reads of the display agree and the sale is stored.
    forecourt::pacing::Task<bool> ReadSaleData(int pump, const DispenserLayout& layout);
    forecourt::pacing::Task<> CheckSaleDelivery(int pump, const DispenserLayout& layout);

private:
    enum class Handling { Init, Error, Idle, Call, Disp, Money, Sale };

    forecourt::pacing::Task<> pollStep(int pump);
    forecourt::pacing::Task<> onInit(int pump, const DispenserLayout* layout);
    forecourt::pacing::Task<> onError(int pump);
    forecourt::pacing::Task<> onIdle(int pump);
    forecourt::pacing::Task<> onMoney(int pump, const DispenserLayout& layout);
    forecourt::pacing::Task<bool> sendPrice(int pump, const DispenserLayout& layout);
    forecourt::pacing::Task<> sendUnitPriceRounds(int pump, const DispenserLayout& layout, std::uint64_t digits,
                                                  int rounds);
    forecourt::pacing::Task<> sendMpdPrices(int pump, const DispenserLayout& layout, const HosePrices& prices);
    void sendStatusRequestMpd(int pump);
    forecourt::pacing::Task<> authorise(int pump, const DispenserLayout& layout);
    forecourt::pacing::Task<std::optional<DisplayDigits>> readDisplayOnce(int pump, const DispenserLayout& layout);
    void clearAccountLine(int pump);

    forecourt::driverkit::DriverContext& context_;
    TokheimShared& shared_;
    forecourt::driverkit::DriverVoice voice_;
    forecourt::driverkit::CallRules callRules_;
    TokheimLine line_;
    forecourt::driverkit::ErrorLimits errors_;
    forecourt::driverkit::LineTimer timer_;  // last: stopped before the rest goes
};

}  // namespace qem::till::drivers::tokheim
