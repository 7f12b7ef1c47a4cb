/*
 * Runs the forecourt side of the main screen on a demo station, with a fake driver in place of
 * real pumps. A test plants a finished delivery in the pump file and in the `atPump` map; a poll,
 * from the till's own polling or from PollPump, makes the driver hand it over, and the checks look
 * at the sales table, the tiles, the session and Error.Log. start() builds the screen, so clock,
 * pacer and files must be ready before it, and a second call plays a restart. The tag tests follow
 * AssignPumpTag to the screen's labels and account panel.
 */
#include "till/app/ui/tillforecourt.h"

#include "common/widgets/flashlabel.h"
#include "domain/pumpfile/pumpfile.h"
#include "platform/clock/manualclock.h"
#include "platform/db/table.h"
#include "platform/db/value.h"
#include "tables/fieldnames.h"
#include "testing/demo/demoaccounts.h"
#include "testing/prompts/scriptedprompter.h"
#include "till/app/tests/recorders.h"
#include "till/app/tests/screenparts.h"
#include "till/app/tests/tillstation.h"
#include "till/app/ui/accountpanel.h"
#include "till/app/ui/mainscreen.h"
#include "till/forecourt/driverkit/deliveryend.h"
#include "till/forecourt/driverkit/tests/kitfixture.h"
#include "till/forecourt/ui/pumptile.h"
#include "till/forecourt/ui/pumptilespanel.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

namespace qem::till::app {
namespace {

// The demo station's pumps answer on the Gilbarco loop. This driver has no port: a pump whose
// file holds a finished delivery is handed over at every poll as a real driver does, the sale
// itself read "from the pump" out of `atPump`.
class DeliveringDriver final : public forecourt::driverkit::PumpDriver {
public:
    // Keeps references to the fixture's map and counter, so a test can change what a pump holds
    // after the driver is made. Both must outlive the driver.
    DeliveringDriver(forecourt::driverkit::DriverContext& context,
                     std::map<int, forecourt::driverkit::PumpSaleData>& atPump, int& polls)
        : context_(context), atPump_(atPump), polls_(polls)
    {
    }

    // The port number is ignored; connecting only turns portOpen() from false to true.
    void Connect(int) override { open_ = true; }
    bool portOpen() const override { return open_; }
    // Finishes at once with false, so a test cannot count on totalisers from this driver.
    forecourt::pacing::Task<bool> ReadShiftTotalisers(int) override { co_return false; }

    forecourt::pacing::Task<> Poll(int pump) override
    {
        // Counted before the hand-over, so a poll adds one even when the pump has nothing to give.
        ++polls_;
        // The lambda holds its own copy of the pump number, so the number stays valid while the
        // hand-over is suspended.
        co_await handOverFinishedDelivery(context_, pump, [this, pump] { return readAtPump(pump); });
    }

private:
    forecourt::pacing::Task<std::optional<forecourt::driverkit::PumpSaleData>> readAtPump(int pump)
    {
        // A sale stays in the map after it is read, so a second read would get it again. A count
        // of one posted sale therefore comes from the hand-over and the posting, not from this map
        // running empty.
        const auto found = atPump_.find(pump);
        if (found == atPump_.end())
            co_return std::nullopt;
        co_return found->second;
    }

    forecourt::driverkit::DriverContext& context_;
    std::map<int, forecourt::driverkit::PumpSaleData>& atPump_;
    int& polls_;
    bool open_ = false;
};

// The one driver code the registry gets, so the demo pumps must carry it for DeliveringDriver to
// be chosen.
constexpr int gilbarcoCode = 3;

// StationTest comes first in the base list, so the station exists before the screen parts are
// built and is still there when they are destroyed.
class TillForecourtTest : public qem::testing::station::StationTest, protected testing::ScreenParts {
protected:
    TillForecourtTest() : testing::ScreenParts(clock::makeLocalDateTime({2024, 3, 5, 14, 7, 9, 0}))
    {
        testing::layOutDemoStation(station);
        qem::till::forecourt::driverkit::testing::registerOneDriver(
            registry, {gilbarcoCode}, [this](forecourt::driverkit::DriverContext& context) {
                // Made when a host asks for it, not here: after a restart a new driver works on
                // the same map and the same counter.
                return std::make_unique<DeliveringDriver>(context, atPump, polls);
            });
    }

    // The main screen as the till creates it, its forecourt and protocol host included.
    TillForecourt& start()
    {
        // The old window goes first because it refers to the old core, which the next statement
        // destroys. References a test got from an earlier start() are dead from here on.
        window_.reset();
        core_ = std::make_unique<MainScreenCore>(
            settings, session, cashier,
            MainScreenServices{prompter, errorLog, appErrorLog, saleLog, clock, launcher, sounds});
        // Takes the part of the log-in: activating the form copies loggedIn into PollingEnabled,
        // with no dialog to answer.
        window_ = std::make_unique<TMainScreen>(*core_, settings, cashier, [this] { cashier.PollingEnabled = loggedIn; });
        // The two empty braces are the auto-sale callbacks, which the program fills and these
        // tests do without. The clock and pacer pointers are read at this moment, so changing them
        // after start() does not touch the forecourt already built.
        auto& forecourt = window_->createForecourt(TillForecourtServices{settings, cashier, session, prompter,
                                                                         *forecourtClock, errorLog, appErrorLog, saleLog,
                                                                         sounds, [this] { return core_->GetActivePeriod(); }, {}, {}, forecourtPacer});
        // EXPECT and not ASSERT, since the fatal form cannot be used in a function that returns a
        // value.
        EXPECT_TRUE(forecourt.createHost(registry));
        return forecourt;
    }
    TMainScreen& screen() { return *window_; }

    // The nozzle is hung up after a delivery: the pump's file says a sale waits to be read.
    void finishDelivery(int pump, const char* money, double litres, const char* ppl)
    {
        // Both halves are needed: the flags here announce the sale, the map entry below is what
        // the driver then reads. The figures should agree, as in 10.0 litres at 22.49 giving
        // 224.90.
        domain::pumpfile::PumpFile(pump).apply(domain::pumpfile::PumpFileChanges()
                                                   .set(domain::pumpfile::pumpkeys::IdleToDisp, true)
                                                   .set(domain::pumpfile::pumpkeys::SaleOK, false)
                                                   .set(domain::pumpfile::pumpkeys::Status, "Money")
                                                   .set(domain::pumpfile::pumpkeys::Hose, 1)
                                                   .set(domain::pumpfile::pumpkeys::Attendant, "JOHN"));
        // Money and price come as text and go on as raw units, so they take no rounding through a
        // double. A second call for the same pump replaces its sale.
        atPump[pump] = {text::Currency::fromRaw(db::parseMoney(money).units), litres,
                        text::Currency::fromRaw(db::parseMoney(ppl).units)};
    }

    // Opens the table anew for each count, so it sees what has been posted by then, and walks all
    // rows to pick out the one pump's.
    static int stackedSales(int pump)
    {
        db::Table stack("DispData", "Display");
        stack.open();
        int count = 0;
        for (stack.first(); !stack.eof(); stack.next())
            count += stack.fieldByName(field::Display::Pump).asInteger() == pump ? 1 : 0;
        return count;
    }

    // The label belongs to the window, so the reference ends with the next start().
    static QLabel& indicator(TillForecourt& forecourt, int pump) { return *forecourt.tiles().tile(pump)->indicator(); }

    // Built on the fixture's clock, so its waits go by that clock and not by the main thread's
    // timers.
    forecourt::pacing::ClockPacer pacer{clock};
    forecourt::pacing::Pacer* forecourtPacer = &pacer;  // nothing: the till's own, on the main thread's timers
    clock::Clock* forecourtClock = &clock;  // the time of day of the forecourt, and its poll thread's pauses
    forecourt::driverkit::DriverRegistry registry;
    std::map<int, forecourt::driverkit::PumpSaleData> atPump;
    // Shared by the drivers of one test, so a restart does not set it back to zero.
    int polls = 0;
    // Read when the form is activated, not in start().
    bool loggedIn = true;

private:
    // Declared before the window and so destroyed after it, because the window works on the core.
    std::unique_ptr<MainScreenCore> core_;
    std::unique_ptr<TMainScreen> window_;
};

TEST_F(TillForecourtTest, PollThreadStartsAtTheLogInAndADeliveryReachesItsTilesStack)
{
    forecourtPacer = nullptr;  // the polls and the posting wait on the main thread's timers
    auto& forecourt = start();
    finishDelivery(2, "224.90", 10.0, "22.49");
    // Gives timers that are already due the chance to fire; without it the zero below would prove
    // little.
    QCoreApplication::processEvents();
    EXPECT_EQ(polls, 0) << "nothing is polled before the log-in";

    // Runs the log-in callback given in start(), which switches PollingEnabled on.
    screen().FormActivate();
    // Waiting here runs the event loop, which the timer-paced polls need to move on. isHidden()
    // tells the label's own state and so works whether or not the window is on screen. A timeout
    // stops the test, as the checks below need the posted sale.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !indicator(forecourt, 2).isHidden(); }, 5000));

    EXPECT_EQ(indicator(forecourt, 2).text(), "R");
    EXPECT_TRUE(indicator(forecourt, 1).isHidden());
    EXPECT_EQ(stackedSales(2), 1);
    EXPECT_FALSE(domain::pumpfile::PumpFile(2).read(domain::pumpfile::pumpkeys::IdleToDisp))
        << "the pump is reset once posted";

    screen().close();
    EXPECT_TRUE(forecourt.host()->polling().StopPolling());
    // Taken after the close, so earlier polls do not matter; the events run next would raise the
    // count if polling still went on.
    const int pollsAtClose = polls;
    QCoreApplication::processEvents();
    EXPECT_EQ(polls, pollsAtClose) << "a hand-over still pending finds the stop";
    EXPECT_EQ(stackedSales(2), 1);
}

TEST_F(TillForecourtTest, ADeliveryReadBeforeARestartIsPostedOnceAndShownAtTheNextStart)
{
    // The till stopped after the driver had stored the sale (step One) and before its posting.
    finishDelivery(3, "100.00", 5.0, "20.00");
    // The stored figures and the step flag together make up the state the file is left in: the
    // data first, then the mark that it is there.
    domain::pumpfile::PumpFile(3).storeSaleData(atPump[3].money, atPump[3].liter, atPump[3].ppl);
    domain::pumpfile::PumpFile(3).apply(
        domain::pumpfile::PumpFileChanges().set(domain::pumpfile::pumpkeys::Step(1), true));
    // From here readAtPump gives nullopt, so the sale can only come from the pump file.
    atPump.clear();  // the pump no longer has it

    auto& forecourt = start();
    EXPECT_TRUE(forecourt.pumps()[3].SaleStepDone[1]) << "taken back from the pump file";
    // The second poll must find nothing left to post, which the count of one shows.
    forecourt.host()->PollPump(3);
    forecourt.host()->PollPump(3);
    EXPECT_EQ(stackedSales(3), 1);
    EXPECT_FALSE(indicator(forecourt, 3).isHidden());

    // Destroys the first window, so `forecourt` must not be used below this line.
    auto& restarted = start();
    EXPECT_FALSE(indicator(restarted, 3).isHidden()) << "shown at creation, before any poll";
}

TEST_F(TillForecourtTest, TheTilesTakeThePlaceOfTheEmptyPanelsAndFollowTheHostsCalls)
{
    auto& forecourt = start();
    EXPECT_EQ(screen().panel(ScreenPlace::PumpTiles), &forecourt.tiles());
    // findChildren searches the whole window by object name, so a leftover empty panel would raise
    // the count.
    EXPECT_EQ(screen().findChildren<QWidget*>("Panel1").size(), 1);

    // Set by hand so that both calls can be judged: Call must leave the flag alone, and the change
    // to Idle must clear it.
    forecourt.pumps()[4].PumpDepoTagDone = true;
    forecourt.ShowPumpStatus(forecourt::DispenserState::Call, "", 4);
    EXPECT_TRUE(forecourt.pumps()[4].PumpDepoTagDone);
    forecourt.ShowPumpStatus(forecourt::DispenserState::Idle, "", 4);
    EXPECT_FALSE(forecourt.pumps()[4].PumpDepoTagDone) << "the depot tag may be read again";

    // DeAuthorisePump has two things to undo: the pending preset in the pump's state and the
    // prepay text on its tile.
    forecourt.pumps()[1].PumpPresetPending = true;
    forecourt.display().ShowPrePay("PrePay", 1, "50.00");
    forecourt.DeAuthorisePump(1);
    EXPECT_FALSE(forecourt.pumps()[1].PumpPresetPending);
    EXPECT_EQ(forecourt.tiles().tile(1)->caption()->text(), "Pump 1");

    forecourt.LogPumpMessage(3, "Poll failed - no answer");
    EXPECT_EQ(screen().Memo1->toPlainText(), "Pump 3 - Poll failed - no answer");
    // A pump that fails at every poll for weeks: the list keeps its latest lines only.
    for (int poll = 0; poll < 6000; ++poll)
        forecourt.LogPumpMessage(1, "Poll failed");
    // 6001 messages went in, so fewer than 6000 blocks means that old lines were dropped.
    EXPECT_LT(screen().Memo1->blockCount(), 6000);

    // Six steps for four pumps: the two extra ones must leave the bar at its maximum and not start
    // it again.
    forecourt.resetPollProgress();
    for (int step = 0; step < 6; ++step)
        forecourt.stepPollProgress();
    EXPECT_EQ(forecourt.ProgressBar1().value(), forecourt.ProgressBar1().maximum()) << "four pumps";
}

TEST_F(TillForecourtTest, AThreadFailureStopsPollingAndRunsTheShutdown)
{
    auto& forecourt = start();
    // Called directly, so the shutdown is tested without a thread having to fail. Two separate
    // switches must be set by it, the one of the host's polling and the session's flag.
    forecourt.ShutDownPos();
    EXPECT_TRUE(forecourt.host()->polling().StopPolling());
    EXPECT_TRUE(session.StopPolling);
    EXPECT_NE(station.readFile("C:\\QemPos\\Error.Log").find("Shutdown - Date :- "), std::string::npos);
}

TEST_F(TillForecourtTest, ADriversNoticeShowsOnThePumpsTileUntilThePumpMovesOn)
{
    auto& forecourt = start();
    // The links a driver itself finds in its context, so the notice takes a driver's path to the
    // tile.
    const auto& links = forecourt.host()->driverContext().links;
    forecourt.ShowPumpStatus(forecourt::DispenserState::Idle, "", 2);
    links.ShowPumpNotice(2, "Bad Amount!");
    EXPECT_EQ(forecourt.tiles().tile(2)->detail()->text(), "Bad Amount!");
    // A new state must bring the plain caption back and hide the detail line, or the notice would
    // outlive its cause.
    forecourt.ShowPumpStatus(forecourt::DispenserState::Call, "", 2);
    EXPECT_EQ(forecourt.tiles().tile(2)->caption()->text(), "Pump 2");
    EXPECT_TRUE(forecourt.tiles().tile(2)->detail()->isHidden());
}

TEST_F(TillForecourtTest, APollThreadThatFailsTellsTheCashierLogsItAndEndsTheProgram)
{
    // The thread's first pause fails: a fault of the thread itself, which no step is ready for.
    struct ThreadFault {};
    // Only the pause fails; now() still passes on the fixture's time, so the time of day stays
    // readable. ThreadFault has no base class, so a handler for std::exception does not catch it.
    class FailingPause final : public clock::Clock {
    public:
        explicit FailingPause(const clock::Clock& time) : time_(time) {}
        clock::LocalDateTime now() const override { return time_.now(); }
        void sleepFor(std::chrono::milliseconds) override { throw ThreadFault{}; }

    private:
        const clock::Clock& time_;
    } failing(clock);
    // Has to be set before start(), which hands the clock to the forecourt.
    forecourtClock = &failing;
    start();
    // Announced before polling can begin, because the message comes while the loop below is
    // running.
    prompter.expectError("Your program has a Problem! Please Restart!");
    screen().FormActivate();  // the log-in lets the thread poll

    bool ended = true;
    // The way out if the program does not end by itself: after 10 seconds it clears `ended` and
    // leaves the loop, so the test fails and does not hang.
    QTimer::singleShot(10000, [&ended] {
        ended = false;
        QCoreApplication::quit();
    });
    // Returns on the program's own quit or on the timer's, whichever comes first.
    QCoreApplication::exec();
    EXPECT_TRUE(ended) << "the program's loop did not end by itself";
    const std::string errors = station.readFile("C:\\QemPos\\Error.Log");
    EXPECT_NE(errors.find("*******THREAD CRASHED*******"), std::string::npos);
    EXPECT_NE(errors.find("Shutdown - Date :- "), std::string::npos);
    EXPECT_TRUE(session.StopPolling);
}

// A tag read at pump 2 as the tag matching hands it on: the main screen's labels and panel.
class TagsOnTheMainScreen : public TillForecourtTest {
protected:
    // Gives two demo accounts a tag each: 1001, which may buy, and 1004, which is at its limit.
    // Each edit changes the row findKey has just moved to, and post keeps it.
    TagsOnTheMainScreen()
    {
        db::Table accounts("PermData", "DebtMast");
        accounts.open();
        accounts.findKey({double(qem::testing::demo::kDemoDiscountAccount)});
        accounts.edit();
        accounts.fieldByName(field::DebtMast::TagNumber).setAsString("0000000A1001");
        accounts.post();
        accounts.findKey({double(qem::testing::demo::kDemoAtLimitAccount)});
        accounts.edit();
        accounts.fieldByName(field::DebtMast::TagNumber).setAsString("0000000A1004");
        accounts.post();
    }

    // The main screen's creation reads the settings: the tags' own come after it.
    TillForecourt& startWithTags()
    {
        auto& forecourt = start();
        settings.TaggingEnabled = true;
        settings.CashierAuthRequired = true;
        settings.ClockInEnabled = true;
        // Comes once the tag settings are in place. `waiting` is the fixture's own object, so a
        // test can look into it directly.
        forecourt.attachTags(enrolment, waiting);
        return forecourt;
    }

    accounts::TagEnrolment enrolment{settings};
    accounts::DebtorAuthorisation waiting;
};

TEST_F(TagsOnTheMainScreen, AnAccountWaitsOnThePanelUntilItsPumpIsIdle)
{
    auto& forecourt = startWithTags();
    auto& tags = *forecourt.tags();

    // A tag that no account carries: the first eight of its twelve characters are masked,
    // 0000000B0042 becoming ********0042, and no account panel opens.
    EXPECT_FALSE(tags.AssignPumpTag(2, "0000000B0042"));
    EXPECT_EQ(screen().lblTag->text(), "********0042 NOT on system");
    // isVisibleTo asks whether the panel would show if the screen did, so the window need not be
    // on screen.
    EXPECT_FALSE(screen().pnlAccounts->isVisibleTo(&screen()));

    // False does not mean refused here: the account is found and is held in `waiting`.
    EXPECT_FALSE(tags.AssignPumpTag(2, "0000000A1001")) << "the cashier authorises first";
    EXPECT_EQ(screen().lblTag->text(), "");
    const AccountPanel& panel = *screen().pnlAccounts;
    EXPECT_TRUE(panel.isVisibleTo(&screen()));
    EXPECT_EQ(panel.lblAccNum->text(), "1001");
    EXPECT_EQ(panel.lblAccName->text(), "DEMO HAULAGE");
    EXPECT_EQ(panel.lblBalance->text(), "R 4,600.00");
    EXPECT_EQ(panel.lbllimit->text(), "R 20,000.00");
    EXPECT_TRUE(waiting.DebtorAuthPending);

    forecourt.ShowPumpStatus(forecourt::DispenserState::Idle, "", 3);
    EXPECT_TRUE(panel.isVisibleTo(&screen())) << "another pump's idle leaves it";
    // Idle on the account's own pump ends the wait: the panel closes and the pump's account mark
    // is off.
    forecourt.ShowPumpStatus(forecourt::DispenserState::Idle, "", 2);
    EXPECT_FALSE(panel.isVisibleTo(&screen()));
    EXPECT_FALSE(forecourt.pumps()[2].PumpAccountOK);
}

TEST_F(TagsOnTheMainScreen, AnAccountAtItsLimitIsRefusedInSight)
{
    auto& forecourt = startWithTags();
    // Takes the cashier's step out of the way, so that the answer comes from the limit check. The
    // balance of 2000 equals the limit of 2000, so reaching the limit is already enough to be
    // refused.
    settings.CashierAuthRequired = false;
    EXPECT_FALSE(forecourt.tags()->AssignPumpTag(2, "0000000A1004"));
    EXPECT_TRUE(screen().lblSmartCard->isVisibleTo(&screen()));
    EXPECT_EQ(screen().lblSmartCard->text(),
              "Account Nu : 1004  Account Suspended Credit Limit = 2000  Account Balance = 2000");
}

TEST_F(TagsOnTheMainScreen, AnAttendantNotClockedInIsFlashed)
{
    namespace f = field::Attend;
    db::Table attendants("PermData", "Attend");
    attendants.open();
    // No key is looked up: the row that is current after open() becomes the attendant.
    attendants.edit();
    attendants.fieldByName(f::TagNumber).setAsString("0000000C0007");
    attendants.fieldByName(f::Status).setAsBoolean(true);
    // The missing clock-in is what the test is about; startWithTags switches ClockInEnabled on so
    // that it counts.
    attendants.fieldByName(f::LogOk).setAsBoolean(false);
    attendants.post();
    auto& forecourt = startWithTags();

    EXPECT_FALSE(forecourt.tags()->AssignPumpTag(2, "0000000C0007"));
    EXPECT_TRUE(screen().Flashing->isVisibleTo(&screen()));
    EXPECT_EQ(screen().Flashing->text(), "Attendant not Clocked-In");
}

}  // namespace
}  // namespace qem::till::app
