/*
 * Carries the main screen's start, activation, timers and shutdown without touching any widget.
 * FormCreate opens the tables, loads the settings, starts the companion programs and reads the
 * active period, then reports in its outcome whether the till must close or quit. FormActivate
 * leaves polling to the log-in or enables it itself, and FormCloseQuery runs the shutdown once.
 * The settings, till session and cashier session are shared state that these steps fill for the
 * rest of the till. Failures are mostly logged or shown rather than thrown.
 */
#include "till/app/mainscreencore.h"

#include "common/settings/gaugewatchini.h"
#include "common/settings/mivocardini.h"
#include "domain/accounts/permtotals.h"
#include "platform/db/errors.h"
#include "platform/ini/inifile.h"
#include "platform/text/dateformat.h"
#include "platform/text/regionalsettings.h"
#include "tables/fieldnames.h"
#include "till/core/sale/warehousesuffix.h"
#include "till/core/settings/attendfile.h"
#include "till/core/settings/lockcleanup.h"
#include "till/core/tillsettingsfile.h"

#include <chrono>
#include <exception>
#include <utility>

namespace qem::till::app {

using namespace std::chrono_literals;

namespace {

// The pointer to member ties each program to its switch, so adding a program takes one more table
// row.
struct CompanionProgram {
    bool core::settings::TillSettings::*enabled;
    std::string_view path;
};

// Started in this order when switched on.
constexpr CompanionProgram CompanionPrograms[] = {
    {&core::settings::TillSettings::ClockInEnabled, "C:\\QemPos\\QemClockIn.exe"},
    {&core::settings::TillSettings::Sound, "C:\\QemPos\\Tonette.exe"},
    {&core::settings::TillSettings::SoundNT, "C:\\QemPos\\ChimeSetup.exe"},
    {&core::settings::TillSettings::SmartCards, "C:\\QemPos\\MivoCard.exe"},
    {&core::settings::TillSettings::MivoLog, "C:\\QemPos\\MivoLog.exe"},
    {&core::settings::TillSettings::Tankora, "C:\\QemPos\\Tankora.exe"},
    {&core::settings::TillSettings::TankGaugeEnabled, "C:\\QemPos\\GaugeWatch.exe"},
};

}  // namespace

MainScreenCore::MainScreenCore(core::settings::TillSettings& settings, TillSession& session,
                               accounts::CashierSession& cashier, MainScreenServices services)
    : settings_(settings), session_(session), cashier_(cashier), services_(services)
{
}

MainScreenCore::~MainScreenCore() = default;

// Swallows LogError but no other exception, so callers can log inside their own error handling.
void MainScreenCore::note(std::string_view line) const
{
    try {
        services_.errorLog.WriteErrorLog(line);
    } catch (const log::LogError&) {
        // A log line is never worth stopping the till for.
    }
}

// True means the user has already seen the message, so the caller must not show a second one.
bool MainScreenCore::toldServerGone(const db::DbError& error) const
{
    if (!dynamic_cast<const db::ServerUnreachable*>(&error))
        return false;
    services_.prompter.error(error.what());
    return true;
}

std::string MainScreenCore::stampedLine(std::string_view event) const
{
    const auto now = services_.clock.now();
    return std::string(event) + " - Date :- " + text::dateToStr(now) + " Time :- " + text::timeToStr(now) +
           " ------------";
}

// Opening and closing at once is a test that the table can be reached; nothing is read. The hook
// is set before the open so that closing also clears the lock files.
bool MainScreenCore::openCompany()
{
    db::Table company("PermData", "Company");
    company.setAfterClose([this] { DeletePermDataLocks(settings_); });
    try {
        company.open();
        company.close();
        return true;
    } catch (const db::DbError& error) {
        try {
            services_.appErrorLog.WriteAppErrorLog(error, "MainScreen.FormCreate,tabCompany");
        } catch (const log::LogError&) {
            // The close below still happens.
        }
        company.close();
        return false;
    }
}

// Unlike the company table, this one stays open in saleTemp_. A failed open leaves the pointer
// null, which is what reopenSaleTemp tests.
bool MainScreenCore::openSaleTemp()
{
    try {
        saleTemp_ = std::make_unique<db::Table>("TempData", "SaleTemp");
        saleTemp_->setAfterClose([this] { DeleteTempDataLocks(settings_); });
        saleTemp_->open();
        return true;
    } catch (const db::DbError& error) {
        try {
            services_.appErrorLog.WriteAppErrorLog(error, "TMainScreen.FormCreate,TabSaleTempData");
        } catch (const log::LogError&) {
            // The close below still happens.
        }
        saleTemp_.reset();
        return false;
    }
}

void MainScreenCore::closeSaleTemp()
{
    if (saleTemp_)
        saleTemp_->close();
    saleTemp_.reset();
}

// Does nothing while the table is held. If the open fails, saleTemp_ stays null and the next call
// tries again.
void MainScreenCore::reopenSaleTemp()
{
    if (!saleTemp_)
        openSaleTemp();
}

// A failed table does not end the method early: the remaining steps still run and the outcome
// collects the result. closeAtOnce stands for a table that did not open, quitRequested for a
// period that could not be read.
CreationOutcome MainScreenCore::FormCreate()
{
    CreationOutcome outcome;
    if (!openCompany()) {
        session_.CloseAllowed = true;
        outcome.closeAtOnce = true;
    }
    settings_.NetFileDirPrefix = core::settings::tableEngineNetFileDir();
    if (!openSaleTemp()) {
        session_.CloseAllowed = true;
        outcome.closeAtOnce = true;
    }
    try {
        services_.errorLog.TrimErrorLog();
    } catch (const log::LogError&) {
        // An oversized log is only kept a little longer.
    }

    settings::QemPosIniFile settingsFile = core::tillSettingsFile();
    loadTillSettings(settingsFile, settings_);
    // These two copies have to follow the loading above, or the cashier session would get the
    // values from before it.
    cashier_.PasswordRequired = settings_.PasswordRequired;
    cashier_.RightsEnforced = settings_.RightsEnforced;
    note(stampedLine("Start up"));
    // Copies of the sound and card programs still running from an earlier start end first.
    services_.sounds.SignalSoundEvent(devices::EndProgram);
    SetCardProgramStop(1);
    services_.sounds.setSoundCardEnabled(settings_.SoundCardEnabled);
    // Comes after the end signals, which are meant for the old copies, and after the loading,
    // which sets the switches it reads.
    startCompanionPrograms();

    const auto period = readActivePeriod();
    session_.ActivePeriod = period.value_or(0);
    // A missing period asks to quit, while a stored period of 0 does not, though ActivePeriod is 0
    // in both cases.
    outcome.quitRequested = !period;
    if (period)
        domain::accounts::RecalcPermTotals(*period);
    try {
        settings_.StockTableSuffix = core::sale::StockSuffixOfWarehouse(settings_.WarehouseName);
    } catch (const std::exception&) {
        // Without the warehouse table the till sells from the first warehouse's stock.
        settings_.StockTableSuffix.clear();
    }
    services_.saleLog.WriteSaleLog(0, "****************Program Start up*******************", 0, 0, 0);
    return outcome;
}

void MainScreenCore::startCompanionPrograms()
{
    // One try surrounds the whole loop: the first launch that throws ends it, the later programs
    // are not started, and the till carries on.
    try {
        for (const auto& program : CompanionPrograms)
            if (settings_.*program.enabled)
                services_.launcher.open(program.path);
    } catch (const std::exception&) {
        note("Unable to start Sound.");
    }
}

// Returns 0 for a failed read, so a caller that must tell failure from period 0 needs
// readActivePeriod.
int MainScreenCore::GetActivePeriod()
{
    return readActivePeriod().value_or(0);
}

std::optional<int> MainScreenCore::readActivePeriod()
{
    try {
        db::Table company("PermData", "Company");
        company.setAfterClose([this] { DeletePermDataLocks(settings_); });
        company.open();
        // Taken out as a plain int before the table closes.
        const auto period = static_cast<int>(company.fieldByName(field::Company::Period).asInteger());
        company.close();
        return period;
    } catch (const db::DbError& error) {
        // An unreachable server has its own message; other database errors get the general one, so
        // one message appears either way.
        if (!toldServerGone(error))
            services_.prompter.error("Unable to read active period number");
        return std::nullopt;
    }
}

// Values other than 1 are ignored; in particular 0 does not clear the flag.
void MainScreenCore::SetCardProgramStop(int value)
{
    if (value != 1)
        return;
    try {
        settings::MivoCardIniFile().write(settings::mivocard::Main::EndProgram, true);
    } catch (const ini::IniError& error) {
        note(error.what());
    }
}

void MainScreenCore::FormActivate(const ActivationLogin& login)
{
    if (settings_.CheckAttFile) {
        note("Test Att file Startup");
        const bool passed = core::settings::AttendantFile(settings_, services_.errorLog).TestAttendFile();
        // The result is just logged; a failed test does not hold up the log-in.
        note(passed ? "Test Att file Startup Passed" : "Test Att file Startup Failed");
    }
    // A given login decides about polling itself. Without one, polling starts if no password is
    // required; otherwise PollingEnabled is left as it was.
    if (login)
        login();
    else if (!cashier_.PasswordRequired)
        cashier_.PollingEnabled = true;
}

std::string MainScreenCore::ShowStatusCaption() const
{
    // Read from the file at each call, so a pending price change shows up without reloading the
    // settings.
    const settings::QemPosIniFile settingsFile = core::tillSettingsFile();
    const bool priceChangePending = settingsFile.read(settings::qempos::PreSet::OK);
    const std::string marker = priceChangePending ? "Auto Fuel Price Change Active" : "";
    return "QemPos Version -> " + settingsFile.read(settings::qempos::Version::Number) + " " +
           settingsFile.read(settings::qempos::Company::Company) + " Cashier -> " + cashier_.CashierName +
           " Shift -> " + settings_.ShiftNumberText + " -> " + marker + " <- ";
}

ClockTexts MainScreenCore::Timer2Timer() const
{
    const auto now = services_.clock.now();
    return {text::timeToStr(now), text::dateToStr(now)};
}

bool MainScreenCore::tmr1Timer() const
{
    return core::tillSettingsFile().read(settings::qempos::Main::CloseProgram);
}

void MainScreenCore::FormCloseQuery()
{
    if (closed_)
        return;
    // Set before the work starts, so a repeated close query cannot run the shutdown again.
    closed_ = true;
    try {
        settings::QemPosIniFile settingsFile = core::tillSettingsFile();
        // Cleared because tmr1Timer reads the same flag; left set, it would ask the next start of
        // the till to close as well.
        if (settingsFile.read(settings::qempos::Main::CloseProgram))
            settingsFile.write(settings::qempos::Main::CloseProgram, false);
    } catch (const ini::IniError& error) {
        note(error.what());
    }
    ShutDownPos();
}

void MainScreenCore::ShutDownPos()
{
    try {
        services_.errorLog.WriteErrorLog(stampedLine("Shutdown"));
        services_.sounds.SignalSoundEvent(devices::DoCall);
        // Polling is told to stop before the sale table closes.
        session_.StopPolling = true;
        if (saleTemp_)
            saleTemp_->close();
        // Keeps the DoCall and EndProgram signals 100 ms apart.
        services_.clock.sleepFor(100ms);
        services_.sounds.SignalSoundEvent(devices::EndProgram);
        SetCardProgramStop(1);
    } catch (const std::exception&) {
        // Best effort: the till is going away whatever failed.
    }
}

// Tells the gauge program to end through its ini file; a failed write is noted and does not stop
// the closing.
void MainScreenCore::FormDestroy()
{
    try {
        settings::GaugeWatchIniFile().write(settings::gaugewatch::Main::Endprogram, true);
    } catch (const ini::IniError& error) {
        note(error.what());
    }
}

std::string MainScreenCore::initialChangeText()
{
    // With "$" as the currency symbol this gives "$ 0.00" followed by two spaces.
    return text::RegionalSettings::current().currencySymbol + " 0.00  ";
}

}  // namespace qem::till::app
