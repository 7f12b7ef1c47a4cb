#pragma once
// The checks behind the log-in, log-out, supervisor and exit dialogs, and the log-in part of the
// main screen's activation. Messages go through the Prompter; each check tells its dialog where
// the focus goes and which field is emptied.

#include "platform/clock/clock.h"
#include "platform/log/apperrorlog.h"
#include "platform/log/errorlog.h"
#include "platform/ui/prompter.h"
#include "till/accounts/attendants.h"
#include "till/accounts/cashiersession.h"
#include "till/accounts/logintable.h"
#include "till/core/settings/attendfile.h"
#include "till/core/settings/tillsettings.h"

#include <optional>
#include <string>
#include <string_view>

namespace qem::till::accounts {

// What the till's log-in needs of the rest of the program; all must outlive the users.
struct LoginServices {
    const clock::Clock& clock;
    ui::Prompter& prompter;
    const log::ErrorLog& errorLog;
    const log::AppErrorLog& appErrorLog;
    const core::settings::AttendantFile& attendantFile;
    const core::settings::TillSettings& settings;
};

enum class Focus { Unchanged, UserName, Password };

struct CheckOutcome {
    bool accepted = false;  // the dialog closes
    Focus focus = Focus::Unchanged;
    bool clearUserName = false;
    bool clearPassword = false;

    friend bool operator==(const CheckOutcome&, const CheckOutcome&) = default;
};

// A log-in either starts a new `Login` row or resumes the open row of a till restarted during
// the shift, which keeps its row.
enum class LoginKind { New, Resume };

// What the main screen's activation does about the log-in.
enum class StartupStep {
    Done,       // no log-in needed now; PollingEnabled is set
    AskLogin,   // show the log-in dialog
    // Show the log-in dialog for `cashier` only: the password of the open row. Polling is on
    // already, under that cashier's name; the keys wait for the dialog.
    AskResume,
};

struct StartupDecision {
    StartupStep step = StartupStep::Done;
    std::string cashier;
};

class CashierLogin {
public:
    CashierLogin(CashierSession& session, const LoginServices& services);

    // The log-in check of TPasswordDlg. Accepted: rights loaded, a `Login` row appended (not
    // for a resumed log-in), CashierName set, CashierLoggedOut cleared, PollingEnabled set.
    CheckOutcome LoginCheck(std::string_view userName, std::string_view password, LoginKind kind = LoginKind::New);

    // CheckUser of the log-out dialog TPasswordDlg2, for the cashier on duty. Accepted: that
    // cashier's own `Login` row is closed, CashierName emptied, CashierLoggedOut set.
    CheckOutcome LogoutCheck(std::string_view password);

    // The supervisor check of TPasswordDlg1: accepted when the person holds right 18, which
    // sets MenuAccessGranted. A found person's rights 7 to 14 and 18 replace the cashier's,
    // whether or not the check passes.
    CheckOutcome SupervisorCheck(std::string_view userName, std::string_view password);

    // Steps 3 and 4 of the main screen's activation. A logged-in row of a person who may no
    // longer work shows the no-rights box and empties `Login` before asking for a log-in.
    StartupDecision StartupLogin();

    // The exit dialog's password: true when it is the password of a person who may work and
    // holds the quick-exit right (16). Failures answer false.
    bool ExitPasswordAccepted(std::string_view password) const;

    // TMainScreen.ShowNoRightsWarning.
    void ShowNoRightsWarning() const;

    const Attendants& attendants() const { return attendants_; }
    CashierSession& session() { return *session_; }
    const LoginServices& services() const { return *services_; }

private:
    void note(std::string_view line) const;
    void testAttendFile(std::string_view when) const;
    CheckOutcome loginSteps(std::string_view userName, std::string_view password, LoginKind kind);
    // The steps every dialog shares: a name on file whose password matches. Shows the refusal
    // and returns it, the focus going to `field` (emptied when the name is not on file), or
    // nothing when name and password are good. Throws the engine's errors.
    std::optional<CheckOutcome> refusal(std::string_view userName, std::string_view password, Focus field) const;

    CashierSession* session_;
    const LoginServices* services_;
    Attendants attendants_;
    LoginTable login_;
};

}  // namespace qem::till::accounts
