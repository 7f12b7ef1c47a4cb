#pragma once
// The back office's start: the splash's creation and activation and the main window's creation,
// each an ordered list of steps over the session, in the order the program has always run them.

#include "backoffice/core/session.h"
#include "backoffice/core/startupviews.h"
#include "common/launch/programlauncher.h"
#include "platform/clock/clock.h"
#include "platform/ui/prompter.h"
#include "platform/ui/workprogress.h"

#include <functional>
#include <string>
#include <vector>

namespace qem::backoffice::core {

// The program's version, shown on the splash and written to [Main] Ver at every start.
inline constexpr std::string_view ProgramVersion = "20090622";

// Work of later windows that the start runs; each may be left empty.
struct StartHooks {
    // Shows the log-in dialog; true when a person logged in.
    std::function<bool()> logIn;
    // The names of the back office's own tables whose layout differs from the expected one.
    std::function<std::vector<std::string>()> structureCheck;
    // Loads the side panel's shift ranges of a unit ("FC", "POS1" ..) for a period and year.
    std::function<void(const std::string& unit, int period, int year)> loadUnitShiftRange;
    // Loads the features kept behind the master password.
    std::function<void()> loadProtectedFeatures;
    // Makes a warehouse's (1..10) missing stock movement table with its openings.
    std::function<void(int warehouse)> createStockMovement{};
};

struct StartServices {
    ui::Prompter& prompter;
    clock::Clock& clock;
    launch::ProgramLauncher& launcher;
    ui::WorkProgress& progress;
};

class BackOfficeStart {
public:
    BackOfficeStart(BackOfficeSession& session, SplashView& splash, MainWindowView& mainWindow,
                    StartServices services, StartHooks hooks);

    // The lock batch file, the version keys and the root.
    void SplashCreate();
    // Folders and aliases, settings, the company record, missing tables, the log-in, the grades
    // and the ledger checks. Returns false when the program must end at once (log-in refused).
    bool MainWindowCreate();
    // The company test and the check of the own tables' layouts.
    void SplashActivate();

    // The first activation of the main window ends the program when the start did not complete.
    bool endsAtFirstActivation() const { return !session_.StartUpComplete; }

private:
    void readSettings();
    void makeFoldersAndAliases();
    void deleteLockFiles();
    bool makeArchiveAlias();
    bool readCompany();
    void makeUnitFolders();
    bool openSatellite();
    void readGrades();
    void checkLedger();
    void loadShiftRanges(int year);
    void loadProtectedFeatures();

    BackOfficeSession& session_;
    SplashView& splash_;
    MainWindowView& mainWindow_;
    StartServices services_;
    StartHooks hooks_;
};

}  // namespace qem::backoffice::core
