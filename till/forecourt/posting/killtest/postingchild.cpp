// Posts the planned deliveries against the station that QEM_DRIVE_C names, as a till with one
// driver would: hand a pump's finished delivery over through its pump file, then poll the
// posting until the pump is reset. Started again after it was killed, it resumes from the pump
// files, the posting journal and the pump side's record.
//
//   qem_posting_child <pump side file> <deliveries> <all|one> [accounts] [pumps=<first>-<last>]
//
// "one" stops once the delivery in hand is done. With "accounts" the till is in auto-sale mode and
// every delivery follows an accepted tag of the demo's account 1001. With "pumps=" it posts only
// the plan's deliveries on those pumps, as one of two tills of a station that share its tables. Every step of progress writes one byte to
// file descriptor 3, so that a parent can kill the child at a chosen point.

#include "domain/pumpfile/pumpfile.h"
#include "platform/clock/systemclock.h"
#include "platform/log/salelog.h"
#include "testing/demo/demoaccounts.h"
#include "testing/process/killablechild.h"
#include "till/accounts/autosale/debtorautosale.h"
#include "till/forecourt/posting/killtest/deliveryplan.h"
#include "till/forecourt/posting/killtest/killableposting.h"
#include "till/forecourt/posting/saleposting.h"
#include "till/forecourt/pumpstaterestore.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace qem;
using qem::testing::process::reportProgress;
namespace k = qem::domain::pumpfile::pumpkeys;
namespace killtest = qem::till::forecourt::posting::testing;

// Polls after which a delivery that is still pending counts as stuck.
constexpr int MaxPolls = 20;

// The posting's pauses mark progress instead of waiting.
class ProgressClock final : public qem::clock::Clock {
public:
    qem::clock::LocalDateTime now() const override { return system_.now(); }
    void sleepFor(std::chrono::milliseconds) override { reportProgress(); }

private:
    qem::clock::SystemClock system_;
};

class QuietScreen final : public qem::till::forecourt::posting::PostingScreen {
public:
    void LogPumpMessage(int, const std::string&) override {}
    void RaiseSaleSound() override {}
    void RefreshStackStates() override {}
    void PrintAutoSaleLine(const std::string&, int, const std::string&, const std::string&) override {}
    void ShowPostingError(int pump, const std::string& text) override
    {
        if (!text.empty())
            std::cerr << "pump " << pump << ": " << text << '\n';
    }
};

// The driver's part: the delivery starts, then its data is read from the pump once.
void handOver(const killtest::PlannedDelivery& delivery, qem::till::forecourt::PumpState& state,
              const std::string& account)
{
    qem::domain::pumpfile::PumpFile file(delivery.pump);
    if (!file.read(k::IdleToDisp)) {
        file.apply(qem::domain::pumpfile::PumpFileChanges()
                       .set(k::IdleToDisp, true)
                       .set(k::SaleOK, false)
                       .set(k::Status, "Disp")
                       .set(k::Hose, delivery.hose)
                       .set(k::Attendant, delivery.attendant)
                       .set(k::AccNum, account));
        reportProgress();
    }
    if (!file.read(k::Step(1))) {
        file.storeSaleData(delivery.money, delivery.litres, delivery.ppl);
        reportProgress();
    }
    state.SaleStepDone[1] = true;
}

// The pumps a till posts for: all of the plan's unless told otherwise.
struct PumpRange {
    int first = 1;
    int last = killtest::PlanPumps;
    bool holds(int pump) const { return pump >= first && pump <= last; }
};

int run(const std::filesystem::path& sideFile, int deliveries, bool oneOnly, bool toAccount, PumpRange own)
{
    ProgressClock clock;
    qem::till::forecourt::pacing::ClockPacer pacer(clock);
    QuietScreen screen;
    qem::log::SaleLog saleLog(clock);
    qem::till::forecourt::PumpStates pumps{};
    restorePumpStates(pumps, killtest::PlanPumps);
    std::vector<std::string> errors;
    qem::till::accounts::autosale::DebtorAutoSalePosting accounts({clock, [] { return 1; }, [] { return 1; }});
    qem::till::forecourt::posting::SalePosting posting(killtest::killablePosting(pumps, screen, clock, pacer,
                                                  [&](const std::string& line) { errors.push_back(line); },
                                                  saleLog, toAccount ? &accounts : nullptr));
    const std::string account = toAccount ? std::to_string(qem::testing::demo::kDemoDiscountAccount) : std::string();

    killtest::PumpSide side = killtest::readPumpSide(sideFile);
    while (side.next < deliveries) {
        const auto delivery = killtest::plannedDelivery(side.next);
        if (!own.holds(delivery.pump)) {
            side = {side.next + 1, false};
            continue;
        }
        if (!side.taken) {
            handOver(delivery, pumps[delivery.pump], account);
            side.taken = true;
            killtest::writePumpSide(sideFile, side);
            reportProgress();
        }
        int polls = 0;
        while (posting.ReadPumpSale(delivery.pump)) {
            if (++polls > MaxPolls) {
                std::cerr << "delivery " << side.next << " still pending after " << MaxPolls << " polls\n";
                return 3;
            }
            posting.CommitSale(delivery.pump).result();
        }
        side = {side.next + 1, false};
        killtest::writePumpSide(sideFile, side);
        reportProgress();
        if (oneOnly)
            break;
    }
    for (const auto& line : errors)
        std::cerr << "Error.Log: " << line << '\n';
    return errors.empty() ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    bool toAccount = false;
    PumpRange own;
    bool understood = args.size() >= 3 && (args[2] == "all" || args[2] == "one");
    for (std::size_t i = 3; understood && i < args.size(); ++i) {
        if (args[i] == "accounts")
            toAccount = true;
        else
            understood = std::sscanf(args[i].c_str(), "pumps=%d-%d", &own.first, &own.last) == 2;
    }
    if (!understood) {
        std::cerr << "usage: qem_posting_child <pump side file> <deliveries> <all|one> [accounts] "
                     "[pumps=<first>-<last>]\n";
        return 64;
    }
    try {
        return run(args[0], std::stoi(args[1]), args[2] == "one", toAccount, own);
    } catch (const std::exception& failure) {
        std::cerr << "qem_posting_child: " << failure.what() << '\n';
        return 1;
    }
}
