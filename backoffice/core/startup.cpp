/*
 * Runs the back office's start behind the splash and main windows. SplashCreate writes the
 * versions to MivoBack.Ini, and MainWindowCreate then reads the settings, makes folders and
 * aliases, reads the company record, prepares the tables, asks for the log-in and loads grades,
 * ledger checks and side-panel data. The steps share the session: later ones use the root, period
 * and flags that earlier ones put there, so their order matters. Early failures leave
 * StartUpComplete false, which ends the program at the first activation, while later ones only
 * skip the remaining steps.
 */
#include "backoffice/core/startup.h"

#include "backoffice/core/company.h"
#include "backoffice/core/folders.h"
#include "backoffice/core/owntables.h"
#include "backoffice/core/rootpath.h"
#include "backoffice/core/tablebootstrap.h"
#include "backoffice/core/upkeep.h"
#include "backoffice/debtors/codtotals.h"
#include "backoffice/debtors/ledgerindexes.h"
#include "backoffice/debtors/ledgertotals.h"
#include "backoffice/debtors/periodcheck.h"
#include "common/settings/mivobackini.h"
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/paths/paths.h"
#include "tables/fieldnames.h"
#include "tables/create.h"
#include "tables/files.h"

#include <chrono>
#include <exception>
#include <filesystem>
#include <functional>
#include <system_error>

namespace qem::backoffice::core {

namespace {

using namespace std::chrono_literals;
namespace k = settings::mivoback::Main;

// A failure of the folder or table bootstrap: shown with its own text, after which the start
// runs only the log-in.
class BootstrapFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Also makes missing parent folders. A folder that already exists is no error, so each start can
// call this again. The error_code form is used so that a failure carries the station path in its
// message.
void makeFolder(const std::string& stationPath)
{
    std::error_code error;
    std::filesystem::create_directories(paths::resolve(stationPath), error);
    if (error)
        throw BootstrapFailure("Cannot create " + stationPath);
}

// Runs `work`; any failure shows `failure` in an error box and answers false.
bool succeeds(ui::Prompter& prompter, const char* failure, const std::function<void()>& work)
{
    // The caller's text replaces the exception's own, so a BootstrapFailure thrown inside `work`
    // is shown as `failure` too.
    try {
        work();
        return true;
    } catch (const std::exception&) {
        prompter.error(failure);
        return false;
    }
}

// The second forecourt till's configuration folder as the back office reaches it, when the site
// has one.
std::string secondForecourtConfig(const settings::MivoBackIniFile& ini)
{
    const std::string fc2 = ini.read(k::FC2Path);
    // An FC2Path of "F:" gives "F:\QemPos\ConfigData\". A bad path throws BadRootPath, which
    // MainWindowCreate shows before it gives up the start.
    return fc2.empty() ? std::string() : checkedRoot("[Main] FC2Path", fc2) + "\\QemPos\\ConfigData\\";
}

}  // namespace

BackOfficeStart::BackOfficeStart(BackOfficeSession& session, SplashView& splash, MainWindowView& mainWindow,
                                 StartServices services, StartHooks hooks)
    : session_(session), splash_(splash), mainWindow_(mainWindow), services_(services), hooks_(std::move(hooks))
{
}

void BackOfficeStart::SplashCreate()
{
    services_.launcher.open("C:\\MivoBack\\DelBLCK.Bat");
    settings::MivoBackIniFile ini;
    splash_.setCompany(ini.read(k::Company));
    // Both versions must be in the file before MainWindowCreate, because readSettings() reads them
    // back for the caption. FileVersionText therefore has to be set in the session before this
    // call.
    ini.write(settings::mivoback::VerInfo::Ver, session_.FileVersionText);
    ini.write(k::Ver, ProgramVersion);
    session_.TillFolderName = "QemPos";
    try {
        session_.BackOfficeRoot = checkedRoot("[Main] MivoBackPath", ini.read(k::MivoBackPath));
    } catch (const BadRootPath&) {
        // The main window's start reads the key again and reports it.
    }
}

// Answers false only when the log-in is required and not passed. A failed start also answers true;
// there StartUpComplete tells the difference, and only readCompany() sets it to true.
bool BackOfficeStart::MainWindowCreate()
{
    // Taken once on entry, so the shift ranges loaded at the end use the year in which the start
    // began.
    const int year = clock::splitLocalDateTime(services_.clock.now()).year;
    session_.StartUpComplete = false;
    mainWindow_.showSatelliteMenu(false);
    try {
        readSettings();
        makeFoldersAndAliases();
    } catch (const std::exception& failure) {
        // Without its settings and folders the back office cannot run; it ends at the first activation.
        services_.prompter.error(failure.what());
        return true;
    }
    if (session_.SlaveBackOffice)
        mainWindow_.hideSlavePictures();
    if (session_.RebuildIndexesAtStart)
        debtors::RebuildDebTransIndexes(services_.prompter);
    if (session_.DeleteLockFilesAtStart)
        deleteLockFiles();
    // A slave seat skips the archive alias. On other seats a failure returns before readCompany(),
    // so StartUpComplete stays false and the program ends.
    if (!session_.SlaveBackOffice && !makeArchiveAlias())
        return true;
    if (!readCompany())
        return true;

    // A failure here is kept in a flag instead of returning at once, so that a protected program
    // still asks for its log-in. StartUpComplete is already true by now, so the main window stays
    // usable without the later steps.
    bool bootstrapped = true;
    try {
        makeUnitFolders();
        bootstrapTables(services_.prompter, hooks_.createStockMovement);
    } catch (const std::exception& failure) {
        services_.prompter.error(failure.what());
        bootstrapped = false;
    }
    if (session_.ProtectProgram) {
        // The hook is tested before it is called; with protection on, a missing log-in hook counts
        // as a refused log-in.
        session_.BackOfficeLoggedIn = hooks_.logIn && hooks_.logIn();
        if (!session_.BackOfficeLoggedIn)
            return false;
    }
    // openSatellite() makes a folder and shows a menu, so it must stay last in the condition: it
    // runs only after a good bootstrap and with the satellite enabled. When it fails, the grades,
    // ledger checks and lists below are skipped.
    if (!bootstrapped || (session_.SatelliteEnabled && !openSatellite()))
        return true;
    readGrades();
    DeleteLockFilesWhenSet(session_.BackOfficeRoot);
    // Needs the active period that readCompany() stored in the session.
    checkLedger();
    loadShiftRanges(year);
    loadProtectedFeatures();
    return true;
}

void BackOfficeStart::SplashActivate()
{
    splash_.setCaption("File Version Info -> " + session_.FileVersionText);
    try {
        // Opened and closed only to learn whether the company table can be reached. A database
        // error ends the splash steps here without a message, before the structure check.
        db::Table company("PermData", "Company");
        company.open();
        company.close();
    } catch (const db::DbError&) {
        return;
    }
    splash_.repaint();
    services_.clock.sleepFor(50ms);
    splash_.repaint();
    // Matches the three advances of 10 below, the last of which follows the structure check.
    splash_.setBarMaximum(30);
    splash_.setStepText("...............Checking MivoBack Files");
    splash_.advanceBar(10);
    splash_.advanceBar(10);
    // Without a hook the list is empty, which reads as no differences and gives no warning.
    const auto differing = hooks_.structureCheck ? hooks_.structureCheck() : std::vector<std::string>{};
    splash_.advanceBar(10);
    if (!differing.empty())
        services_.prompter.warning("Please run upgrade on MivoBack Files");
    services_.clock.sleepFor(1000ms);
    splash_.setStepText("");
}

void BackOfficeStart::readSettings()
{
    const settings::MivoBackIniFile ini;
    auto& s = session_;
    s.VersionText = ini.read(k::Ver);
    s.DeleteLockFilesAtStart = ini.read(k::Delete);
    s.RebuildIndexesAtStart = ini.read(k::DeleteIndex);
    s.StatementTopAdvance = ini.read(k::StatementTopLineAdvance);
    s.StatementBottomAdvance = ini.read(k::StatementBottumLineAdvance);
    s.StatementPage2Advance = ini.read(k::Statement2dePageLineAdvance);
    s.StatementPrinter = ini.read(k::Printer1);
    s.ReportPrinter = ini.read(k::Printer2);
    s.LabelPrinter = ini.read(k::Printer3);
    s.PreviewPrinter = ini.read(k::Printer4);
    s.ReportPrinterStyle = ini.read(k::Printer2Style);
    s.StatementPrinterStyle = ini.read(k::Printer1Style);
    // Throws on a bad root. The values above are then already in the session, but those below,
    // such as SlaveBackOffice and ProtectProgram, keep their old ones.
    s.BackOfficeRoot = checkedRoot("[Main] MivoBackPath", ini.read(k::MivoBackPath));
    s.BackOfficePath = s.BackOfficeRoot;
    s.FileVersionText = ini.read(settings::mivoback::VerInfo::Ver);
    s.SlaveBackOffice = ini.read(k::BOSlave);
    s.MasterPassword = ini.read(k::Track);
    s.ProtectProgram = ini.read(k::Protect);
    s.NumberPos = ini.read(k::NumberPos);
    s.SatelliteEnabled = ini.read(k::Satelite);
}

void BackOfficeStart::makeFoldersAndAliases()
{
    const std::string& root = session_.BackOfficeRoot;
    // The folders come first, so that the aliases made after them point at places that exist.
    tables::CreateMivoBackDirectories(root);
    tables::CreateMivoBackAlias(root);
    // An empty FC2Path means no second till, and the alias is left out.
    if (const std::string fc2Config = secondForecourtConfig(settings::MivoBackIniFile()); !fc2Config.empty())
        tables::CreateConfigadataFC1Alias(fc2Config);
    tables::CreateConfigData();
    tables::CreatePermData();
    tables::CreateMivoTempAlias(root);
}

void BackOfficeStart::deleteLockFiles()
{
    DeleteTempLockFiles(session_.BackOfficeRoot);
    DeleteDataLockFiles(session_.BackOfficeRoot);
}

bool BackOfficeStart::makeArchiveAlias()
{
    return succeeds(services_.prompter, "Error Creating Alias", [&] {
        tables::createFolder(tables::Folder::MivoAge, ageFolder(session_.BackOfficeRoot));
    });
}

bool BackOfficeStart::readCompany()
{
    try {
        const CompanyStartValues company = readCompanyForStart();
        session_.ActivePeriod = company.period;
        session_.VatPercent = company.vatPercent;
        // The rate stays a percentage: 15 in the company record gives 15.0 here, not 0.15.
        session_.VatRate = company.vatPercent;
        session_.CompanyName = company.name;
    } catch (const db::DbError&) {
        services_.prompter.error("Network Error. Please check Network or PermData Path.\n\rUnable to open Company.DB table");
        return false;
    }
    // A failure to make StTemp shows its own message and does not stop the start; StartUpComplete
    // is still set below.
    OwnTables(services_.prompter).CreateStTemp();
    session_.StartUpComplete = true;
    mainWindow_.setCaption("MivoBack Ver. -> " + session_.VersionText + "   File Ver. Info ->  " +
                           session_.FileVersionText + "          Active Period  " +
                           std::to_string(session_.ActivePeriod));
    return true;
}

void BackOfficeStart::makeUnitFolders()
{
    if (session_.SlaveBackOffice)
        return;
    makeFolder(ageFolder(session_.BackOfficeRoot));
    // With NumberPos 3 this makes Pos3 and then Pos2; 0 or 1 makes none. A folder that cannot be
    // made throws, so the remaining folders and the table bootstrap are skipped.
    for (int till = session_.NumberPos; till >= 2; --till)
        makeFolder(backOfficePath(session_.BackOfficeRoot, "Pos" + std::to_string(till) + "\\"));
}

bool BackOfficeStart::openSatellite()
{
    return succeeds(services_.prompter, "Error Creating Satelite Alias", [&] {
        const std::string siteFolder = backOfficePath(session_.BackOfficeRoot, "FC2\\");
        // Inside succeeds(), so a folder failure is reported with the alias message, and the menu
        // stays hidden because the next line is not reached.
        makeFolder(siteFolder);
        mainWindow_.showSatelliteMenu(true);
        tables::createFolder(tables::Folder::Satelite, siteFolder);
    });
}

void BackOfficeStart::readGrades()
{
    try {
        db::Table grades("ConfigData", "Grade");
        grades.open();
        // Fills one slot from the current row. The name list has 10 slots but names with costs
        // only 6, so slots 6 to 9 get a name alone; without the test the smaller arrays would be
        // overrun.
        const auto readRow = [&](int slot) {
            session_.GradeNameList[slot] = grades.fieldByName(field::Grade::GradeName).asString();
            if (slot < kGradeSlots) {
                session_.GradeName[slot] = session_.GradeNameList[slot];
                session_.GradeCost[slot] = grades.fieldByName(field::Grade::Price2).asFloat();
            }
        };
        for (int slot = 0; slot < kGradeListSlots; ++slot) {
            // Slot 0 reads the row the table opens on. With four rows, next() stays on the last
            // one, so slots 4 to 9 repeat the fourth grade.
            if (slot > 0)
                grades.next();
            readRow(slot);
        }
        grades.close();
    } catch (const db::DbError& failure) {
        services_.prompter.error(failure.what());
    }
}

void BackOfficeStart::checkLedger()
{
    const log::ErrorLog errorLog = backOfficeErrorLog(services_.clock, session_.BackOfficeRoot);
    const int period = session_.ActivePeriod;
    // Run in the order listed. The lambdas capture the log and period by reference, which holds
    // because they are called before this method returns.
    const std::function<void()> checks[] = {
        [&] { debtors::TryRecalcBackOfficeTotals(period, services_.progress, errorLog); },
        [&] { debtors::CheckDebtorPeriods(period, services_.progress, services_.prompter); },
        [&] { debtors::ResetCodTotals(services_.progress); },
    };
    for (const auto& check : checks) {
        try {
            check();
        } catch (const std::exception&) {
            // Each check stands alone: the start goes on without it.
        }
    }
}

void BackOfficeStart::loadShiftRanges(int year)
{
    if (!hooks_.loadUnitShiftRange)
        return;
    const settings::MivoBackIniFile ini;
    const std::pair<std::string, const settings::MivoBackKey<std::string>*> units[] = {
        {"FC", &k::FCPath},     {"POS1", &k::POS1Path}, {"POS2", &k::POS2Path},
        {"POS3", &k::POS3Path}, {"POS4", &k::POS4Path},
    };
    try {
        // The path only tells whether the unit is in use; the hook gets the unit's name. Unlike in
        // checkLedger(), the try surrounds the whole loop, so a failure at POS1 also leaves out
        // POS2 to POS4.
        for (const auto& [unit, key] : units)
            if (!ini.read(*key).empty())
                hooks_.loadUnitShiftRange(unit, session_.ActivePeriod, year);
    } catch (const std::exception&) {
        // The side panel stays as far as it was filled.
    }
}

void BackOfficeStart::loadProtectedFeatures()
{
    try {
        // The hook is optional. A failure shows no message, and the start still counts as
        // complete.
        if (hooks_.loadProtectedFeatures)
            hooks_.loadProtectedFeatures();
    } catch (const std::exception&) {
        // Without the list no feature is locked until the next start.
    }
}

}  // namespace qem::backoffice::core
