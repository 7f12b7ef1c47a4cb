#pragma once
// The AGW SPD/MPD loop drivers, on the driver kit: TfrmAgwSpd drives loop 1 (pumps 1 to 16,
// protocol code "AGWSPD/MPD"), TfrmAgwSpd17 loop 2 (pumps 17 to 32, "AGWS/MPD17"), each on its
// own port. A pump with one hose is asked as hose 1; any other is asked hose by hose. Each poll
// asks the pump's (or hose's) state, keeps it in the pump's file, downloads prices, decides a
// call, and hands a finished delivery's sale to the posting; the loop's own poll, not the shared
// skeleton, because its flow differs (a status scan over the hoses, prices at a call, the stand-
// alone state, stale sales). Nothing here opens a message box: a value that cannot be sent is
// written to Error.Log once and to the pump's message list, and stays pending.
//
// A read sale is stored with step One and the hose still to clear in one write; the clear-hose
// frame follows, and a till that died before sending it sends it at the pump's next poll, so the
// pump is never told to forget a sale the till has not kept.

#include "common/settings/qemposini.h"
#include "till/drivers/agw/address.h"
#include "till/drivers/agw/result.h"
#include "till/drivers/agw/salereply.h"
#include "till/drivers/agw/statusreply.h"
#include "till/forecourt/driverkit/callrules.h"
#include "till/forecourt/driverkit/deliveryend.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/drivervoice.h"
#include "till/forecourt/driverkit/errorcount.h"
#include "till/forecourt/driverkit/pacedline.h"
#include "till/forecourt/driverkit/pumpdriver.h"
#include "till/forecourt/pacing/asynclock.h"
#include "till/forecourt/pacing/task.h"
#include "till/forecourt/pumpfile.h"

#include <optional>
#include <string>

namespace qem::agw {

// The family's own settings, from [Debug] of the till's settings when the family is created.
struct AgwSettings {
    bool DebugAgwSale = qempos::Debug::AGWSPDSale.def;      // sale and price traces
    bool DebugAgwStatus = qempos::Debug::AGWSPDStatus.def;  // status traces
    bool AgwSaleCrcEnabled = qempos::Debug::AGWIgCrc.def;   // a sale's checksum is compared
};
AgwSettings readAgwSettings();

// What the two loops of one till share.
struct AgwShared {
    AgwSettings settings;
    AsyncLock AgwLock;  // held around a pump's idle clearing and its whole sale handling
};

// The tag type of a pump (or, for a multi-hose pump, [Tagging] Type) whose tag the pump reads.
inline constexpr const char* AgwTagType = "AGWSPD";
inline constexpr const char* BadAmountNotice = "Bad Amount!";

// The 22nd failed poll in a row takes the pump for stand-alone or damaged, and every 20th after;
// any answer but stand-alone sets the count back to 0.
inline constexpr ErrorLimits AgwErrorLimits{.warnAt = 0, .giveUpAt = 21, .afterGiveUp = 1, .afterAnswer = 0};

class AgwSpdLoop : public PumpDriver {
public:
    AgwSpdLoop(DriverContext& context, AgwShared& shared);

    // Opens the loop's port once; a port that does not open stays closed (Error.Log once).
    void Connect(int port) override;
    bool portOpen() const override { return line_.isOpen(); }
    Task<> Poll(int pump) override;
    // Hose 1 of the pump into Totalise (a single-hose pump's reading, in tenths of a litre).
    Task<bool> ReadShiftTotalisers(int pump) override;
    // Hose 1 to 4 of a multi-hose pump into Totalise, in whole litres; every reading is kept.
    Task<bool> ReadHoseShiftTotalisers(int pump, int hose) override;
    // The tag held to the pump's reader; empty when none. Runs inside a poll of this loop, whose
    // turn it already has.
    Task<std::string> ReadTag(int pump) override;

    // One exchange each; the single-hose routines are hose 1.
    Task<Status> ReadHoseStatus(int pump, int hose);  // Error when no sound reply came
    Task<> AuthoriseHose(int pump, int hose);
    Task<bool> SendHosePrice(int pump, int hose);  // false when the price could not go
    Task<bool> SendHosePrices(int pump);            // every hose of the pump; false when one failed
    Task<bool> SendPreset(int pump);                // the prepaid money; false when refused or closed
    Task<> ResetHose(int pump, int hose);           // the clear-hose frame

protected:
    void closeLine();
    // The clear-hose frame to hoses 1 to 4, 50 ms apart; a hose that fails does not stop the rest.
    Task<> clearAllHoses(int pump);

private:
    enum class Event { None, Error, Idle, Call, Disp, Money, Alone, FirstCycle };

    Task<> pollStep(int pump);
    Task<Status> readPollStatus(int pump);
    Task<Status> scanHoses(int pump, bool& alone);
    Task<Status> settleStatus(int pump, Status status);
    Task<> downloadPrices(int pump);
    Task<bool> sendPrices(int pump);
    Task<> onError(int pump);
    Task<> onIdle(int pump);
    Task<> onCall(int pump);
    Task<> onDisp(int pump);
    Task<> onFirstCycle(int pump);
    Task<> onMoney(int pump);
    Task<> handleCall(int pump, int hose);
    Task<bool> presetAtCall(int pump);
    Task<> takeFinishedSale(int pump, int hose);
    Task<std::optional<PumpSaleData>> readStoredSale(int pump, int hose);
    Task<std::optional<Sale>> readSaleReply(int pump, int hose);
    Task<> clearStaleSales(int pump);
    Task<> clearPendingHose(int pump);
    Task<std::optional<double>> readTotaliser(int pump, int hose);
    bool storeTotaliser(int pump, int hose, double litres);
    Task<int> findMoneyHose(int pump);

    bool singleHose(int pump) const;
    void clearAccountLine(int pump);
    void showErrorCode(int pump, int code);
    void refuse(int pump, const std::string& what, Reject reason);
    void statusTrace(int pump, const std::string& text);
    void saleTrace(int pump, const std::string& text);

    DriverContext& context_;
    DriverVoice voice_;
    CallRules callRules_;
    PacedLine line_;
    AgwShared& shared_;
    int pollingPump_ = 0;        // the pump whose poll runs, for the line's errors
    bool nothingDelivered_ = false;  // the last sale read held no fuel at all
};

class TfrmAgwSpd final : public AgwSpdLoop {
public:
    using AgwSpdLoop::AgwSpdLoop;
    // Lends the port to another reader; the next poll opens it again.
    void ClosePort() override { closeLine(); }
    // The technical menu's "Clear Pump": the clear-hose frame to hoses 1 to 4, 50 ms apart.
    Task<> ResetHoses(int pump) override { return clearAllHoses(pump); }
};

// Loop 2 has no close of its own (its port stays open until the till ends) and gets no hose resets
// from the technical menu.
class TfrmAgwSpd17 final : public AgwSpdLoop {
public:
    using AgwSpdLoop::AgwSpdLoop;
};

}  // namespace qem::agw
