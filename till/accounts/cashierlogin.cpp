/*
 * Checks names and passwords for the dialogs and records the result in the shared CashierSession.
 * Log-in, log-out and supervisor checks go through refusal() first, then do their own step: load
 * rights, close the login row or copy supervisor rights. Log-in and log-out change the session
 * only after the checks and table work, so a refused attempt leaves the cashier state as it was.
 * StartupLogin decides from the same session and table whether a dialog is needed at all.
 */
#include "till/accounts/cashierlogin.h"

#include "platform/ui/messagetext.h"
#include "tables/password/passwordhash.h"

#include <exception>

namespace qem::till::accounts {

using domain::staff::Right;
using domain::staff::RightFlags;

namespace {

// At most one clear flag is set, the one of the focused field: refused(Focus::Password, true)
// gives {false, Password, false, true}, and without clearField both stay false.
CheckOutcome refused(Focus field, bool clearField = false)
{
    return {false, field, clearField && field == Focus::UserName, clearField && field == Focus::Password};
}

// The rights SupervisorCheck copies one by one from the supervisor; rights outside this list keep
// the cashier's own value.
constexpr std::array kSupervisorRights{Right::Seven,  Right::Eight,  Right::Nine,     Right::Ten, Right::Eleven,
                                       Right::Twelve, Right::Thirteen, Right::Fourteen, Right::Eighteen};

std::string supervisorRefusalText()
{
    return ui::joinLines({"Warning ! You do not have the necessary", "rights to enter this function ! Please Contact",
                          "Your supervisor for information."});
}

}  // namespace

CashierLogin::CashierLogin(CashierSession& session, const LoginServices& services)
    : session_(&session),
      services_(&services),
      attendants_(services.settings, services.appErrorLog),
      login_(services.clock, services.settings)
{
}

void CashierLogin::note(std::string_view line) const
{
    try {
        services_->errorLog.WriteErrorLog(line);
    } catch (const log::LogError&) {
        // A log that cannot be written must not keep a cashier out.
    }
}

void CashierLogin::testAttendFile(std::string_view when) const
{
    const std::string title = "Test Att file " + std::string(when);
    note(title);
    note(title + (services_->attendantFile.TestAttendFile() ? " Passed" : " Failed"));
}

void CashierLogin::ShowNoRightsWarning() const
{
    services_->prompter.information(noRightsWarningText());
}

std::optional<CheckOutcome> CashierLogin::refusal(std::string_view userName, std::string_view password,
                                                  Focus field) const
{
    auto& prompter = services_->prompter;
    if (userName.empty()) {
        prompter.error("Please Enter username !");
        return refused(field);
    }
    // An unknown name is the only refusal here that empties the field; a wrong password leaves the
    // typed text in place.
    const auto person = attendants_.find(userName);
    if (!person) {
        prompter.information(ui::joinLines({"User not on file !", "Please check attendant file !"}));
        return refused(field, true);
    }
    if (!tables::password::verifyPassword(person->password, password)) {
        prompter.show({ui::MessageKind::Confirmation,
                       ui::joinLines({"Your username or Password is wrong.", "Please try Again !"}), ui::Buttons::Yes});
        return refused(field);
    }
    return std::nullopt;
}

CheckOutcome CashierLogin::LoginCheck(std::string_view userName, std::string_view password, LoginKind kind)
{
    testAttendFile("Before LoginOk");
    const CheckOutcome outcome = loginSteps(userName, password, kind);
    testAttendFile("After LoginOk");
    return outcome;
}

CheckOutcome CashierLogin::loginSteps(std::string_view userName, std::string_view password, LoginKind kind)
{
    try {
        if (auto refusedLogin = refusal(userName, password, Focus::UserName))
            return *refusedLogin;
        RightFlags rights;
        // Rights go into a local set first, so a person who is turned away here leaves
        // session.UserRights untouched.
        if (!attendants_.AssignUserRights(userName, rights)) {
            ShowNoRightsWarning();
            return refused(Focus::UserName, true);
        }
        if (kind == LoginKind::New) {
            try {
                login_.appendLogin(userName);
            } catch (const std::exception&) {
                // The log-in stands without its record, as it always has.
            }
        }
        auto& session = *session_;
        session.UserRights = rights;
        session.CashierName = std::string(userName);
        session.verifiedCashier = session.CashierName;
        session.CashierLoggedOut = false;
        // Polling goes on last: with the atomic's default ordering, a poll thread that sees this
        // store also sees the name and rights written above.
        session.PollingEnabled = true;
        return {true, Focus::Unchanged, false, false};
    } catch (const std::exception&) {
        // A default outcome: not accepted, focus unchanged, no field cleared and no message, so
        // the dialog simply stays open.
        return {};
    }
}

CheckOutcome CashierLogin::LogoutCheck(std::string_view password)
{
    auto& session = *session_;
    try {
        if (auto refusedLogout = refusal(session.CashierName, password, Focus::Password))
            return *refusedLogout;
        // The row is closed while CashierName still holds the name; if this throws, the cashier
        // stays on duty in the session and can try again.
        login_.LogOutCashier(session.CashierName);
        session.CashierName.clear();
        session.verifiedCashier.clear();
        session.CashierLoggedOut = true;
        return {true, Focus::Unchanged, false, false};
    } catch (const std::exception&) {
        return {};
    }
}

CheckOutcome CashierLogin::SupervisorCheck(std::string_view userName, std::string_view password)
{
    auto& session = *session_;
    try {
        if (auto refusedSupervisor = refusal(userName, password, Focus::UserName))
            return *refusedSupervisor;
        bool valid = false;
        if (const auto supervisor = attendants_.find(userName)) {
            valid = supervisor->status;
            // The call writes false as well as true, so a right the supervisor lacks is taken from
            // the session: a cashier with right 7 loses it when the supervisor has none.
            for (const Right right : kSupervisorRights)
                session.UserRights.set(right, supervisor->rights.has(right));
        }
        if (valid && session.UserRights.has(Right::Eighteen))
            session.MenuAccessGranted = true;
        if (!session.MenuAccessGranted) {
            services_->prompter.information(supervisorRefusalText());
            return refused(Focus::UserName, true);
        }
        return {true, Focus::Unchanged, false, false};
    } catch (const std::exception&) {
        return {};
    }
}

StartupDecision CashierLogin::StartupLogin()
{
    auto& session = *session_;
    if (!session.PasswordRequired) {
        session.PollingEnabled = true;
        return {StartupStep::Done, {}};
    }
    std::optional<std::string> cashier;
    try {
        cashier = login_.loggedInCashier();
    } catch (const std::exception&) {
        // An unreadable `Login` is no log-in: the dialog asks for one.
    }
    if (!cashier)
        return {StartupStep::AskLogin, {}};
    RightFlags rights;
    if (!attendants_.AssignUserRights(*cashier, rights)) {
        ShowNoRightsWarning();
        login_.ClearLoginTable();
        return {StartupStep::AskLogin, {}};
    }
    // verifiedCashier is empty after a program start or a log-out, so an open row then asks for
    // the password; an activation after an accepted log-in of the same cashier skips this branch.
    // UserRights is not assigned here, since the accepted dialog loads it.
    if (session.RightsEnforced && *cashier != session.verifiedCashier) {
        // A till restarted during the shift serves its pumps and posts their deliveries under the
        // open log-in at once; only the cashier's keys wait for the password.
        session.CashierName = *cashier;
        session.PollingEnabled = true;
        return {StartupStep::AskResume, *cashier};
    }
    session.UserRights = rights;
    session.CashierName = *cashier;
    session.PollingEnabled = true;
    session.PasswordRequired = false;
    return {StartupStep::Done, {}};
}

bool CashierLogin::ExitPasswordAccepted(std::string_view password) const
{
    try {
        // Only a password is given, so it is tried against the holders of right 16 until one
        // matches; no holder means false.
        for (const auto& person : attendants_.holding(Right::Sixteen))
            if (tables::password::verifyPassword(person.password, password))
                return true;
    } catch (const std::exception&) {
        // The till stays open when the attendants cannot be read.
    }
    return false;
}

}  // namespace qem::till::accounts
