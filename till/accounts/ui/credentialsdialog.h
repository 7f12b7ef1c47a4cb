#pragma once
// The till's log-in, supervisor and log-out dialogs over the shared log-in form: the captions
// come from the caption file, the check from the cashier log-in, and the question mark in the
// user name picks a name from the attendant search.

#include "common/widgets/credentialsform.h"
#include "platform/lang/language.h"
#include "till/accounts/cashierlogin.h"

#include <QLineEdit>
#include <QPushButton>

namespace qem::till::accounts {

class CredentialsDialog : public widgets::CredentialsForm {
    Q_OBJECT

protected:
    // `caption` is the built-in window caption, which line 1 of the caption file replaces;
    // `cancelName` names the Cancel button, empty for a dialog without one.
    CredentialsDialog(CashierLogin& login, const lang::Language& language, const char* caption, QString cancelName,
                      QWidget* parent);

    virtual CheckOutcome check() = 0;
    // The caller code under which this dialog asks the attendant search; 0: the key does nothing.
    virtual int searchCaller() const { return 0; }

    CashierLogin& login() const { return *login_; }

private:
    void runCheck() override;
    bool userNameKey(const QKeyEvent& key) override;
    void apply(const CheckOutcome& outcome);
    void searchAttendant();

    CashierLogin* login_;
};

}  // namespace qem::till::accounts
