#pragma once
// The poll of one pump as the makers share it, with the protocol's exchanges as hooks. On the
// line's turn: the pump's file is read once, a disabled pump is left alone, the status is asked,
// failed polls are counted, a pending price goes to an idle pump, and the status is acted on:
//   Idle  - the call's data is forgotten (in the family's lock); a pending preset is sent;
//   Call  - a pending preset, the call sound, then the call: the account of the previous call is
//           forgotten, the call rules decide, and while the stack has room the protocol's totals
//           at the call are taken and the pump is authorised;
//   Disp  - the delivery is marked under way;
//   Money - the protocol's totals after the sale, then its sale is read and handed to the
//           posting (deliveryend.h).
// A protocol whose flow differs overrides the step it needs and keeps the rest.

#include "till/forecourt/dispenserstate.h"
#include "till/forecourt/driverkit/callrules.h"
#include "till/forecourt/driverkit/deliveryend.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/drivervoice.h"
#include "till/forecourt/driverkit/errorcount.h"
#include "till/forecourt/driverkit/pacedline.h"
#include "till/forecourt/driverkit/pumpdriver.h"
#include "till/forecourt/pacing/asynclock.h"
#include "till/forecourt/pacing/task.h"

#include <chrono>
#include <optional>
#include <string>

namespace qem::till::forecourt::driverkit {

// What the shared flow needs to know of a protocol besides its exchanges.
struct PollShape {
    ErrorLimits errors;
    // Error.Log after "Pump " and the number, at the warning and when the pump is given up.
    std::string warningText;
    std::string givenUpText;
    int dispenserCode = 0;                       // written as [Main] PumpType at every poll; 0: none
    std::chrono::milliseconds beforeTagRead{0};  // before the tag of a calling pump is read
    std::chrono::milliseconds afterCallTotals{0};
    std::string failedPollLine;  // Error.Log when a poll fails half-way
    std::string failedCallLine;  // Error.Log when the call handling fails half-way
};

class PollSkeleton : public PumpDriver {
public:
    bool portOpen() const override { return line_.isOpen(); }
    pacing::Task<> Poll(int pump) override;

protected:
    // `familyLock`: the lock the drivers of one family share around their idle stretch.
    PollSkeleton(DriverContext& context, LineShape line, PollShape shape, pacing::AsyncLock& familyLock);

    // The status, asked with the protocol's retries; None when the pump gave no word.
    virtual pacing::Task<DispenserState> readPumpStatus(int pump, bool delivering) = 0;
    // The pending price of an idle pump; the skeleton clears PumpPriceChange afterwards.
    virtual pacing::Task<> downloadPrice(int pump) = 0;
    // The pending preset; the protocol clears PumpPresetPending once the pump took it.
    virtual pacing::Task<> downloadPreset(int pump) = 0;
    // Authorises a calling pump that the call rules let through.
    virtual pacing::Task<> authoriseCallingPump(int pump) = 0;
    // The finished sale; nothing when no sound answer came (it is asked again next poll).
    virtual pacing::Task<std::optional<PumpSaleData>> readSale(int pump) = 0;
    // The totals handshake: at the call (sets PumpTotesPending when the pump may be authorised
    // as far as its totals go) and after the sale (sets PumpCallTotesRead when fuel went out).
    // Without one, both let the pump through.
    virtual pacing::Task<> callTotals(int pump);
    virtual pacing::Task<> saleTotals(int pump);

    // Whether a status is acted on beyond showing it (a calling or dispensing pump waits while
    // its price download is pending).
    virtual bool actsOn(DispenserState state, const PumpState& pump) const;
    virtual pacing::Task<> onError(int pump);
    virtual pacing::Task<> onIdle(int pump);
    virtual pacing::Task<> onCall(int pump);
    virtual pacing::Task<> handleCall(int pump);
    virtual pacing::Task<> onDisp(int pump);
    virtual pacing::Task<> onMoney(int pump);

    DriverContext& context_;
    DriverVoice voice_;
    CallRules callRules_;
    PacedLine line_;
    PollShape shape_;
    pacing::AsyncLock& familyLock_;

private:
    pacing::Task<> pollStep(int pump);
};

}  // namespace qem::till::forecourt::driverkit
