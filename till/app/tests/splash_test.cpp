/*
 * Runs the splash's start-up steps with its window replaced by a recorder, then the program block
 * that creates the till's windows after them. Creation looks for the company table, starts a batch
 * file and reads the till's name; activation runs the table checks, loads the language texts and
 * writes the version number. A missing company table shows up as the close flag in the settings
 * file, a missing language as quitRequested on the Splash object. The fixture's settings, view and
 * launcher are shared with the splash, so tests read the results from there.
 */
#include "till/app/splash.h"

#include "platform/clock/manualclock.h"
#include "platform/db/database.h"
#include "platform/ini/inifile.h"
#include "testing/prompts/scriptedprompter.h"
#include "till/app/programblock.h"
#include "till/app/tests/recorders.h"
#include "till/app/tests/tillstation.h"
#include "till/core/tillsettingsfile.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qem::till::app {
namespace {

class SplashSteps : public qem::testing::station::StationTest {
protected:
    Splash splash() { return Splash(settings, {view, prompter, errorLog, clock, launcher}); }
    settings::QemPosIniFile settingsFile() const { return core::tillSettingsFile(); }

    core::settings::TillSettings settings;
    testing::RecordingSplash view;
    testing::RecordingLauncher launcher;
    qem::testing::prompts::ScriptedPrompter prompter;
    clock::ManualClock clock;
    log::ErrorLog errorLog{clock};
};

TEST_F(SplashSteps, NoCompanyTableAsksTheTillToCloseAndSkipsTheRest)
{
    // An empty settings file and no demo data: the till can still write its close flag, but finds
    // no company table.
    station.writeFile("C:\\QemPos\\QemPos.Ini", "");
    prompter.expectError("Network Error!! Please Check Network Connections");
    auto steps = splash();
    steps.FormCreate();
    EXPECT_TRUE(settingsFile().read(settings::qempos::Main::CloseProgram));
    EXPECT_TRUE(launcher.opened.empty());

    // The activation gives up silently: no checks, no version written.
    steps.FormActivate();
    EXPECT_FALSE(settingsFile().contains(settings::qempos::Version::Number));
    EXPECT_TRUE(view.events.empty());
}

TEST_F(SplashSteps, CreationRunsTheBatchFileAndReadsTheTillName)
{
    testing::layOutDemoStation(station);
    auto steps = splash();
    steps.FormCreate();
    // The batch file's path is compared letter by letter, including its lower-case folder name.
    EXPECT_EQ(launcher.opened, std::vector<std::string>{"C:\\qempos\\DelLCK.Bat"});
    EXPECT_EQ(settings.TillId, "FC  1 - A");
}

// The four checks run in a fixed order and the closing empty text clears the progress line.
// FormCreate is not called, so activation has to manage without it.
TEST_F(SplashSteps, ActivationOnAHealthyStationShowsEveryCheckAndNoWarning)
{
    testing::layOutDemoStation(station);
    auto steps = splash();
    steps.FormActivate();

    EXPECT_EQ(view.company, "Demo Fuel Station");
    EXPECT_EQ(settingsFile().read(settings::qempos::Version::Number), "20090623");
    EXPECT_EQ(view.events, (std::vector<std::string>{"text ........Checking Configdata Files",
                                                     "text .............Checking Permdata Files",
                                                     "text ...............Checking DispData Files",
                                                     "text ....................Checking TempData Files", "text "}));
    EXPECT_EQ(view.barMaximum, 30);
    EXPECT_EQ(clock.sleeps(), (std::vector<std::chrono::milliseconds>{std::chrono::milliseconds(50),
                                                                       std::chrono::seconds(1)}));
    EXPECT_FALSE(steps.quitRequested());
}

// Each warning follows only its own check's findings.
TEST_F(SplashSteps, OnlyTheCheckWithFindingsAsksForAnUpgrade)
{
    testing::layOutDemoStation(station);
    // Replaces the display table with a single-field one, so the DispData check alone has
    // something to find.
    db::Database::fromAlias("DispData").createTable({"Display", 1, {{"Old", db::FieldKind::Long}}, {}, {}});
    prompter.expectWarning("Please run upgrade on DispData Files");

    splash().FormActivate();
    // The TempData check ran last and found nothing.
    EXPECT_TRUE(view.findings.empty());
}

TEST_F(SplashSteps, ShopTillSkipsThePermanentTablesCheck)
{
    testing::layOutDemoStation(station);
    testing::setTillName("POS 2 - D");
    splash().FormActivate();
    EXPECT_EQ(std::count(view.events.begin(), view.events.end(), "text .............Checking Permdata Files"), 0);
    // Only activation ran, so it reads the till's name itself before it chooses the checks.
    EXPECT_EQ(settings.TillId, "POS 2 - D");
}

// English and an empty language need no file and raise no error. Any other name without a file
// gets the box and a request to quit, and a name that climbs out of the Language folder is treated
// just like an unknown one.
TEST_F(SplashSteps, LanguageTexts)
{
    struct Case {
        const char* language;
        bool fileWritten;
        bool notSetUp;
    };
    for (const Case& c : {Case{"English", false, false}, Case{"", false, false}, Case{"Afrikaans", true, false},
                          Case{"Zulu", false, true}, Case{"..\\..\\Windows", false, true}}) {
        SCOPED_TRACE(c.language);
        // Each pass has its own station, so a language, text file or version number from one case
        // cannot satisfy the next.
        qem::testing::station::TempStation own;
        testing::layOutDemoStation(own);
        core::tillSettingsFile().write(settings::qempos::Main::Language, c.language);
        if (c.fileWritten)
            own.writeFile("C:\\QemPos\\Language\\Afrikaans\\Splash.Txt", "Maatskappy\r\nLaai...\r\nWeergawe\r\n");
        if (c.notSetUp)
            prompter.expectError("Language Not Setup");
        testing::RecordingSplash languageView;
        Splash steps(settings, {languageView, prompter, errorLog, clock, launcher});

        steps.FormActivate();

        // Verified inside the loop, so a box that did not appear is reported against its own
        // language.
        prompter.verify();
        EXPECT_EQ(steps.quitRequested(), c.notSetUp);
        EXPECT_EQ(languageView.languageTexts.empty(), !c.fileWritten);
        if (c.fileWritten) {
            EXPECT_EQ(languageView.languageTexts, (std::vector<std::string>{"Maatskappy", "Laai...", "Weergawe"}));
        }
        // The version is written also when the language is not set up.
        EXPECT_EQ(core::tillSettingsFile().read(settings::qempos::Version::Number), "20090623");
    }
}

// The application title shares the list with the window classes, which lets the test show that it
// is set before the first window is created.
class RecordingWindows final : public StartUpWindows {
public:
    void setApplicationTitle(std::string_view title) override { created.push_back("title " + std::string(title)); }
    void createWindow(std::string_view windowClass) override { created.emplace_back(windowClass); }
    std::vector<std::string> created;
};

TEST_F(SplashSteps, ProgramBlockCreatesTheMainScreenFirstAndTheProtocolHostLast)
{
    testing::layOutDemoStation(station);
    auto steps = splash();
    RecordingWindows windows;

    runProgramBlock(steps, view, windows);

    // Stops the test here if the list is too short, since the lines below index into it.
    ASSERT_GE(windows.created.size(), 3u);
    EXPECT_EQ(windows.created[0], "title QemPos");
    EXPECT_EQ(windows.created[1], "TMainScreen");
    EXPECT_EQ(windows.created.back(), "TfrmMainProt");
    EXPECT_EQ(view.events.front(), "show");
    EXPECT_EQ(view.events.back(), "hide");
    // The splash's work ran before the windows: its last check came before the first row.
    const auto position = [&](const char* event) { return std::find(view.events.begin(), view.events.end(), event); };
    EXPECT_LT(position("text ....................Checking TempData Files"),
              position("text ..................Creating MainScreen"));
    // Row 3 announces the PetroTec window after creating it.
    EXPECT_EQ(*(position("text ...................Creating AgwSpd Protocol") + 1),
              "text ...............Creating PetroTec Protocol");
    // The event just before the final hide is the last progress text.
    EXPECT_EQ(view.events[view.events.size() - 2], "text Creating Manual Fuel Sale Screen");
    // The block replaces the maximum of 30 that activation set. The bar stands at 20 when the rows
    // begin and moves 10 for each, so 22 rows would fill it exactly.
    EXPECT_EQ(view.barMaximum, 240);
    EXPECT_EQ(view.bar, 20 + 10 * static_cast<int>(windowRows().size()));
}

}  // namespace
}  // namespace qem::till::app
