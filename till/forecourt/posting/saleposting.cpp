/*
 * Books a finished delivery from the pump file into the till's tables in six steps, which can
 * break off at any point and be taken up again. ReadPumpSale or VerifySaleByTotes loads the sale
 * into loaded_, and postLoadedSale runs each step not yet flagged done: runStep commits the
 * booking with its journal entry, then markStep sets the flag. When all six are done resetPump
 * clears the sale; otherwise it stays pending for the next call. loaded_ holds one sale at a time,
 * so a pump must be loaded before it is posted, while posting_ remembers per pump what was already
 * logged and shown.
 */
#include "till/forecourt/posting/saleposting.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/errors.h"
#include "platform/db/transaction.h"
#include "platform/db/value.h"
#include "platform/text/dateformat.h"
#include "platform/text/floatformat.h"
#include "platform/text/numbertext.h"
#include "till/forecourt/posting/postingjournal.h"
#include "till/forecourt/posting/postingsteps.h"
#include "till/forecourt/posting/totesverdict.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <vector>

namespace qem::till::forecourt::posting {
namespace {

using namespace std::chrono_literals;
namespace k = domain::pumpfile::pumpkeys;

constexpr auto StepPause = 20ms;
constexpr auto CompletionPause = 30ms;
// Failed checks after which a pending delivery is shown as held up.
constexpr int FailedChecksShown = 10;
// The tile of a pump whose posting waits for the server.
const std::string ServerGoneText =
    std::string(qem::db::kServerUnreachableText) + ": the sale is kept and booked once it is back";

// A failure of one part of a step, with the line that names it.
class StepFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Inside a catch block: the failure goes on as a StepFault with the line that names it, except a
// lost server, which goes on as itself so that the posting waits for it.
[[noreturn]] void throwFault(std::string line)
{
    // The bare throw brings back the exception being handled so that its type can be tested.
    // Without one in flight it would end the program, hence the rule to call this only from a
    // catch block.
    try {
        throw;
    } catch (const qem::db::ServerUnreachable&) {
        throw;
    } catch (...) {
        throw StepFault(std::move(line));
    }
}

// NotBooked passes unchanged because runStep writes no error line of its own for it. Wrapped in a
// StepFault it would be logged.
template <typename Work>
void orFault(std::string_view line, Work work)
{
    try {
        work();
    } catch (const NotBooked&) {
        throw;
    } catch (const std::exception&) {
        throwFault(std::string(line));
    }
}

std::string moneyString(text::Currency money) { return qem::db::formatMoney({money.raw()}); }

std::string leading(const std::string& text, std::size_t length) { return text.substr(0, length); }

bool allStepsDone(const PumpState& state)
{
    for (int step = FirstPostingStep; step <= LastPostingStep; ++step)
        if (!state.SaleStepDone[step])
            return false;
    return true;
}

}  // namespace

SalePosting::SalePosting(PostingEnvironment environment)
    : env_(std::move(environment)), chain_(env_.writeErrorLog)
{
}

// True only when the file could be read and holds a delivery not yet reset (IdleToDisp). A read
// that fails halfway may leave loaded_ partly filled.
bool SalePosting::ReadPumpSale(int pump)
{
    bool pending = false;
    try {
        const domain::pumpfile::PumpFileState stored = domain::pumpfile::PumpFile(pump).load();
        if (stored.Main.IdleToDisp) {
            takeSale(pump, stored, "******No Hose Number Set for Read Ini Records******");
            pending = true;
        }
    } catch (const std::exception&) {
        logErrorOnce(pump, "Unable to read Pump Data from INI file for Sale Verify Pump : " + std::to_string(pump) +
                               " Hose : " + std::to_string(loaded_.sale.Hose));
    }

    // This is the gate for CommitSale: after a failed or empty read it is 0, and CommitSale for
    // this pump then books nothing.
    loadedPump_ = pending ? pump : 0;
    const auto& sale = loaded_.sale;
    if (!pending && env_.DebugSaleInfo)
        env_.saleLog.WriteSaleLog(pump, " ReadINI Records Fail", sale.Money.toDouble(), sale.Litres,
                                  sale.PPL.toDouble());
    if (env_.DebugWayneDirectSale)
        env_.screen.LogPumpMessage(pump,
                                   std::to_string(sale.Hose) + (pending ? " Read Ini Data Passed" : " Read Ini Data Fail"));
    return pending;
}

void SalePosting::takeSale(int pump, const domain::pumpfile::PumpFileState& stored, const std::string& noHoseText,
                           bool debtorKey)
{
    auto& sale = loaded_.sale;
    auto& state = env_.pumps[pump];
    sale.Pump = pump;
    sale.Attendant = stored.Sale.Attendant;
    sale.Money = stored.Sale.Money;
    sale.Litres = stored.Sale.Liter;
    sale.PPL = stored.Sale.PPL;
    sale.LiterTote = stored.Sale.LiterTote;
    sale.Hose = stored.Main.Hose;
    domain::pumpfile::PumpFile file(pump);
    // A delivery without a hose is booked on hose 1. The number is written back, so the next load
    // finds 1 and does not come through here again.
    if (sale.Hose == 0) {
        sale.Hose = 1;
        file.write(k::Hose, 1);
        env_.saleLog.WriteSaleLog(pump, noHoseText, 0, 0, 909);
        logErrorOnce(pump, noHoseText + "  Pump : " + std::to_string(pump) + " Hose : 1");
    }
    // Needs the hose as corrected above, since the grade depends on it.
    sale.FuelType = chain_.GetGradeType(pump, sale.Hose);

    const auto& debtor = stored.Debtor;
    state.PumpAccNum = leading(debtor.AccNum, domain::pumpfile::PumpAccNumLength);
    state.PumpAccName = leading(debtor.AccName, domain::pumpfile::PumpAccNameLength);
    // An account number alone makes the sale a debtor sale, in the file as well as in memory. In
    // auto-sale mode bookAutoSale goes by this flag to choose between the account and the AutoAtt
    // row.
    if (!state.PumpAccNum.empty()) {
        file.write(k::Debtor, true);
        state.PumpDebtor = true;
    }
    state.PumpVechNum = leading(debtor.VechNum, domain::pumpfile::PumpVechNumLength);
    sale.AccNum = debtor.AccNum;
    sale.AccName = debtor.AccName;
    sale.VechNum = debtor.VechNum;
    sale.FleetNum = debtor.FleetNum;
    sale.OrderNum = debtor.OrderNum;
    sale.OdoMeter = debtor.OdoMeter;
    sale.Driver = debtor.Driver;
    sale.DriverNum = debtor.DriverNum;
    // The hose indexes the arrays of readings, so one outside the pump's range gets 0 instead of a
    // read past their end.
    const bool knownHose = sale.Hose >= 1 && sale.Hose <= static_cast<int>(domain::pumpfile::HosesPerPump);
    sale.Mechanical = knownHose ? stored.Sale.Mechanical[sale.Hose] : 0.0;
    sale.Electronic = knownHose ? stored.Sale.Electronic[sale.Hose] : 0.0;
    // The file's own Debtor key can only raise the flag, never clear it, so a sale with an account
    // number but no key stays a debtor sale.
    if (debtorKey)
        state.PumpDebtor = state.PumpDebtor || debtor.Debtor;
    // The copy is taken after the account fields are set, because AddStackRow writes its row from
    // loaded_.pump and not from the live state.
    loaded_.pump = state;
    CurrentPumpSale_ = sale;
}

pacing::Task<> SalePosting::CommitSale(int pump)
{
    if (loadedPump_ == pump)
        co_await postLoadedSale(true);
}

// True means the sale was judged and acted on, not that it is fully booked: steps can still be
// pending. False means that the pump file or the recorded totaliser could not be read, and nothing
// was posted or reset.
pacing::Task<bool> SalePosting::VerifySaleByTotes(int pump)
{
    auto& sale = loaded_.sale;
    double recorded = 0.0;
    try {
        const domain::pumpfile::PumpFileState stored = domain::pumpfile::PumpFile(pump).load();
        takeSale(pump, stored, "******No Hose Number Set******", true);
    } catch (const std::exception&) {
        logErrorOnce(pump, "Unable to read Pump Data from INI file for Sale Verify Pump : " + std::to_string(pump) +
                               " Hose : " + std::to_string(sale.Hose));
        co_return false;
    }
    loadedPump_ = pump;
    try {
        recorded = recordedHoseTote(pump, sale.Hose);
    } catch (const std::exception&) {
        logErrorOnce(pump, "Code(23455) - Verify Sale Error  Pump Nu : " + verifyFields(recorded));
        co_return false;
    }

    const auto judgement = judgeByTotes(recorded, sale.LiterTote, sale.Litres);
    if (env_.DebugSaleInfo) {
        env_.screen.LogPumpMessage(pump, " Db File Tote : " + text::floatToStr(recorded));
        env_.screen.LogPumpMessage(pump, " Ini File Tote : " + text::floatToStr(sale.LiterTote));
        env_.screen.LogPumpMessage(pump, " Ini Sale Lit : " + text::floatToStr(sale.Litres));
        if (judgement.difference)
            env_.screen.LogPumpMessage(pump, " Diff :  " + text::floatToStr(*judgement.difference));
    }
    switch (judgement.verdict) {
    case TotesVerdict::NoSale:
        if (env_.DebugSaleInfo)
            env_.screen.LogPumpMessage(pump, "Reset On Equal Totes");
        // Nothing is booked here; the pump is only cleared.
        resetPump(pump);
        co_return true;
    case TotesVerdict::NormalSale:
        if (env_.DebugSaleInfo)
            env_.screen.LogPumpMessage(pump, "**** Normal Sale ***: " + moneyString(sale.Money));
        co_await postLoadedSale(true);
        co_return true;
    case TotesVerdict::SmallSale:
    case TotesVerdict::ForcedSale:
        if (env_.DebugSaleInfo)
            env_.screen.LogPumpMessage(pump, "---Zero Sale Rands :---" + moneyString(sale.Money));
        logErrorOnce(pump, "Code(777) - Update Force Sale  Pump Nu : " + verifyFields(recorded));
        // Both verdicts post the sale in full. They differ only in the refresh: a forced sale
        // leaves the stack display alone unless the till is in auto-sale mode.
        co_await postLoadedSale(judgement.verdict == TotesVerdict::SmallSale || env_.AutoSaleMode());
        co_return true;
    }
    co_return true;
}

pacing::Task<> SalePosting::postLoadedSale(bool refreshStack)
{
    const int pump = loaded_.sale.Pump;
    auto& state = env_.pumps[pump];
    // Read once, so that a change of mode during the pauses cannot mix normal and auto-sale steps
    // within this pass.
    const bool autoSale = env_.AutoSaleMode();

    bool booked = false;
    posting_[pump].serverGone = false;
    for (int step = FirstPostingStep; step <= LastPostingStep; ++step) {
        // Steps are independent. If step 3 fails, 4 to 7 are still booked, and the next call runs
        // step 3 alone.
        if (state.SaleStepDone[step])
            continue;
        co_await env_.pacer.pause(StepPause);
        // runStep must stay on the left of ||. The other way round, the first booked step would
        // short-circuit the expression and the remaining ones would never run.
        booked = runStep(step, autoSale) || booked;
        // The steps left would each wait for the server in vain: the next poll tries them.
        if (posting_[pump].serverGone)
            break;
    }
    const bool allDone = allStepsDone(state);
    // Only a check that booked something sounds and prints, so that a delivery tried again at
    // every poll does not sound at every poll.
    if (autoSale && booked) {
        try {
            announceAutoSale(allDone);
        } catch (const std::exception&) {
            // A slip that cannot be printed must not hold up the pump.
            logErrorOnce(pump, "Unable to complete Sale Verify  Pump : " + std::to_string(pump) +
                                   " Hose : " + std::to_string(loaded_.sale.Hose));
        }
    }

    if (allDone) {
        env_.screen.RaiseSaleSound();
        // If the reset fails the flags stay done, so the next call books nothing more and tries
        // the reset again.
        if (resetPump(pump)) {
            co_await env_.pacer.pause(CompletionPause);
            if (refreshStack)
                env_.screen.RefreshStackStates();
        }
        co_return;
    }

    if (env_.DebugWayneDirectSale)
        env_.screen.LogPumpMessage(pump, "Sale Verify Failed");
    ++state.PumpSaleFailCount;
    // The tile appears at the eleventh failed check, when the count passes 10. A lost server is
    // left out because runStep has already shown its own text.
    if (state.PumpSaleFailCount > FailedChecksShown && !posting_[pump].serverGone) {
        // Names the highest step not done: with 3 and 5 open it is 5, "Grade.Db". The search needs
        // no lower bound, since at least one step is undone on this path.
        int lastUndone = LastPostingStep;
        while (state.SaleStepDone[lastUndone])
            --lastUndone;
        reportUndone(lastUndone, autoSale);
    }
}

void SalePosting::announceAutoSale(bool allDone)
{
    env_.screen.RaiseSaleSound();
    // The sound comes with any new booking, the slip only once the whole sale is booked.
    // PrintAutoSales may be unset, so it is tested before it is called.
    if (allDone && env_.PrintAutoSales && env_.PrintAutoSales()) {
        const auto& sale = loaded_.sale;
        env_.screen.PrintAutoSaleLine(
            text::timeToStr(env_.clock.now()), sale.Pump,
            text::numberText(sale.Money.toDouble(), text::RegionalSettings::current().currencyDecimals),
            sale.Attendant);
    }
}

// Returns whether this call booked something, not whether the step is done. A step found in the
// journal is marked done yet returns false, so it does not set off the announcement again.
bool SalePosting::runStep(int step, bool autoSale)
{
    const auto& info = postingStep(step, autoSale);
    const int pump = loaded_.sale.Pump;
    std::optional<HoseTotalisers> totalisers;
    bool bookedNow = false;
    try {
        // The journal's folder is always in the transaction, because the entry must commit with
        // the booking. A folder is added once only: step 4 names ConfigData, which is the
        // journal's own, and so runs over a single folder.
        std::vector<qem::db::Database> folders{PostingJournal::folder()};
        for (const auto alias : info.folders) {
            auto folder = qem::db::Database::fromAlias(alias);
            if (std::ranges::find(folders, folder) == folders.end())
                folders.push_back(std::move(folder));
        }
        qem::db::Transaction transaction(folders);
        // An invoice number advance left from an earlier attempt must not be committed with this
        // step.
        invoiceAdvance_.reset();
        // An entry here with a clear flag means an earlier run stopped between the commit and
        // markStep. Booking again would count the sale twice, so only the flag is made good; step
        // 6 also fetches the totalisers that markStep has to write to the pump file.
        if (!PostingJournal::isBooked(pump, step)) {
            totalisers = book(step, autoSale);
            PostingJournal::markBooked(pump, step);
            bookedNow = true;
        } else if (step == 6) {
            totalisers = readTotalisers(loaded_.sale.Pump, loaded_.sale.Hose);
        }
        commitStep(transaction);
    } catch (const std::exception& failure) {
        const auto& sale = loaded_.sale;
        // A StepFault brings its finished line and NotBooked gets none. Any other failure takes
        // the step's line, with pump, hose and money added unless that line stands alone.
        if (dynamic_cast<const StepFault*>(&failure))
            logErrorOnce(pump, failure.what());
        else if (!dynamic_cast<const NotBooked*>(&failure))
            logErrorOnce(pump, info.failureLineAlone ? std::string(info.failureLine)
                                                     : std::string(info.failureLine) + saleFields());
        for (const auto name : info.saleLogNames)
            logSaleOnce(pump, name, sale.Money.toDouble(), sale.Litres, sale.PPL.toDouble());
        if (dynamic_cast<const qem::db::ServerUnreachable*>(&failure)) {
            posting_[pump].serverGone = true;
            showStuck(pump, ServerGoneText);
        }
        markStep(step, false, std::nullopt);
        return false;
    }
    // Only after the commit. A flag set earlier would make a restart skip a step whose booking was
    // lost.
    markStep(step, true, totalisers);
    return bookedNow;
}

std::optional<HoseTotalisers> SalePosting::book(int step, bool autoSale)
{
    const auto& sale = loaded_.sale;
    const DeliveryStamp stamp{env_.CashierName(), env_.clock.now()};
    switch (step) {
    case 2:
        if (autoSale)
            bookAutoSale();
        else
            AddStackRow(sale, loaded_.pump, stamp);
        return std::nullopt;
    case 3:
        if (autoSale)
            AddAutoHoseTotals(sale);
        else
            AddPumpSaleRow(sale, stamp);
        return std::nullopt;
    case 4:
        AddHoseTotals(sale);
        return std::nullopt;
    case 5:
        AddGradeTotals(sale);
        return std::nullopt;
    case 6:
        return UpdateTotalisers(sale.Pump, sale.Hose, sale.Money, sale.Litres);
    // This is step 7, as postingStep has already thrown for numbers outside 2 to 7. A missing tank
    // is logged but does not throw, so the step counts as booked and is not tried again.
    default: {
        const int tank = hoseTankForPosting(sale.Pump, sale.Hose);
        if (!UpdateTankLevel(tank, sale.Litres))
            logErrorOnce(sale.Pump, "Code(778) - Cannot Update Tank Levels  Pump Nu : " + saleFields());
        return std::nullopt;
    }
    }
}

void SalePosting::bookAutoSale()
{
    const auto& sale = loaded_.sale;
    const DeliveryStamp stamp{env_.CashierName(), env_.clock.now()};
    // The Autosale row and what follows share the step's transaction. If the account or AutoAtt
    // part throws, this row is not committed either, and a later attempt cannot add it twice.
    orFault(" Code(10033) - Cannot Update Autosale.DB", [&] { AddAutosaleRow(sale, stamp); });
    if (!loaded_.pump.PumpDebtor) {
        orFault(" Code(100) - Cannot Update Autosale.DB", [&] { AddAutoAttSale(sale); });
        return;
    }
    if (!env_.accountSales)
        throw StepFault(accountFailureLine() + " - no account posting");
    try {
        invoiceAdvance_ = env_.accountSales->PostDebtorAutoSale(sale.Pump, sale);
    } catch (const std::exception& failure) {
        throwFault(accountFailureLine() + " - " + failure.what());
    }
}

void SalePosting::commitStep(qem::db::Transaction& transaction)
{
    // Only an account sale sets an advance. It goes through commitWithCounters so that the invoice
    // number moves on together with the booking that used it.
    if (!invoiceAdvance_) {
        transaction.commit();
        return;
    }
    try {
        domain::documents::commitWithCounters(transaction, {*invoiceAdvance_});
    } catch (const std::exception& failure) {
        throwFault(accountFailureLine() + " - " + failure.what());
    }
}

std::string SalePosting::accountFailureLine() const { return "Cannot Post Account AutoSale  Pump Nu : " + saleFields(); }

void SalePosting::markStep(int step, bool done, const std::optional<HoseTotalisers>& totalisers)
{
    const auto& sale = loaded_.sale;
    // Memory comes first: if the file cannot be written, the running till still skips the step,
    // and after a restart the journal answers for it.
    env_.pumps[sale.Pump].SaleStepDone[step] = done;
    domain::pumpfile::PumpFileChanges changes;
    changes.set(k::Step(step), done);
    // The readings that open the hose's next sale go with the flag, so one is never without the other.
    if (totalisers)
        changes.set(k::Mechanical(sale.Hose), totalisers->mechanical)
            .set(k::Electronic(sale.Hose), totalisers->electronic);
    try {
        domain::pumpfile::PumpFile(sale.Pump).apply(changes);
    } catch (const std::exception&) {
        // The journal holds a booked step; an unbooked one is tried again either way.
        logErrorOnce(sale.Pump, "Unable to write Sale Step to INI file  Pump : " + std::to_string(sale.Pump) +
                                    " Hose : " + std::to_string(sale.Hose));
    }
}

void SalePosting::reportUndone(int step, bool autoSale)
{
    const std::string name(postingStep(step, autoSale).name);
    const std::string text = "Error Updating " + name + " ";
    const auto& sale = loaded_.sale;
    // Each poll would report the same step again. The text is compared so that log and tile change
    // only when another step is the one holding up the sale.
    if (posting_[sale.Pump].stuckOn == text)
        return;
    logErrorOnce(sale.Pump, "Error Updating " + name + "  Sale kept pending  Pump Nu : " + saleFields());
    if (env_.DebugSaleInfo)
        env_.saleLog.WriteSaleLog(sale.Pump, "Error Updating Sale files ", sale.Money.toDouble(), sale.Litres,
                                  sale.PPL.toDouble());
    showStuck(sale.Pump, text);
}

void SalePosting::showStuck(int pump, const std::string& text)
{
    auto& posting = posting_[pump];
    if (posting.stuckOn == text)
        return;
    posting.stuckOn = text;
    env_.screen.ShowPostingError(pump, text);
}

void SalePosting::ResetPumpAfterSale(int pump, const std::string&) { resetPump(pump); }

bool SalePosting::resetPump(int pump)
{
    auto& state = env_.pumps[pump];
    try {
        // Whatever fails in between, the pump file tells a restart what is left: first that
        // nothing more is to be booked, then the journal goes (entries left behind would pass the
        // next sale's steps as booked), then the sale itself.
        domain::pumpfile::PumpFile file(pump);
        // No entries means either that nothing was booked, as for a sale judged NoSale, or that an
        // earlier reset got past the clearing. In both cases only the file is left to reset.
        if (PostingJournal::holdsEntries(pump)) {
            domain::pumpfile::PumpFileChanges nothingLeft;
            for (int step = FirstPostingStep; step <= LastPostingStep; ++step)
                nothingLeft.set(k::Step(step), true);
            file.apply(nothingLeft);
            for (int step = FirstPostingStep; step <= LastPostingStep; ++step)
                state.SaleStepDone[step] = true;
            PostingJournal::clear(pump);
        }
        file.resetAfterSale();
    } catch (const std::exception&) {
        logErrorOnce(pump, "Unable to ResetINI file after Sale Verify Pump : " + std::to_string(loaded_.sale.Pump) +
                               " Hose : " + std::to_string(loaded_.sale.Hose));
        return false;
    }
    // Memory is cleared only after the file, so a failed reset keeps the sale and its flags for
    // another try.
    state.clearSale();
    state.PumpSaleFailCount = 0;
    CurrentPumpSale_.clearSale();
    loaded_.sale.clearSale();
    if (loadedPump_ == pump)
        loadedPump_ = 0;
    auto& posting = posting_[pump];
    if (!posting.stuckOn.empty())
        env_.screen.ShowPostingError(pump, "");
    // A fresh record also empties the set of logged lines, so the next sale can report the same
    // failure anew.
    posting = PumpPosting{};
    return true;
}

std::string SalePosting::verifyFields(double recordedTote) const
{
    const auto& sale = loaded_.sale;
    return std::to_string(sale.Pump) + "  Hose Nu : " + std::to_string(sale.Hose) +
           "  Db File Tote : " + text::floatToStr(recordedTote) +
           "  Ini File Tote : " + text::floatToStr(sale.LiterTote) + "  Sale Liter : " + text::floatToStr(sale.Litres) +
           "  Sale Money : " + moneyString(sale.Money);
}

std::string SalePosting::saleFields() const
{
    const auto& sale = loaded_.sale;
    return std::to_string(sale.Pump) + "  Hose Nu : " + std::to_string(sale.Hose) + " Total : " +
           moneyString(sale.Money);
}

void SalePosting::logErrorOnce(int pump, const std::string& line)
{
    // "E" and "S" keep the lines of the two logs apart in one set. A line is remembered before it
    // is written, so one that fails to write is not tried again for this sale.
    if (!posting_[pump].logged.insert("E" + line).second)
        return;
    try {
        env_.writeErrorLog(line);
    } catch (const std::exception&) {
        // A log that cannot be written must not stop the posting.
    }
}

void SalePosting::logSaleOnce(int pump, std::string_view comment, double amount, double litres, double ppl)
{
    // The comment alone is the key. The same comment with other amounts is held back until the
    // pump is reset.
    if (posting_[pump].logged.insert("S" + std::string(comment)).second)
        env_.saleLog.WriteSaleLog(pump, comment, amount, litres, ppl);
}

}  // namespace qem::till::forecourt::posting
