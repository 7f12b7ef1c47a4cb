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
#include "domain/pumpfile/pumpfile.h"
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

#include <optional>
#include <string>

namespace qem::till::drivers::agw {

// The family's own settings, from [Debug] of the till's settings when the family is created.
struct AgwSettings {
    bool DebugAgwSale = settings::qempos::Debug::AGWSPDSale.def;      // sale and price traces
    bool DebugAgwStatus = settings::qempos::Debug::AGWSPDStatus.def;  // status traces
    bool AgwSaleCrcEnabled = settings::qempos::Debug::AGWIgCrc.def;   // a sale's checksum is compared
};
AgwSettings readAgwSettings();

// What the two loops of one till share.
struct AgwShared {
    AgwSettings settings;
    forecourt::pacing::AsyncLock AgwLock;  // held around a pump's idle clearing and its whole sale handling
};

// The tag type of a pump (or, for a multi-hose pump, [Tagging] Type) whose tag the pump reads.
inline constexpr const char* AgwTagType = "AGWSPD";

// The 22nd failed poll in a row takes the pump for stand-alone or damaged, and every 20th after;
// any answer but stand-alone sets the count back to 0.
inline constexpr forecourt::driverkit::ErrorLimits AgwErrorLimits{
    .warnAt = 0, .giveUpAt = 21, .afterGiveUp = 1, .afterAnswer = 0};

class AgwSpdLoop : public forecourt::driverkit::PumpDriver {
public:
    AgwSpdLoop(forecourt::driverkit::DriverContext& context, AgwShared& shared);

    // Opens the loop's port once; a port that does not open stays closed (Error.Log once).
    void Connect(int port) override;
    bool portOpen() const override { return line_.isOpen(); }
    forecourt::pacing::Task<> Poll(int pump) override;
    // Hose 1 of the pump into Totalise (a single-hose pump's reading, in tenths of a litre).
    forecourt::pacing::Task<bool> ReadShiftTotalisers(int pump) override;
    // Hose 1 to 4 of a multi-hose pump into Totalise, in whole litres; every reading is kept.
    forecourt::pacing::Task<bool> ReadHoseShiftTotalisers(int pump, int hose) override;
    // The tag held to the pump's reader; empty when none. Runs inside a poll of this loop, whose
    // turn it already has.
    forecourt::pacing::Task<std::string> ReadTag(int pump) override;

    // One exchange each; the single-hose routines are hose 1.
    forecourt::pacing::Task<Status> ReadHoseStatus(int pump, int hose);  // Error when no sound reply came
    forecourt::pacing::Task<> AuthoriseHose(int pump, int hose);
    forecourt::pacing::Task<bool> SendHosePrice(int pump, int hose);  // false when the price could not go
    forecourt::pacing::Task<bool> SendHosePrices(int pump);            // every hose of the pump; false when one failed
    forecourt::pacing::Task<bool> SendPreset(int pump);  // the prepaid money; false when refused or closed
    forecourt::pacing::Task<> ResetHose(int pump, int hose);           // the clear-hose frame

protected:
    void closeLine();
    // The clear-hose frame to hoses 1 to 4, 50 ms apart; a hose that fails does not stop the rest.
    forecourt::pacing::Task<> clearAllHoses(int pump);

private:
    enum class Event { None, Error, Idle, Call, Disp, Money, Alone, FirstCycle };

    forecourt::pacing::Task<> pollStep(int pump);
    forecourt::pacing::Task<Status> readPollStatus(int pump);
    forecourt::pacing::Task<Status> scanHoses(int pump, bool& alone);
    forecourt::pacing::Task<Status> settleStatus(int pump, Status status);
    forecourt::pacing::Task<> downloadPrices(int pump);
    forecourt::pacing::Task<bool> sendPrices(int pump);
    forecourt::pacing::Task<> onError(int pump);
    forecourt::pacing::Task<> onIdle(int pump);
    forecourt::pacing::Task<> onCall(int pump);
    forecourt::pacing::Task<> onDisp(int pump);
    forecourt::pacing::Task<> onFirstCycle(int pump);
    forecourt::pacing::Task<> onMoney(int pump);
    forecourt::pacing::Task<> handleCall(int pump, int hose);
    forecourt::pacing::Task<bool> presetAtCall(int pump);
    forecourt::pacing::Task<> takeFinishedSale(int pump, int hose);
    forecourt::pacing::Task<std::optional<forecourt::driverkit::PumpSaleData>> readStoredSale(int pump, int hose);
    forecourt::pacing::Task<std::optional<Sale>> readSaleReply(int pump, int hose);
    forecourt::pacing::Task<> clearStaleSales(int pump);
    forecourt::pacing::Task<> clearPendingHose(int pump);
    forecourt::pacing::Task<std::optional<double>> readTotaliser(int pump, int hose);
    bool storeTotaliser(int pump, int hose, double litres);
    forecourt::pacing::Task<int> findMoneyHose(int pump);

    bool singleHose(int pump) const;
    void clearAccountLine(int pump);
    void showErrorCode(int pump, int code);
    void refuse(int pump, const std::string& what, Reject reason);
    void statusTrace(int pump, const std::string& text);
    void saleTrace(int pump, const std::string& text);

    forecourt::driverkit::DriverContext& context_;
    forecourt::driverkit::DriverVoice voice_;
    forecourt::driverkit::CallRules callRules_;
    forecourt::driverkit::PacedLine line_;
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
    forecourt::pacing::Task<> ResetHoses(int pump) override { return clearAllHoses(pump); }
};

// Loop 2 has no close of its own (its port stays open until the till ends) and gets no hose resets
// from the technical menu.
class TfrmAgwSpd17 final : public AgwSpdLoop {
public:
    using AgwSpdLoop::AgwSpdLoop;
};

}  // namespace qem::till::drivers::agw
