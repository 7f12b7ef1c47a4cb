/*
 * Exercises the main screen's logic without a window, from creation through activation and timers
 * to the close, on a test station with a manual clock, scripted prompts and recorded program
 * starts. Ini files carry much of the traffic: tests write switches before creation, and read back
 * the flags by which the till and its companion programs tell each other to stop. Log lines and
 * clock texts follow from one fixed start time. The core is built on first use, after a test has
 * arranged its station, and keeps its state from one handler call to the next.
 */
#include "till/app/mainscreencore.h"

#include "common/settings/gaugewatchini.h"
#include "common/settings/mivocardini.h"
#include "common/settings/mivosndini.h"
#include "platform/clock/manualclock.h"
#include "platform/db/database.h"
#include "testing/postgres/demoonserver.h"
#include "testing/prompts/scriptedprompter.h"
#include "till/app/tests/recorders.h"
#include "till/app/tests/screenparts.h"
#include "till/app/tests/tillstation.h"
#include "till/core/tillsettingsfile.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qem::till::app {
namespace {

// The base order matters: the station is constructed before the settings, logs and prompter of
// ScreenParts and destroyed after them, so these parts have a station for their whole life.
class MainScreenLogic : public qem::testing::station::StationTest, protected testing::ScreenParts {
protected:
    // Every expected time text comes from this moment: 14:07:09 on 5 March 2024 reads as 02:07:09
    // PM and 2024/03/05.
    MainScreenLogic() : testing::ScreenParts(clock::makeLocalDateTime({2024, 3, 5, 14, 7, 9, 0}))
    {
        testing::layOutDemoStation(station);
    }

    // Built on the first call so that a test can change settings and tables beforehand. Later
    // calls return the same object, which the tests of the close and of the caption depend on.
    MainScreenCore& core()
    {
        if (!core_)
            core_ = std::make_unique<MainScreenCore>(
                settings, session, cashier,
                MainScreenServices{prompter, errorLog, appErrorLog, saleLog, clock, launcher, sounds});
        return *core_;
    }
    settings::QemPosIniFile settingsFile() const { return core::tillSettingsFile(); }
    std::string errorLogText() const { return station.readFile("C:\\QemPos\\Error.Log"); }
    // Moves on by one character after a match, so overlapping matches count too: "aa" is found
    // twice in "aaa".
    static int count(const std::string& text, const std::string& part)
    {
        int found = 0;
        for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++found;
        return found;
    }


private:
    std::unique_ptr<MainScreenCore> core_;
};

// No companion program is switched on, so nothing may be launched, yet both EndProgram flags must
// be set for copies left running from before.
TEST_F(MainScreenLogic, CreationLogsTheStartAndStopsOldCompanionCopies)
{
    const CreationOutcome outcome = core().FormCreate();

    EXPECT_FALSE(outcome.closeAtOnce);
    EXPECT_FALSE(outcome.quitRequested);
    EXPECT_NE(errorLogText().find("Start up - Date :- 2024/03/05 Time :- 02:07:09 PM ------------"), std::string::npos);
    EXPECT_TRUE(settings::MivoSndIniFile().read(settings::mivosnd::Main::EndProgram));
    EXPECT_TRUE(settings::MivoCardIniFile().read(settings::mivocard::Main::EndProgram));
    EXPECT_EQ(session.ActivePeriod, 1);
    EXPECT_EQ(settings.TillId, "FC  1 - A");
    EXPECT_NE(station.readFile("C:\\QemPos\\TempData\\Sale.Log").find("Program Start up"), std::string::npos);
    EXPECT_TRUE(launcher.opened.empty());
}

// The switches are written in a different order from the expected starts, which shows that the
// launch order is the screen's own and not that of the settings.
TEST_F(MainScreenLogic, SwitchedOnCompanionProgramsStartInTheirOrder)
{
    auto file = settingsFile();
    file.write(settings::qempos::TankGauge::Enabled, true);
    file.write(settings::qempos::Main::SoundNT, true);
    file.write(settings::qempos::AttClock::EnabledAC, true);
    file.write(settings::qempos::Added::Tankora, true);

    core().FormCreate();

    EXPECT_EQ(launcher.opened, (std::vector<std::string>{"C:\\QemPos\\QemClockIn.exe", "C:\\QemPos\\ChimeSetup.exe",
                                                         "C:\\QemPos\\Tankora.exe", "C:\\QemPos\\GaugeWatch.exe"}));
}

// Notes the path before throwing, so the failed attempt itself can be checked.
class FailingLauncher final : public launch::ProgramLauncher {
public:
    void open(std::string_view path) override
    {
        opened.emplace_back(path);
        throw std::runtime_error("cannot start");
    }
    std::vector<std::string> opened;
};

TEST_F(MainScreenLogic, ProgramThatCannotStartSkipsTheRest)
{
    auto file = settingsFile();
    file.write(settings::qempos::Main::Sound, true);
    file.write(settings::qempos::TankGauge::Enabled, true);
    FailingLauncher failing;
    // Built by hand because core() always passes the recording launcher, which does not fail.
    MainScreenCore screen(settings, session, cashier,
                          MainScreenServices{prompter, errorLog, appErrorLog, saleLog, clock, failing, sounds});

    screen.FormCreate();

    // The sound program comes before the gauge program, so its failure ends the sequence: one
    // attempt, one log line, and no try at the gauge although it is switched on.
    EXPECT_EQ(failing.opened, std::vector<std::string>{"C:\\QemPos\\Tonette.exe"});
    EXPECT_EQ(count(errorLogText(), "Unable to start Sound."), 1);
}

// Without the Company table there is no active period: the number stays 0, the cashier sees a
// single box, and AppError.log names the step that failed. Both outcome flags and CloseAllowed are
// set, so the caller can end the till straight away.
TEST_F(MainScreenLogic, MissingCompanyClosesTheTillAtOnce)
{
    db::Database::fromAlias("PermData").deleteTable("Company");
    prompter.expectError("Unable to read active period number");

    const CreationOutcome outcome = core().FormCreate();

    EXPECT_TRUE(outcome.closeAtOnce);
    EXPECT_TRUE(outcome.quitRequested);
    EXPECT_TRUE(session.CloseAllowed);
    EXPECT_EQ(session.ActivePeriod, 0);
    EXPECT_NE(station.readFile("C:\\QemPos\\AppError.log").find("MainScreen.FormCreate,tabCompany"), std::string::npos);
}

// The station's database server cannot be reached when the till starts: the cashier is told so,
// once, and the till closes.
TEST_F(MainScreenLogic, ALostServerAtStartIsToldAndClosesTheTill)
{
    if (!qem::testing::postgres::TestDatabase::serverConfigured())
        GTEST_SKIP() << "no test server (scripts/private-postgres.sh)";
    const qem::testing::postgres::DemoOnServer served(station);
    // The server goes away before the core is built, so creation itself meets the failure and not
    // some later step.
    served.server().cutOff();
    prompter.expectErrorStartingWith("The station's database server cannot be reached");

    const CreationOutcome outcome = core().FormCreate();

    EXPECT_TRUE(outcome.closeAtOnce);
    EXPECT_TRUE(outcome.quitRequested);
}

TEST_F(MainScreenLogic, CaptionShowsVersionCompanyCashierShiftAndPriceChangeMarker)
{
    auto file = settingsFile();
    file.write(settings::qempos::Version::Number, "20090623");
    file.write(settings::qempos::Main::ShiftNumber, 12);
    core().FormCreate();
    cashier.CashierName = "OWNER";

    // With no price change active the marker is empty, which leaves two spaces between the last
    // arrows.
    EXPECT_EQ(core().ShowStatusCaption(),
              "QemPos Version -> 20090623 Demo Fuel Station Cashier -> OWNER Shift -> 12 ->  <- ");
    // Written after creation and still shown by the next call, so the marker is read afresh each
    // time and not kept from FormCreate.
    file.write(settings::qempos::PreSet::OK, true);
    EXPECT_EQ(core().ShowStatusCaption(),
              "QemPos Version -> 20090623 Demo Fuel Station Cashier -> OWNER Shift -> 12 -> "
              "Auto Fuel Price Change Active <- ");
}

TEST_F(MainScreenLogic, ClockShowsTheRegionalTimeAndDate)
{
    const ClockTexts texts = core().Timer2Timer();
    EXPECT_EQ(texts.time, "02:07:09 PM");
    EXPECT_EQ(texts.date, "2024/03/05");
}

// The flag in the settings file asks a running till to close. The timer only reports it;
// FormCloseQuery clears it, since a flag left set would close the till again at its next start.
TEST_F(MainScreenLogic, CloseFlagIsReadAndClearedByTheClose)
{
    core().FormCreate();
    EXPECT_FALSE(core().tmr1Timer());
    settingsFile().write(settings::qempos::Main::CloseProgram, true);
    EXPECT_TRUE(core().tmr1Timer());

    core().FormCloseQuery();
    // Reads with true as the fallback, so the check passes only if the close wrote an explicit
    // false.
    EXPECT_FALSE(settingsFile().read(settings::qempos::Main::CloseProgram, true));
    EXPECT_FALSE(core().tmr1Timer());
}

TEST_F(MainScreenLogic, ShutdownRunsOnceAndLeavesTheStopFlags)
{
    core().FormCreate();
    // Creation has already set both flags, so they are cleared here; otherwise the checks below
    // would pass even if the shutdown wrote nothing.
    settings::MivoCardIniFile().write(settings::mivocard::Main::EndProgram, false);
    settings::MivoSndIniFile().write(settings::mivosnd::Main::EndProgram, false);

    core().FormCloseQuery();
    core().FormCloseQuery();  // a remote close after the flag's close
    core().FormDestroy();

    // Two close queries and a destroy together leave one shutdown line, so the later calls must
    // notice that the work is done.
    EXPECT_EQ(count(errorLogText(), "Shutdown - Date :- 2024/03/05 Time :- 02:07:09 PM ------------"), 1);
    EXPECT_TRUE(session.StopPolling);
    EXPECT_TRUE(settings::MivoSndIniFile().read(settings::mivosnd::Main::DoCall));
    EXPECT_TRUE(settings::MivoSndIniFile().read(settings::mivosnd::Main::EndProgram));
    EXPECT_TRUE(settings::MivoCardIniFile().read(settings::mivocard::Main::EndProgram));
    EXPECT_TRUE(settings::GaugeWatchIniFile().read(settings::gaugewatch::Main::Endprogram));
    // The manual clock records the pause, which lets the test check its length.
    EXPECT_EQ(clock.sleeps().back(), std::chrono::milliseconds(100));
}

// Without a password, activation turns polling on by itself. With a password and no log-in it
// leaves polling off, and with a log-in it is the callback that turns it on, not the screen.
TEST_F(MainScreenLogic, ActivationLeavesTheLogInToTheCashierDesk)
{
    struct Case {
        bool passwordRequired;
        bool loginAvailable;
        bool pollingEnabled;
    };
    for (const Case& c : {Case{false, false, true}, Case{true, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(::testing::Message() << "password " << c.passwordRequired << " login " << c.loginAvailable);
        cashier.PasswordRequired = c.passwordRequired;
        // The cashier and the core are shared by the three passes, so polling must be put back or
        // the first pass would decide the second.
        cashier.PollingEnabled = false;
        ActivationLogin login;
        if (c.loginAvailable)
            login = [this] {
                cashier.CashierName = "OWNER";
                cashier.PollingEnabled = true;
            };
        core().FormActivate(login);
        EXPECT_EQ(cashier.PollingEnabled, c.pollingEnabled);
    }
}

// One Password setting drives both switches: asking for a log-in and enforcing rights go together.
TEST_F(MainScreenLogic, CreationTakesTheLogInSwitchesFromTheSettings)
{
    settingsFile().write(settings::qempos::Main::Password, true);
    core().FormCreate();
    EXPECT_TRUE(cashier.PasswordRequired);
    EXPECT_TRUE(cashier.RightsEnforced);
}

TEST_F(MainScreenLogic, ActivationTestsTheAttendantFileWhenAsked)
{
    // Set directly in memory because FormCreate is not called here; activation must work from the
    // settings object alone.
    settings.CheckAttFile = true;
    core().FormActivate({});
    const auto log = errorLogText();
    EXPECT_NE(log.find("Test Att file Startup"), std::string::npos);
    EXPECT_NE(log.find("Test Att file Startup Passed"), std::string::npos);
}

}  // namespace
}  // namespace qem::till::app
