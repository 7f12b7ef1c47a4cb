/*
 * Joins the program, which owns the windows and the order of the start, with the core's start
 * object, which does the work of each step. Both share one session, and the test reads the outcome
 * from it, from the windows and from the station's files. The clock, the launcher and the prompter
 * are test doubles, so nothing outside the temporary station is needed.
 */
#include "backoffice/app/ui/backofficeprogram.h"
#include "backoffice/app/ui/mainform.h"
#include "backoffice/app/ui/splashwindow.h"
#include "backoffice/core/login.h"
#include "backoffice/core/protectedfeatures.h"
#include "backoffice/core/startup.h"

#include "platform/clock/manualclock.h"
#include "testing/demo/demostationcopy.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string_view>

namespace qem::backoffice::app {
namespace {

class NoLauncher final : public launch::ProgramLauncher {
public:
    // Discards the request, so a program the start wants to open is not run.
    void open(std::string_view) override {}
};

// MivoBack's whole start on the demo station, offscreen: its splash, the log-in (MANAGER), the
// table bootstrap and the main window with the active period.
TEST(BackOfficeDemoStart, TheSplashLeadsToTheMainWindowWithTheActivePeriod)
{
    testing::station::TempStation station;
    testing::demo::copyDemoStation(station.root(), "demo");
    core::BackOfficeSession session;
    testing::prompts::ScriptedPrompter prompter;
    clock::ManualClock clock;
    NoLauncher launcher;
    BackOfficeProgram program(session, {prompter, core::CheckBackOfficeLogin, {}}, core::ProgramVersion);
    // The start object takes the splash, the main form and the progress from the program, so the
    // program must be built before it.
    core::BackOfficeStart start(session, program.splash(), program.mainForm(),
                                {prompter, clock, launcher, program.progress()},
                                {.logIn =
                                     [&session] {
                                         // Calls the log-in check directly instead of showing the
                                         // password window. The result goes into the session and
                                         // is also the callback's answer.
                                         session.BackOfficeLoggedIn =
                                             core::CheckBackOfficeLogin("MANAGER", "demo").loggedIn;
                                         return session.BackOfficeLoggedIn;
                                     },
                                 .structureCheck = {},
                                 .loadUnitShiftRange = {},
                                 .loadProtectedFeatures = [&session] { core::LoadProtectedFeatures(session); }});

    // Each callback hands one step to the start object. MainWindowCreate's answer is passed on,
    // since a false there ends the start.
    ASSERT_TRUE(program.start({[&] { start.SplashCreate(); }, [&] { return start.MainWindowCreate(); },
                               [&] { start.SplashActivate(); }, [&] { return start.endsAtFirstActivation(); }}));

    EXPECT_TRUE(session.BackOfficeLoggedIn);
    EXPECT_FALSE(start.endsAtFirstActivation());
    // The company name comes from the copied station's data; the test itself does not set it.
    EXPECT_EQ(program.splash().Label4->text().toStdString(), "Demo Fuel Station");
    EXPECT_EQ(program.mainForm().windowTitle().toStdString(),
              "MivoBack Ver. -> 20090622   File Ver. Info ->            Active Period  1");
    // No list of protected features yet: the start creates it empty.
    EXPECT_EQ(session.ProtectedFeatures.size(), core::kProtectedFeaturePlaces);
    EXPECT_TRUE(std::filesystem::exists(station.path(core::kProtectedFeaturesFile)));
}

}  // namespace
}  // namespace qem::backoffice::app
