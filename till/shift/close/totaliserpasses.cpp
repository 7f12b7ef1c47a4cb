/*
 * Runs the totaliser passes as one coroutine that walks the pumps in order and repeats the walk
 * for each pass. For each pump the protocol code selects a rule, the rule selects a driver and a
 * way of reading, and the outcome is marked in the run's readings. What is already read is known
 * from three places: the runner's own set of pumps, the run's readings and the flags in the pump
 * states. The read flags must be cleared before the first pass, or results of an earlier reading
 * would count as done.
 */
#include "till/shift/close/totaliserpasses.h"

#include "till/shift/close/passtable.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>

namespace qem::till::shift::close {
namespace {

// The passes announce one more than they run, as the status line always has.
constexpr int AnnouncedPasses = 5;

// One runner serves all passes of a close, because its two sets must last from pass to pass. It
// keeps references to the host, the run and the sale log, so these must outlive the passes.
class PassRunner {
public:
    PassRunner(forecourt::host::TfrmMainProt& host, ShiftCloseRun& run, const log::SaleLog& saleLog)
        : host_(host), pumps_(host.driverContext().pumps), pacer_(host.driverContext().pacer), run_(run),
          saleLog_(saleLog)
    {
    }

    void clearReadFlags()
    {
        for (auto& pump : pumps_) {
            pump.PumpTotesRead = false;
            pump.HoseTotesRead.fill(false);
        }
    }

    // Gives one pump its turn in one pass. A pump whose protocol has no rule is skipped without a
    // note, while a missing driver is logged.
    forecourt::pacing::Task<> readPump(int pump)
    {
        const auto& state = pumps_[pump];
        const PassRule* rule = passRule(state.PumpProtocol);
        if (!rule)
            co_return;
        forecourt::driverkit::PumpDriver* driver = host_.pumpDriverOf(rule->code);
        if (!driver) {
            noteMissingDriver(rule->code);
            co_return;
        }
        try {
            switch (readOf(*rule, state)) {
            case PassRead::DriverFilesItself:
                // Nothing is asked of the pump here; its hoses are simply marked as read. Doing so
                // again in each pass changes nothing.
                markCovered(*rule, pump);
                break;
            case PassRead::Pump:
            // readOf has already turned this value into Pump or Hose, so the label only completes
            // the switch.
            case PassRead::PumpWhenOneHose:
                co_await readByPump(*rule, *driver, pump);
                break;
            case PassRead::Hose:
                co_await readByHose(*rule, *driver, pump);
                break;
            }
        } catch (const std::exception&) {
            // A failure ends this pump's turn in the current pass only. The other pumps go on, and
            // the next pass asks again for what is still unread.
            saleLog_.WriteSaleLog(pump, rule->failureLine, 0, 0, 0);
        }
    }

private:
    static PassRead readOf(const PassRule& rule, const forecourt::PumpState& state)
    {
        if (rule.read == PassRead::PumpWhenOneHose)
            return state.PumpHoseCount == 1 ? PassRead::Pump : PassRead::Hose;
        return rule.read;
    }

    // A pump counts as done when its driver reported success or when the flag in its state was
    // set, whichever comes first.
    bool pumpDone(int pump) const { return pumpRead_.contains(pump) || pumps_[pump].PumpTotesRead; }
    bool hoseDone(int pump, int hose) const { return run_.readings.read(pump, hose) || pumps_[pump].HoseTotesRead[hose]; }

    int hosesToRead(const PassRule& rule, int pump) const
    {
        // With a last hose of 4, a configured count of 6 gives 4, and a count of 0 gives no hose
        // at all.
        return std::clamp(pumps_[pump].PumpHoseCount, 0, rule.lastHose);
    }

    void markCovered(const PassRule& rule, int pump)
    {
        // The lower bound is 1 here, unlike in hosesToRead: a successful pump read marks hose 1
        // even when the configured count is 0.
        const int last = rule.covers == PumpReadCovers::HoseOne ? 1 : std::clamp(pumps_[pump].PumpHoseCount, 1, rule.lastHose);
        for (int hose = 1; hose <= last; ++hose)
            run_.readings.markRead(pump, hose);
    }

    // The hoses a driver reading hose by hose within its pump read got, when not all of them.
    void markHosesRead(const PassRule& rule, int pump)
    {
        for (int hose = 1; hose <= hosesToRead(rule, pump); ++hose)
            if (pumps_[pump].HoseTotesRead[hose])
                run_.readings.markRead(pump, hose);
    }

    // Asks for the whole pump up to the rule's number of tries, stopping at the first success. A
    // pump that is already done returns before the pause, so later passes lose no time on it.
    forecourt::pacing::Task<> readByPump(const PassRule& rule, forecourt::driverkit::PumpDriver& driver, int pump)
    {
        if (pumpDone(pump))
            co_return;
        for (int tries = 0; tries < rule.triesPerPass && !pumpDone(pump); ++tries) {
            if (co_await driver.ReadShiftTotalisers(pump)) {
                pumpRead_.insert(pump);
                markCovered(rule, pump);
            }
            // Runs after failed tries too, so hoses that were read are kept even if the pump as a
            // whole never succeeds.
            markHosesRead(rule, pump);
        }
        co_await pacer_.pause(rule.pauseAfterPumpRead);
    }

    // Asks each unread hose once per pass; the rule's tries per pass are not used here, so a
    // failed hose waits for the next pass.
    forecourt::pacing::Task<> readByHose(const PassRule& rule, forecourt::driverkit::PumpDriver& driver, int pump)
    {
        const int present = hosesToRead(rule, pump);
        // Stays true when there are no hoses to read, so such a pump returns without any request.
        bool allRead = true;
        for (int hose = 1; hose <= present; ++hose)
            allRead = allRead && hoseDone(pump, hose);
        if (allRead)
            co_return;
        for (int hose = 1; hose <= present; ++hose) {
            if (hoseDone(pump, hose))
                continue;
            if (co_await driver.ReadHoseShiftTotalisers(pump, hose))
                run_.readings.markRead(pump, hose);
            // The pause follows each hose that was asked, whether or not it answered; skipped
            // hoses cost none.
            co_await pacer_.pause(rule.pauseAfterHoseRead);
        }
    }

    void noteMissingDriver(int code)
    {
        // The insert fails for a code already in the set, so several pumps of one type over four
        // passes give a single log entry.
        if (!notedCodes_.insert(code).second)
            return;
        run_.logError("No driver for protocol code " + std::to_string(code) + " (" +
                      std::string(forecourt::host::pumpTypeOf(code)) +
                      ") in this till - its totalisers are not read at the shift close");
    }

    forecourt::host::TfrmMainProt& host_;
    forecourt::PumpStates& pumps_;
    forecourt::pacing::Pacer& pacer_;
    ShiftCloseRun& run_;
    const log::SaleLog& saleLog_;
    std::set<int> pumpRead_;
    std::set<int> notedCodes_;
};

forecourt::pacing::Task<> runPasses(forecourt::host::TfrmMainProt& host, ShiftCloseRun& run,
                                    const log::SaleLog& saleLog)
{
    // The runner lives in the coroutine's frame and so survives every wait between reads.
    PassRunner passes(host, run, saleLog);
    passes.clearReadFlags();
    // The cap keeps a larger configured pump count from indexing past the pump states.
    const int pumpCount = std::min(run.till.PumpCount, forecourt::PumpStates::Last);
    for (int pass = 1; pass <= TotaliserPasses; ++pass)
        for (int pump = 1; pump <= pumpCount; ++pump) {
            // The bar is set afresh for each pump and then moved by the pump's number, so pump 3
            // of 8 shows as 3 out of 8.
            run.screen.resetStepBar(pumpCount);
            run.screen.stepStepBar(pump);
            run.screen.showStatus("Reading Totaliser Pump " + std::to_string(pump) + "    -> Loop " +
                                  std::to_string(pass) + " Of " + std::to_string(AnnouncedPasses) + " Loops");
            co_await passes.readPump(pump);
        }
}

}  // namespace

forecourt::pacing::Task<> RunTotaliserPasses(forecourt::host::TfrmMainProt& host, ShiftCloseRun& run,
                                             const log::SaleLog& saleLog)
{
    return runPasses(host, run, saleLog);
}

}  // namespace qem::till::shift::close
