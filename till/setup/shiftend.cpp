/*
 * Takes the cashier from the F5 key through a shift change and back to an open sale screen.
 * F5Click first repairs a shift number left behind, then checks the cashier's right, the open
 * sales and the pumps, and only after a yes runs changeShift. The shift numbers in the shared
 * settings tie the steps together: the close is expected to move CurrentShift, and that movement
 * decides whether an export is requested. Many side steps run through ignoringFailures, so that
 * their errors do not stop the change.
 */
#include "till/setup/shiftend.h"

#include "tables/fieldnames.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/dateformat.h"
#include "till/core/tillsettingsfile.h"

#include <exception>

namespace qem::till::setup {

namespace {

using domain::staff::Right;

int rowsIn(std::string_view alias, std::string_view table)
{
    try {
        db::Table rows(alias, table);
        rows.open();
        const int count = rows.recordCount();
        rows.close();
        return count;
    } catch (const std::exception&) {
        return 0;  // a table that cannot be counted holds up nothing
    }
}

// Only errors derived from std::exception are swallowed, and a value the step returns is dropped.
// Use it for steps the shift change can do without.
template <typename Step>
void ignoringFailures(Step step)
{
    try {
        step();
    } catch (const std::exception&) {
        // The shift change goes on past this step.
    }
}

}  // namespace

ShiftEnd::ShiftEnd(ShiftEndServices services, ShiftEndParts parts, ShiftEndScreen& screen)
    : services_(services), parts_(std::move(parts)), screen_(screen)
{
}

void ShiftEnd::note(const std::string& line) const
{
    try {
        services_.errorLog.WriteErrorLog(line);
    } catch (const std::exception&) {
        // A test line that cannot be written changes nothing of the shift change.
    }
}

// Two lines are written, one before the test and one with its result, for example "Test Att file
// F5 click" and then "Test Att file F5 Passed".
void ShiftEnd::testAttendFile(const std::string& when, const std::string& resultPrefix)
{
    if (!services_.settings.CheckAttFile)
        return;
    note("Test Att file " + when);
    note("Test Att file " + resultPrefix + (services_.attendantFile.TestAttendFile() ? " Passed" : " Failed"));
}

void ShiftEnd::checkAttendFile()
{
    if (services_.mainForecourtTill)
        ignoringFailures([this] { services_.attendantFile.CheckAttendFile(); });
}

// The number is repaired before the rights are looked at, so this happens even for a cashier who
// may not change the shift. The screen steps at the end follow a refusal, a no and a completed
// change alike.
void ShiftEnd::F5Click()
{
    repairShiftNumber();
    testAttendFile("F5 click", "F5");
    if (!services_.cashier.UserRights.has(Right::Five)) {
        screen_.ShowNoRightsWarning();
        screen_.focusCode();
    } else if (!refused()) {
        const std::string question = "Do you wish to Do a Shift Change \n\ron shift Number " +
                                     std::to_string(services_.settings.CurrentShift) + " !";
        if (services_.prompter.askYesNo(ui::MessageKind::Warning, question))
            changeShift();
    }
    screen_.reopenSale();
    screen_.ShowStatusCaption();
    screen_.OpenPole();
    checkAttendFile();
}

// A till stopped after its shift was filed but before it took the new number must not close the
// same shift again: the number moves on before anything else.
void ShiftEnd::repairShiftNumber()
{
    core::settings::TillSettings& settings = services_.settings;
    bool filed = false;
    // If the archive cannot be checked, filed stays false and the number is left alone, since
    // moving it on wrongly would skip a shift.
    ignoringFailures([&] { filed = parts_.shiftArchiveExists && parts_.shiftArchiveExists(settings.ShiftCounter); });
    if (!filed)
        return;
    // If shift 41 is already filed, the counter, the current shift and the label text all become
    // 42. A failed write to the settings file does not undo this in memory.
    settings.ShiftCounter += 1;
    settings.CurrentShift = settings.ShiftCounter;
    settings.ShiftNumberText = std::to_string(settings.ShiftCounter);
    ignoringFailures(
        [&] { core::tillSettingsFile().write(settings::qempos::Main::ShiftNumber, settings.ShiftCounter); });
    screen_.showShiftNumber(settings.ShiftNumberText);
}

// Steps 4 to 7: true when the shift cannot close now; both refusals are told.
bool ShiftEnd::refused()
{
    // The answer of the tank reading is not looked at, so a gauge that stays silent does not
    // refuse the shift change.
    if (services_.settings.TankGaugeEnabled && parts_.ReadElectronicTankLevels)
        ignoringFailures(parts_.ReadElectronicTankLevels);
    if (services_.pumps) {
        for (auto& pump : *services_.pumps) {
            // The read marks of each pump and its hoses are cleared so that totals read earlier do
            // not count as read for this close. This happens even when the shift is refused below.
            pump.PumpTotesRead = false;
            for (auto& hose : pump.HoseTotesRead)
                hose = false;
        }
    }
    bool refuse = false;
    // The rows of both tables are added up, so one open sale in either is enough to refuse. There
    // is no early return, and the cashier hears of busy pumps in the same attempt.
    if (rowsIn("TempData", "SaleTemp") + rowsIn("DispData", "Display") > 0) {
        services_.prompter.error("Please Ring off all outstanding Sales and \n\rthen do Another Shift Change ! ");
        refuse = true;
    }
    if (parts_.AllPumpsIdle && !parts_.AllPumpsIdle()) {
        services_.prompter.error("All Pumps Must be in Idle Status, \n\rPlease Put All Hoses Back In Pumps ! ");
        refuse = true;
    }
    return refuse;
}

void ShiftEnd::changeShift()
{
    screen_.ShowTillClosed();
    screen_.closeSaleTables();
    testAttendFile("Before Clock out");
    if (services_.settings.ClockInEnabled)
        ignoringFailures([this] { ClockOutAttendants(); });
    testAttendFile("After Clock out");
    if (services_.mainForecourtTill && parts_.makeBackup)
        parts_.makeBackup();
    // The number is kept from before the close because closeShift returns nothing; a changed
    // CurrentShift is the only sign here that the shift was really closed.
    const int shiftBefore = services_.settings.CurrentShift;
    if (parts_.closeShift)
        parts_.closeShift();
    // A close that was refused or rolled back leaves the shift open: nothing to export, and the
    // request would send the shift before it once more.
    const bool closed = services_.settings.CurrentShift != shiftBefore;
    testAttendFile("Before LogInAttendant Screen");
    checkAttendFile();
    if (parts_.ShowLoginDialog)
        ignoringFailures(parts_.ShowLoginDialog);
    testAttendFile("After LogInAttendant Screen");
    screen_.reopenSale();
    screen_.hideCashDropWarning();
    if (services_.settings.UlmaqMode && closed)
        ignoringFailures([this] { RequestShiftExport(); });
}

void ShiftEnd::ClockOutAttendants()
{
    // The clock is read once, so the date and the time in the log row belong to the same moment,
    // even around midnight.
    const auto now = services_.clock.now();
    db::Transaction transaction({db::Database::fromAlias("PermData"), db::Database::fromAlias("TempData")});
    {
        db::Table attendants("PermData", "Attend");
        attendants.open();
        for (attendants.first(); !attendants.eof(); attendants.next()) {
            // An empty log number marks an attendant who is not clocked in, and that row stays
            // untouched.
            if (attendants.fieldByName(field::Attend::LogNumber).asString().empty())
                continue;
            attendants.edit();
            attendants.fieldByName(field::Attend::LogOk).setAsBoolean(false);
            attendants.post();
        }
        db::Table clockLog("TempData", "AttLog");
        clockLog.open();
        // The closing row is added once per shift end, even when no attendant was clocked in.
        clockLog.append();
        clockLog.fieldByName(field::AttLog::AttendNo).setAsString("999");
        clockLog.fieldByName(field::AttLog::Attendant).setAsString("End Of Shift");
        clockLog.fieldByName(field::AttLog::DateOut).setAsString(text::dateToStr(now));
        clockLog.fieldByName(field::AttLog::TimeOut).setAsString(text::timeToStr(now));
        clockLog.post();
    }
    transaction.commit();
}

void ShiftEnd::RequestShiftExport()
{
    settings::QemPosIniFile file = core::tillSettingsFile();
    file.write(settings::qempos::Ulmaq::Export, true);
    // By now CurrentShift is the new shift, so the closed one is one less: after a change from 41
    // to 42 this writes 41. Calling it without a completed close would name the wrong shift.
    file.write(settings::qempos::Ulmaq::ShiftNu, std::to_string(services_.settings.CurrentShift - 1));
}

}  // namespace qem::till::setup
