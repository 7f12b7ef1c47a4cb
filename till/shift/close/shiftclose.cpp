/*
 * Runs the shift close as a coroutine. RunShiftEnd builds a Close that reads its settings, waits
 * for the totalisers, does the table work in one transaction and then finishes outside it. The
 * sections, the backup and the header share one ShiftCloseRun, which gathers the report and the
 * settings to write later. What must survive the commit passes on as a PendingClose, recorded
 * inside the transaction and then handed to finishClose. The till's own shift number moves on
 * after the commit, so a refused or rolled back close leaves it as it was.
 */
#include "till/shift/close/shiftclose.h"

#include "domain/shiftarchive/shiftfolder.h"
#include "domain/shiftarchive/shiftpaths.h"
#include "platform/db/transaction.h"
#include "till/shift/close/closefinish.h"
#include "till/shift/close/newshift.h"
#include "till/shift/close/reportheader.h"
#include "till/shift/close/sectiontable.h"
#include "till/shift/close/shiftbackup.h"
#include "till/shift/close/shiftfields.h"
#include "till/shift/close/totaliserpasses.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace qem::till::shift::close {
namespace {

using namespace std::chrono_literals;

constexpr int OverallSteps = 38;
constexpr auto PauseAfterStoppingPolls = 1000ms;
// How often the close looks again whether a poll that was under way when polling stopped has ended.
constexpr auto PollEndLook = 10ms;
constexpr std::string_view FailureBeforeNewShift = "Main problem with shift";

// Thrown by the step check in closeInOneTransaction. As a std::runtime_error it needs no handler
// of its own in run(): the catch there treats it like any other failure before the commit.
class TransactionEnded : public std::runtime_error {
public:
    TransactionEnded() : std::runtime_error("the database ended the close's transaction") {}
};

// Polling stays stopped from the close's stage a until the end of its stage b, also when the
// close is dropped half-way.
class StoppedPolls {
public:
    explicit StoppedPolls(forecourt::host::TfrmMainProt* host) : host_(host)
    {
        // A till without a forecourt passes null, and then neither the constructor nor resume()
        // does anything.
        if (host_)
            host_->polling().setStopPolling(true);
    }
    ~StoppedPolls() { resume(); }
    // A copy would hold the same host, and its destructor would start polling while the first
    // guard still needs it stopped.
    StoppedPolls(const StoppedPolls&) = delete;
    StoppedPolls& operator=(const StoppedPolls&) = delete;

    void resume()
    {
        // The exchange empties host_ as it is used, so polling is switched on once. The destructor
        // that follows an explicit resume() finds null and does nothing.
        if (host_)
            std::exchange(host_, nullptr)->polling().setStopPolling(false);
    }

private:
    // Null without a forecourt, and again once polling has been resumed.
    forecourt::host::TfrmMainProt* host_;
};

class Close {
public:
    Close(ShiftCloseServices& services, CloseScreen& screen)
        : s_(services), screen_(screen), run_{services.settings.CurrentShift, {}, services.settings, screen,
                                              services.errorLog.writer()}
    {
        run_.checkpoint = services.checkpoint;
        // The lambda refers to the attendant file itself and not to this Close, so that file must
        // outlive the run.
        run_.testAttendFile = [&attendants = services.attendants] { return attendants.TestAttendFile(); };
    }

    forecourt::pacing::Task<CloseOutcome> run()
    {
        // Must come first: a refusal here returns before the drawer is opened or polling is
        // stopped.
        if (!readBeforeStart())
            co_return CloseOutcome::Refused;
        testAttendFile("Before");
        call(s_.links.OpenCashDrawer);
        screen_.resetOverallBar(OverallSteps);
        // Declared outside the try so that both the failure path and the success path can resume
        // polling themselves. Its destructor covers a coroutine that is destroyed while it waits.
        StoppedPolls stopped(s_.host);
        std::optional<PendingClose> committed;
        try {
            co_await readTotalisers();
            closeOpenSale();
            committed = closeInOneTransaction();
        } catch (const std::exception& failure) {
            // By now unwinding has already destroyed the transaction. Polling resumes before
            // rolledBack because that shows the cashier a message, and the pumps must not stay
            // unpolled until it is answered.
            stopped.resume();
            rolledBack(failure.what());
            testAttendFile("After");
            co_return CloseOutcome::RolledBack;
        }
        // From here the work stands outside the try. The commit has happened, so a later failure
        // must not be answered with RolledBack or clear the close away.
        stopped.resume();
        run_.reach("committed");
        finishAfterCommit(*committed);
        testAttendFile("After");
        co_return CloseOutcome::Closed;
    }

private:
    // Fills run_.settings and the section gates, or tells the cashier why not and returns false.
    // Both are read here once, so the stages that follow work from the same values.
    bool readBeforeStart()
    {
        try {
            run_.settings = readShiftCloseSettings();
            gates_ = readSectionGates(s_.settings);
            return true;
        } catch (const CompanyUnreadable& failure) {
            refuse(PeriodUnreadableMessage, failure.what());
        } catch (const std::exception& failure) {
            refuse("Unable to read the till's settings (QemPos.Ini): the shift stays open.", failure.what());
        }
        return false;
    }

    // The cashier sees only the message; the technical reason goes to the error log.
    void refuse(const std::string& message, const std::string& reason)
    {
        run_.logError("Shift close refused - " + reason);
        s_.prompter.error(message);
    }

    // The waits go through the forecourt's pacer: the till serves its screen meanwhile.
    forecourt::pacing::Task<> readTotalisers()
    {
        // Without pumps there is no wait at all, so the close runs straight on to the transaction.
        if (!s_.host || s_.settings.PumpCount <= 0)
            co_return;
        forecourt::pacing::Pacer& pacer = s_.host->driverContext().pacer;
        co_await pacer.pause(PauseAfterStoppingPolls);
        // A poll under way when polling stopped has the line until it ends.
        while (s_.host->pollInProgress())
            co_await pacer.pause(PollEndLook);
        caption(" .... Please Wait...  Get Totalisers ");
        run_.reach("read the totalisers");
        s_.host->driverContext().ShiftClose = {run_.settings.ActivePeriod, run_.shiftText()};
        co_await RunTotaliserPasses(*s_.host, run_, s_.saleLog);
        screen_.stepOverallBar();
    }

    // The table engine keeps no table open between calls, so there is nothing to close here.
    void closeOpenSale()
    {
        screen_.showStatus("Close All Files...");
        caption(" .... Please Wait...  Close SaleTemp ");
    }

    // Does the table work in a fixed order and returns what is left to do after the commit. An
    // exception from any step leaves before commit() is reached, and run() then reports the old
    // shift as still open.
    PendingClose closeInOneTransaction()
    {
        // A till that dies inside the transaction finds this mark at its next start.
        closejournal::markBegun(run_.shift, run_.settings.TillNumber);
        // The folder has to exist before the transaction starts, because it is one of the four
        // databases the transaction spans.
        const db::Database folder = domain::shiftarchive::CreateShiftFolder(run_.shift);
        db::Transaction transaction({db::Database::fromAlias(names::TempData), db::Database::fromAlias(names::ConfigData),
                                     db::Database::fromAlias(names::PermData), folder});
        // Checks the transaction before it announces a step. If the database has already ended it,
        // further writes could no longer be rolled back together with the earlier ones, so the
        // close stops here.
        const auto step = [&](std::string_view name) {
            if (!transaction.intact())
                throw TransactionEnded();
            run_.reach(name);
        };
        if (run_.settings.Password) {
            screen_.resetStepBar(1);
            screen_.showStatus("Logout attendant...");
            step("log out the cashier");
            LogOutCashier(s_.clock);
            caption(" .... Please Wait...  Log out Cashier ");
            screen_.stepStepBar(1);
            screen_.stepOverallBar();
        }
        screen_.resetStepBar(1);
        screen_.showStatus("Create Header Information...");
        step("write the header");
        WriteShiftHeader(run_);
        caption(" .... Please Wait...  Create Header ");
        screen_.stepStepBar(1);

        // The backup must precede the sections and the new shift's tables: the sections reset
        // values and the new tables replace the old ones, so a later copy would no longer hold the
        // shift as it was sold.
        BackupShiftFiles(run_, folder);
        caption(" .... Please Wait...  Back up Shift ");
        screen_.stepOverallBar();

        // The last argument names the step for a section: its status text, or its leadStatus when
        // the status is empty. Every such call also checks that the transaction still stands.
        runSections(
            run_, gates_,
            [&](std::string_view line) { s_.saleLog.WriteSaleLog(0, line, 0, 0, 0); },
            [&](const SectionRow& row) { step(row.status.empty() ? row.leadStatus : row.status); });

        screen_.showStatus("Creating New Files...");
        step("create the new shift's tables");
        CreateNewShiftFiles(run_);
        caption(" .... Please Wait...  Create New Shift Files ");
        screen_.stepOverallBar();

        step("seed the pay types");
        CopyPayTypes();
        caption(" .... Please Wait...  Create new Paytype ");
        for (int i = 0; i < 3; ++i)
            screen_.stepOverallBar();

        if (run_.settings.Password) {
            screen_.showStatus("Creating Login File...");
            step("empty the log-ins");
            ClearLoginTable();
            caption(" .... Please Wait...  Clear login file ");
            screen_.stepOverallBar();
        }
        step("clear the attendants' shift totals");
        s_.attendants.clearShiftTotals();

        screen_.showStatus("Login New Attendant...");
        step("record the close");
        // Taken after the sections have run, when the report lines and the settings to write are
        // complete. It is recorded before the commit, so the record and the new shift's tables
        // take effect together or not at all.
        const PendingClose close = pendingClose();
        closejournal::record(close);
        // A last check that the transaction still stands, directly before the commit.
        step("commit");
        transaction.commit();
        return close;
    }

    PendingClose pendingClose() const
    {
        PendingClose close;
        close.Shift = run_.shift;
        // Shift 41 is followed by 42. run_.shift itself keeps the old number throughout, so later
        // log lines still name the shift that was closed.
        close.NewShift = run_.shift + 1;
        close.TillName = run_.settings.TillNumber;
        close.Report = run_.report.lines();
        std::error_code missing;
        // The length of the report file before this close's lines are added to it. The error_code
        // form does not throw: a file that is absent, or whose size cannot be read, counts as 0.
        const auto size = std::filesystem::file_size(domain::shiftarchive::shiftReportPath(run_.shift), missing);
        close.ReportOffset = missing ? 0 : size;
        close.PrintReport = run_.settings.PrintAtShift;
        close.Settings = run_.settingsAfterCommit;
        return close;
    }

    // A failed clean-up is only logged, so the cashier still gets the message that the shift stays
    // open, with the first failure as its reason.
    void rolledBack(const std::string& reason)
    {
        try {
            clearUnfinishedClose(run_.shift);
        } catch (const std::exception& failure) {
            // The next start clears what is left and says so.
            run_.logError("Shift close of shift " + run_.shiftText() + " not cleared - " + failure.what());
        }
        run_.logError(std::string(FailureBeforeNewShift) + " - " + reason);
        s_.prompter.error("The shift could not be closed and stays open.\n" + reason);
    }

    // The till's settings move to the new shift even when finishClose throws, because the
    // committed tables already belong to that shift. Keeping the old number would have the till
    // sell into a shift that is closed.
    void finishAfterCommit(const PendingClose& close)
    {
        try {
            finishClose(close, run_.checkpoint);
        } catch (const std::exception& failure) {
            // The new shift is open; the next start finishes what is left.
            run_.logError("Shift close of shift " + run_.shiftText() + " not finished - " + failure.what());
        }
        auto& settings = s_.settings;
        settings.CurrentShift = close.NewShift;
        settings.ShiftCounter = close.NewShift;
        settings.ShiftNumberText = std::to_string(close.NewShift);
        if (s_.links.showShiftNumber)
            s_.links.showShiftNumber(close.NewShift);
        // Calls progressCaption directly because caption() would show the old shift's number.
        screen_.showCaption(progressCaption(close.NewShift, " .... Please Wait...  Increment Shift number "));
        call(s_.links.ShowStatusCaption);
        screen_.stepOverallBar();
        if (close.PrintReport && s_.links.queuePrint) {
            screen_.showStatus("Printing Shift...");
            s_.links.queuePrint(close.Shift);
        }
        screen_.stepOverallBar();
    }

    // For the log alone: the result does not stop the close. The title is written before the test
    // runs, so anything the test logs itself stands between the title and its result.
    void testAttendFile(std::string_view when)
    {
        if (!s_.settings.CheckAttFile)
            return;
        const std::string title = "Test Att file " + std::string(when) + " Do Shift end Starts";
        run_.logError(title);
        run_.logError(title + (s_.attendants.TestAttendFile() ? " Passed" : " Failed"));
    }

    void caption(std::string_view suffix) { screen_.showCaption(progressCaption(run_.shift, suffix)); }

    static void call(const std::function<void()>& link)
    {
        if (link)
            link();
    }

    // Held by reference, like the screen: both must outlive the task, which may still be waiting
    // long after RunShiftEnd has returned.
    ShiftCloseServices& s_;
    CloseScreen& screen_;
    ShiftCloseRun run_;
    std::vector<bool> gates_;
};

// The close lives in this coroutine's frame until its end.
forecourt::pacing::Task<CloseOutcome> runClose(ShiftCloseServices& services, CloseScreen& screen)
{
    // run() is a member coroutine that uses this object across its waits, so it is awaited here
    // and not returned: returning its task would destroy the Close while the task still needed it.
    Close close(services, screen);
    co_return co_await close.run();
}

}  // namespace

forecourt::pacing::Task<CloseOutcome> RunShiftEnd(ShiftCloseServices& services, CloseScreen& screen)
{
    return runClose(services, screen);
}

}  // namespace qem::till::shift::close
