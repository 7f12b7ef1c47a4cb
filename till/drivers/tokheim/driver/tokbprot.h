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

namespace qem::tokheim {

class TfrmTokB final : public PumpDriver {
public:
    TfrmTokB(DriverContext& context, TokheimShared& shared);

    // Opens the loop's port once; throws when the port does not open.
    void Connect(int port) override { line_.connect(port); }
    // The one-second timer, started with the interface's opening; it needs a pacer that resumes
    // from the event loop.
    void startTimer() { timer_.start(); }
    bool portOpen() const override { return line_.isOpen(); }
    Task<> Poll(int pump) override;
    Task<bool> ReadShiftTotalisers(int pump) override;

    // A status request whose answer is not read (the next exchange purges it).
    Task<> SendStatusRequest(std::uint8_t address);
    // One tick of the timer: the authorised pumps 17 to PumpCount asked for their status.
    Task<> TokBTimerTimer();

    Task<std::optional<Status>> ReadStatus(int pump);
    Task<> HandleCall(int pump);
    // True when two reads of the display agree and the sale is stored.
    Task<bool> ReadSaleData(int pump, const DispenserLayout& layout);
    Task<> CheckSaleDelivery(int pump, const DispenserLayout& layout);

private:
    enum class Handling { Init, Error, Idle, Call, Disp, Money, Sale };

    Task<> pollStep(int pump);
    Task<> onInit(int pump, const DispenserLayout* layout);
    Task<> onError(int pump);
    Task<> onIdle(int pump);
    Task<> onMoney(int pump, const DispenserLayout& layout);
    Task<bool> sendPrice(int pump, const DispenserLayout& layout);
    Task<> sendUnitPriceRounds(int pump, const DispenserLayout& layout, std::uint64_t digits, int rounds);
    Task<> sendMpdPrices(int pump, const DispenserLayout& layout, const HosePrices& prices);
    void sendStatusRequestMpd(int pump);
    Task<> authorise(int pump, const DispenserLayout& layout);
    Task<std::optional<DisplayDigits>> readDisplayOnce(int pump, const DispenserLayout& layout);
    void clearAccountLine(int pump);

    DriverContext& context_;
    TokheimShared& shared_;
    DriverVoice voice_;
    CallRules callRules_;
    TokheimLine line_;
    ErrorLimits errors_;
    LineTimer timer_;  // last: stopped before the rest goes
};

}  // namespace qem::tokheim
