// MivoBack, the back office.

#include "backoffice/app/ui/backofficeprogram.h"
#include "backoffice/app/ui/splashwindow.h"
#include "backoffice/core/login.h"
#include "backoffice/core/protectedfeatures.h"
#include "backoffice/core/startup.h"
#include "backoffice/core/upkeep.h"
#include "backoffice/stock/movementledger.h"
#include "common/launch/programlauncher.h"
#include "platform/clock/clock.h"
#include "platform/text/regionalsettings.h"
#include "platform/ui/qt/guardedapplication.h"
#include "platform/ui/qt/qtprompter.h"

#include <string>

int main(int argc, char* argv[])
{
    using namespace qem;
    namespace core = backoffice::core;

    // Comes first because Qt needs its application object before any widget is made, and the
    // program below makes windows in its constructor.
    ui::qt::GuardedApplication application(argc, argv);
    text::RegionalSettings::setCurrent(text::RegionalSettings::loadStationFile());
    core::BackOfficeSession session;
    ui::qt::QtPrompter prompter;
    clock::Clock& clock = clock::systemClock();
    // The log lies under the root the start reads, so it is found at every write.
    application.reportFailuresTo(&prompter, [&](const std::string& line) {
        core::backOfficeErrorLog(clock, session.BackOfficeRoot).WriteErrorLog(line);
    });

    // The program keeps references to the session and the prompter, so both are declared above it
    // and are destroyed after it.
    backoffice::app::BackOfficeProgram program(
        session,
        {prompter, core::CheckBackOfficeLogin,
         [&session] { core::DeleteLockFilesWhenSet(session.BackOfficeRoot); }},
        core::ProgramVersion);
    launch::DetachedLauncher batchLauncher({});  // the lock batch file is the site's and may be absent
    // The start works on the program's own splash, main window and progress relay, and calls back
    // into the program for the log-in dialog, so it can only be made after the program.
    core::BackOfficeStart start(session, program.splash(), program.mainForm(),
                                {prompter, clock, batchLauncher, program.progress()},
                                {.logIn = [&program] { return program.logIn(); },
                                 .structureCheck = {},
                                 .loadUnitShiftRange = {},
                                 .loadProtectedFeatures = [&session] { core::LoadProtectedFeatures(session); },
                                 .createStockMovement =
                                     [&prompter](int warehouse) {
                                         backoffice::stock::CreateMissingStMove(warehouse, prompter);
                                     }});
    // The four steps fill StartSteps by position, in the order its members are declared. They use
    // `start` by reference, which holds because run() does not return before the program ends; its
    // result is the exit code.
    return program.run({[&] { start.SplashCreate(); }, [&] { return start.MainWindowCreate(); },
                        [&] { start.SplashActivate(); }, [&] { return start.endsAtFirstActivation(); }});
}
