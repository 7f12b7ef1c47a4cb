/*
 * Runs the splash's two start-up events. Both begin by opening the Company table; FormCreate
 * answers a failure with an error box and the CloseProgram setting, while FormActivate leaves
 * without a message. The till name goes from the settings file into settings_.TillId before the
 * upkeep and before the table checks, because both choose their steps by it. The activation
 * creates missing tables first and counts fields afterwards, so the count sees the folders as the
 * creation left them.
 */
#include "till/app/splash.h"

#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/lang/captionfile.h"
#include "platform/lang/language.h"
#include "till/app/startupupkeep.h"
#include "till/app/tablechecks.h"
#include "till/core/settings/lockcleanup.h"
#include "till/core/tillsettingsfile.h"

#include <chrono>
#include <exception>

namespace qem::till::app {

using namespace std::chrono_literals;

Splash::Splash(core::settings::TillSettings& settings, SplashServices services)
    : settings_(settings), services_(services)
{
}

bool Splash::companyOpens() const
{
    try {
        db::Table company("PERMDATA", "Company");
        company.setAfterClose([this] { DeletePermDataLocks(settings_); });
        try {
            company.open();
        } catch (const db::DbError&) {
            // Closes after a failed open as well, then rethrows to the outer handler, which turns
            // the error into false. A DbError from either close ends there too.
            company.close();
            throw;
        }
        company.close();
        return true;
    } catch (const db::DbError&) {
        return false;
    }
}

void Splash::FormCreate()
{
    settings::QemPosIniFile settingsFile = core::tillSettingsFile();
    if (!companyOpens()) {
        services_.prompter.error("Network Error!! Please Check Network Connections");
        try {
            settingsFile.write(settings::qempos::Main::CloseProgram, true);
        } catch (const ini::IniError&) {
            // The main screen's own company test still closes the till.
        }
        return;
    }
    services_.launcher.open("C:\\qempos\\DelLCK.Bat");
    settings_.TillId = settingsFile.read(settings::qempos::Main::TillNumber);
    try {
        runStartupUpkeep(settingsFile, settings_.TillId, services_.prompter);
    } catch (const std::exception&) {
        // A failure that escapes a step ends the upkeep; the start goes on.
    }
}

void Splash::loadSplashTexts(std::string_view languageName)
{
    const auto language = lang::Language::fromSetting(languageName);
    if (language.isBuiltIn() && language.error().empty())
        return;
    // A setting that yields the built-in language together with an error text does not read
    // Splash.Txt; it takes a default CaptionFile into the same isRead test as a file that was
    // read.
    const auto captions = language.isBuiltIn() ? lang::CaptionFile{} : lang::CaptionFile::read(language, "Splash.Txt");
    if (!captions.isRead()) {
        services_.prompter.error("Language Not Setup");
        // Only raises the flag. FormActivate still goes on to create and check the tables.
        quitRequested_ = true;
        return;
    }
    std::vector<std::string> texts;
    // A short file gives fewer texts: with two lines, the view receives two.
    for (std::size_t line = 1; line <= 3 && line <= captions.lines().size(); ++line)
        texts.push_back(captions.lines()[line - 1]);
    services_.view.setLanguageTexts(texts);
}

void Splash::FormActivate()
{
    if (!companyOpens())
        return;
    settings::QemPosIniFile settingsFile = core::tillSettingsFile();
    services_.view.setCompany(settingsFile.read(settings::qempos::Company::Company));
    const std::string languageName = settingsFile.read(settings::qempos::Main::Language);
    settingsFile.write(settings::qempos::Version::Number, ProgramVersion);
    settings_.TillId = settingsFile.read(settings::qempos::Main::TillNumber);

    loadSplashTexts(languageName);
    CheckDataTables({settings_, services_.prompter, services_.errorLog});

    services_.view.repaint();
    services_.clock.sleepFor(50ms);
    services_.view.repaint();
    // Each announced check advances the bar by 10, so the three checks of a till that skips
    // PermData fill it exactly.
    services_.view.setBarMaximum(30);
    runFieldChecks();
    services_.clock.sleepFor(1s);
    services_.view.setProgressText("");
}

void Splash::runFieldChecks()
{
    const TableCheckContext context{settings_, services_.prompter, services_.errorLog};
    for (auto check : AllFieldChecks) {
        // The activation asks for the permanent tables only on the main till; the other checks
        // announce themselves everywhere and decide inside.
        if (check == FieldCheck::PermData && !runsFieldCheck(check, settings_.TillId))
            continue;
        services_.view.setProgressText(progressText(check));
        services_.view.advanceBar(10);
        const auto findings = checkFieldCounts(check, context);
        // Passed on even when empty, so the view is told of a check without findings, including
        // one that this till announces but does not run.
        services_.view.setFindings(findings);
        if (!findings.empty())
            services_.prompter.warning(std::string(upgradeWarning(check)));
    }
}

}  // namespace qem::till::app
