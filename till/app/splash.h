#pragma once
// The splash's start-up work: the company-table test, the lock batch file, the upkeep, the
// language texts and the table checks, in the order the till has always run them.

#include "common/launch/programlauncher.h"
#include "platform/clock/clock.h"
#include "platform/log/errorlog.h"
#include "platform/ui/prompter.h"
#include "till/app/splashview.h"
#include "till/core/settings/tillsettings.h"

#include <string_view>

namespace qem::till::app {

// The program's version, shown on the splash and written to [Version] Number at every start.
inline constexpr std::string_view ProgramVersion = "20090623";

struct SplashServices {
    SplashView& view;
    ui::Prompter& prompter;
    const log::ErrorLog& errorLog;
    clock::Clock& clock;
    launch::ProgramLauncher& launcher;
};

class Splash {
public:
    // `settings` receives the till name (TillId); its lock clean-up switch governs the clean-up
    // after the splash's tables.
    Splash(core::settings::TillSettings& settings, SplashServices services);

    // Company test, batch file, till name, upkeep.
    void FormCreate();
    // Company name, version, language texts, table checks.
    void FormActivate();

    // The language file could not be read: the program ends once the start-up is complete.
    bool quitRequested() const { return quitRequested_; }

private:
    bool companyOpens() const;
    void loadSplashTexts(std::string_view languageName);
    void runFieldChecks();

    core::settings::TillSettings& settings_;
    SplashServices services_;
    bool quitRequested_ = false;
};

}  // namespace qem::till::app
