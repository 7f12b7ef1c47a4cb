#pragma once
// What the main screen calls for its cashier: the log-in at each activation, F8 (log out and
// log in the next cashier), F11 (quick exit), the supervisor check and the log-in after a shift
// change. Each shows its dialogs modally over `parent` and returns when they are closed.

#include "platform/lang/language.h"
#include "till/accounts/cashierlogin.h"
#include "till/accounts/cashiersession.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <string>

namespace qem::till::accounts {

class CashierDesk {
public:
    // Both must outlive the desk. The dialogs speak services.settings.LanguageName.
    CashierDesk(CashierSession& session, const LoginServices& services);

    CashierLogin& login() { return login_; }
    CashierSession& session() { return login_.session(); }

    // The log-in of TMainScreen.FormActivate, between focusing the code field and the steps that
    // run while polling is enabled: takes over the cashier still logged in, or shows the log-in.
    // `pollingSwitched` runs before a dialog is shown when polling is already on (a till resumed
    // during the shift), so the pumps are served while it waits. Returns PollingEnabled.
    bool FormActivateLogin(QWidget* parent, const std::function<void()>& pollingSwitched = {});

    // F8: with right 13, the log-out dialog for the cashier on duty and, once logged out, the
    // log-in for the next. `showCashier` runs after each dialog (Label8 and the caption).
    void F8Click(QWidget* parent, const std::function<void()>& showCashier);

    // F11: true when the till may close (CloseAllowed): the cashier holds right 16, or the exit
    // dialog was given the password of a person who does.
    bool F11Click(QWidget* parent);

    // The supervisor check of F7 and the totaliser fixes; returns MenuAccessGranted, which the
    // caller clears after use.
    bool SupervisorCheck(QWidget* parent);
    // The supervisor check of a step that the supervisor's own right allows: the name of the person
    // it accepted when that person holds `right`, nothing otherwise. Leaves MenuAccessGranted clear.
    std::optional<std::string> SupervisorHolding(domain::staff::Right right, QWidget* parent);

    // TMainScreen.ShowLoginDialog, at the end of a shift change; errors are swallowed.
    void ShowLoginDialog(QWidget* parent);

private:
    void showLogin(QWidget* parent, const QString& caption);

    CashierLogin login_;
    lang::Language language_;
};

}  // namespace qem::till::accounts
