#pragma once
// The Tokheim drivers on the driver kit. TFrmTokA drives loop A (protocol code "Tokheim A"): every
// pump's status with its retries, the price download of an idle pump, the totaliser handshake
// around each delivery (the initial reading after a restart, the call reading, the reading after
// the sale, each tested by the kit's totaliser tests), the authorisation with its preset and the
// sale collection that hands the delivery to the posting. TfrmTokB drives loop B (tokbprot.h).
// Nothing here opens a message box: a value that cannot go is written to Error.Log once, to the
// pump's message list and to its tile, and the pump waits.

#include "domain/pumpfile/pumpfile.h"
#include "till/drivers/tokheim/driver/tokline.h"
#include "till/forecourt/dispenserstate.h"
#include "till/forecourt/driverkit/callrules.h"
#include "till/forecourt/driverkit/deliveryend.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/drivervoice.h"
#include "till/forecourt/driverkit/errorcount.h"
#include "till/forecourt/driverkit/pumpdriver.h"
#include "till/forecourt/driverkit/totalisertests.h"
#include "till/forecourt/pacing/asynclock.h"
#include "till/forecourt/pacing/task.h"

#include <optional>
#include <string>

namespace qem::till::drivers::tokheim {

// What the two loops of one till share.
struct TokheimShared {
    forecourt::pacing::AsyncLock TokheimLock;  // held around a pump's idle stretch
};

// The kinds of reading of the running totals.
enum class TotesKind { Call, Init, Sale };

class TFrmTokA final : public forecourt::driverkit::PumpDriver {
public:
    TFrmTokA(forecourt::driverkit::DriverContext& context, TokheimShared& shared);

    // Opens the loop's port once; throws when it does not open (the port stays closed).
    void Connect(int port) override { line_.connect(port); }
    bool portOpen() const override { return line_.isOpen(); }
    forecourt::pacing::Task<> Poll(int pump) override;
    forecourt::pacing::Task<bool> ReadShiftTotalisers(int pump) override;

    // The truck-stop preset: the unit price of that level to a single-hose pump.
    forecourt::pacing::Task<> PresetPump(int pump, int priceLevel);

    // The exchanges, for tests.
    forecourt::pacing::Task<std::optional<Status>> ReadStatus(int pump, bool delivering);
    forecourt::pacing::Task<> HandleCall(int pump);
    forecourt::pacing::Task<> CollectSale(int pump, const DispenserLayout& layout);

private:
    enum class Handling { Nothing, Price, Error, Idle, Call, Delivering, EndedByPump, Reset, Money };

    forecourt::pacing::Task<> pollStep(int pump);
    // False when the pump is not to be polled (disabled, no type, an address it cannot have).
    forecourt::pacing::Task<bool> knowDispenser(int pump, bool disabled);
    bool addressUsable(int pump, const DispenserLayout* layout);
    std::optional<Status> lookStatus();
    Handling chooseHandling(int pump, std::optional<Status> status, forecourt::DispenserState& shown);

    forecourt::pacing::Task<> onReset(int pump, const DispenserLayout& layout);
    forecourt::pacing::Task<> onPrice(int pump, const DispenserLayout& layout);
    forecourt::pacing::Task<> onError(int pump);
    forecourt::pacing::Task<> onIdle(int pump, bool debtor);
    forecourt::pacing::Task<> onDelivering(int pump);
    forecourt::pacing::Task<> onEndedByPump(int pump);

    forecourt::pacing::Task<bool> sendPrice(int pump, const DispenserLayout& layout, int level);
    forecourt::pacing::Task<> sendUnitPriceRounds(int pump, const DispenserLayout& layout, std::uint64_t digits);
    forecourt::pacing::Task<bool> callTotals(int pump, const DispenserLayout& layout, int hose);
    forecourt::pacing::Task<> authorise(int pump, const DispenserLayout& layout, int hose);
    forecourt::pacing::Task<> authoriseMpd(int pump, const DispenserLayout& layout, int hose);
    forecourt::pacing::Task<> authoriseSingle(int pump, const DispenserLayout& layout);
    forecourt::pacing::Task<> markCallHose(int pump, int hose);
    void setLimits(int pump, double volumeLimit, text::Currency price);
    double deliveryLimit(int pump, int hose);

    // The running totals of the reply waiting; stores the kind's reading. True when stored.
    forecourt::pacing::Task<bool> readRunningTotals(int pump, const DispenserLayout& layout, int hose, TotesKind kind);
    forecourt::pacing::Task<std::optional<forecourt::driverkit::PumpSaleData>> readSaleData(
        int pump, const DispenserLayout& layout);
    forecourt::pacing::Task<> testSale(int pump, const DispenserLayout& layout, int hose);

    void show(int pump, forecourt::DispenserState state, const std::string& text = {});
    void showVariance(int pump);
    forecourt::pacing::Task<> writeFile(int pump, domain::pumpfile::PumpFileChanges changes);

    forecourt::driverkit::DriverContext& context_;
    TokheimShared& shared_;
    forecourt::driverkit::DriverVoice voice_;
    forecourt::driverkit::CallRules callRules_;
    forecourt::driverkit::TotaliserTests totes_;
    TokheimLine line_;
    forecourt::driverkit::ErrorLimits errors_;
};

}  // namespace qem::till::drivers::tokheim
