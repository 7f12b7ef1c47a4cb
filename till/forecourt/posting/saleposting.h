#pragma once
// The posting of a finished delivery: ReadPumpSale takes the sale from the pump's file,
// CommitSale books its six remembered steps and resets the pump when all are done.
//
// Each step's booking and its entry in the posting journal commit in one transaction across the
// folders it writes; the step flag of the pump file follows. A step whose flag is clear asks
// the journal first, so a restart between a commit and its flag write books nothing twice, and a
// restart anywhere else resumes at the first step not done. A step that keeps failing is tried
// again at every poll: the delivery stays pending, its failure is written to the logs once, and
// after the eleventh failed check the pump's tile shows which table holds it up. A step that fails
// because the station's database server cannot be reached shows that on the tile at once, and
// the steps after it wait for the next poll.

#include "domain/pumpfile/pumpfilestate.h"
#include "platform/clock/clock.h"
#include "platform/db/transaction.h"
#include "platform/log/errorlogwriter.h"
#include "platform/log/salelog.h"
#include "till/forecourt/driverkit/salehandover.h"
#include "till/forecourt/pacing/pacer.h"
#include "till/forecourt/pacing/task.h"
#include "till/forecourt/posting/currentpumpsale.h"
#include "till/forecourt/posting/fuelchain.h"
#include "till/forecourt/posting/postingbookings.h"
#include "till/forecourt/posting/postingscreen.h"
#include "till/forecourt/pumpstate.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace qem::till::forecourt::posting {

struct PostingEnvironment {
    PumpStates& pumps;
    PostingScreen& screen;
    clock::Clock& clock;  // the time of day
    pacing::Pacer& pacer;  // the pauses between the steps
    log::ErrorLogWriter writeErrorLog;
    const log::SaleLog& saleLog;
    std::function<bool()> AutoSaleMode;
    std::function<std::string()> CashierName;
    bool DebugSaleInfo = false;
    bool DebugWayneDirectSale = false;
    // Whether each auto sale is printed, as the last entry into the mode chose; unset, none is.
    std::function<bool()> PrintAutoSales = {};
    // The account posting of auto sales; without it an account's auto sale stays pending.
    AccountAutoSale* accountSales = nullptr;
};

class SalePosting final : public driverkit::SaleHandOver {
public:
    explicit SalePosting(PostingEnvironment environment);

    // True when the pump's file holds a delivery not yet posted; it is then CurrentPumpSale.
    bool ReadPumpSale(int pump) override;
    // Books the steps not yet done, with the posting's pauses between them; the pump is reset
    // once all six are.
    pacing::Task<> CommitSale(int pump) override;
    // The Wayne M70 road: decides from the hose's totalisers whether the pump's delivery took
    // place. A sale is posted as CommitSale posts it, and stays pending like one while a step
    // fails; no sale resets the pump. True when a decision was taken.
    pacing::Task<bool> VerifySaleByTotes(int pump) override;
    // Clears the pump's sale without posting what is left of it.
    void ResetPumpAfterSale(int pump, const std::string& reason) override;
    // False when the pump could not be reset; its sale then stays pending.
    bool resetPump(int pump);

    const CurrentPumpSale& currentPumpSale() const { return CurrentPumpSale_; }
    // The tag handling leaves a waiting account here, and the cashier's authorisation its attendant.
    // The posting books its own copy of the sale, so what a window changes here while a step
    // pauses is not booked.
    CurrentPumpSale& currentPumpSale() { return CurrentPumpSale_; }
    const FuelChain& fuelChain() const { return chain_; }

private:
    // The delivery as it was read from the pump's file, with the pump's account at that moment.
    struct Delivery {
        CurrentPumpSale sale;
        PumpState pump;
    };
    struct PumpPosting {
        std::set<std::string> logged;  // lines already written for the pending delivery
        std::string stuckOn;           // what the pump's tile shows of a stuck posting
        bool serverGone = false;       // a step of the current check found the server gone
    };

    // Reads the delivery into loaded_ and shows it in CurrentPumpSale; `debtorKey`: the file's
    // Debtor key also marks the pump's sale as an account's.
    void takeSale(int pump, const domain::pumpfile::PumpFileState& stored, const std::string& noHoseText,
                  bool debtorKey = false);
    // Runs the steps not yet done; resets the pump when all are, or counts the failed check.
    pacing::Task<> postLoadedSale(bool refreshStack);
    void announceAutoSale(bool allDone);
    bool runStep(int step, bool autoSale);
    std::optional<HoseTotalisers> book(int step, bool autoSale);
    void bookAutoSale();
    // Commits the step, with the invoice counter when the step booked an account's sale.
    void commitStep(qem::db::Transaction& transaction);
    std::string accountFailureLine() const;
    void markStep(int step, bool done, const std::optional<HoseTotalisers>& totalisers);
    void reportUndone(int step, bool autoSale);
    void showStuck(int pump, const std::string& text);
    // Error.Log and Sale.Log lines, each written once while the pump's delivery is pending.
    void logErrorOnce(int pump, const std::string& line);
    void logSaleOnce(int pump, std::string_view comment, double amount, double litres, double ppl);
    std::string saleFields() const;
    std::string verifyFields(double recordedTote) const;

    PostingEnvironment env_;
    FuelChain chain_;
    CurrentPumpSale CurrentPumpSale_;
    Delivery loaded_;     // what the steps book
    int loadedPump_ = 0;  // the pump whose sale loaded_ holds, 0 for none
    std::optional<domain::documents::CounterAdvance> invoiceAdvance_;  // of the step being booked
    domain::pumpfile::OneBasedArray<PumpPosting, domain::pumpfile::MaxPumps> posting_{};
};

}  // namespace qem::till::forecourt::posting
