#pragma once
// F5 End Of Shift: the cashier's door to the shift close. It checks that the shift may close,
// asks, clocks the attendants out, backs up the data folders on the main forecourt till, hands
// over to the shift close, asks for the next cashier's log-in and, for the firm's account site,
// requests the export of the closed shift.

#include "platform/clock/clock.h"
#include "platform/log/errorlog.h"
#include "platform/ui/prompter.h"
#include "till/accounts/cashiersession.h"
#include "till/core/settings/attendfile.h"
#include "till/core/settings/tillsettings.h"
#include "till/forecourt/pumpstate.h"

#include <functional>
#include <string>

namespace qem::till::setup {

// What the shift's end asks of the main screen.
class ShiftEndScreen {
public:
    virtual ~ShiftEndScreen() = default;
    virtual void showShiftNumber(const std::string& text) = 0;  // the shift-number label
    virtual void ShowNoRightsWarning() = 0;
    virtual void focusCode() = 0;
    // The screen's Link, Display, PayType and SaleTemp tables, closed while the close runs.
    virtual void closeSaleTables() = 0;
    virtual void reopenSale() = 0;
    // The pole display, when the till has one: "till closed", and open again afterwards.
    virtual void ShowTillClosed() = 0;
    virtual void OpenPole() = 0;
    virtual void hideCashDropWarning() = 0;
    virtual void ShowStatusCaption() = 0;
};

// The parts of the end of shift that other parts of the till do; each runs on the main thread.
struct ShiftEndParts {
    // True when shift n's tables are already filed in its shift folder.
    std::function<bool(int shift)> shiftArchiveExists;
    // No pump is calling or delivering.
    std::function<bool()> AllPumpsIdle;
    // Asks the tank gauge to read the tanks and waits for it; false when it did not answer in
    // time, and the readings the close finds are those of an earlier request.
    std::function<bool()> ReadElectronicTankLevels;
    // TfrmBackup, modal.
    std::function<void()> makeBackup;
    // The shift close, modal: it files the shift, clears the attendants' shift totals, files and
    // empties Sale.Log and starts the next shift. A close that is refused or rolled back leaves
    // all of these as they were.
    std::function<void()> closeShift;
    // The log-in dialog for the next cashier.
    std::function<void()> ShowLoginDialog;
};

struct ShiftEndServices {
    core::settings::TillSettings& settings;  // ShiftCounter, CurrentShift and the switches
    accounts::CashierSession& cashier;
    forecourt::PumpStates* pumps;  // nothing on a till without pumps
    bool mainForecourtTill;
    ui::Prompter& prompter;
    const log::ErrorLog& errorLog;
    const core::settings::AttendantFile& attendantFile;
    const clock::Clock& clock;
};

class ShiftEnd {
public:
    // All must outlive the object.
    ShiftEnd(ShiftEndServices services, ShiftEndParts parts, ShiftEndScreen& screen);

    // TMainScreen.F5Click.
    void F5Click();

    // The clock-out of every clocked-in attendant, with the "End Of Shift" row of the clock log,
    // in one transaction. Throws the engine's errors, having changed nothing.
    void ClockOutAttendants();
    // [Ulmaq] Export and ShiftNu for the firm's export program.
    void RequestShiftExport();

private:
    void repairShiftNumber();
    bool refused();
    void changeShift();
    // "Test Att file <when>" and its result line, when the switch asks for them.
    void testAttendFile(const std::string& when, const std::string& resultPrefix);
    void testAttendFile(const std::string& when) { testAttendFile(when, when); }
    void note(const std::string& line) const;
    void checkAttendFile();

    ShiftEndServices services_;
    ShiftEndParts parts_;
    ShiftEndScreen& screen_;
};

}  // namespace qem::till::setup
