#pragma once
// The form the log-in, supervisor and log-out dialogs share: a user name and a masked password
// with their labels, an OK button and, in two of them, a Cancel button. Enter in the user name
// moves on; Enter in the password moves on and runs the dialog's check; the question mark in the
// user name picks a name from the attendant search.

#include "platform/lang/language.h"
#include "till/accounts/cashierlogin.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qem::till::accounts {

class CredentialsDialog : public QDialog {
    Q_OBJECT

public:
    QLineEdit* userNameEdit() const { return username_; }
    QLineEdit* passwordEdit() const { return password_; }
    QPushButton* okButton() const { return ok_; }

protected:
    // `caption` is the built-in window caption, which line 1 of the caption file replaces;
    // `cancelName` names the Cancel button, empty for a dialog without one.
    CredentialsDialog(CashierLogin& login, const lang::Language& language, const char* caption, QString cancelName,
                      QWidget* parent);

    virtual CheckOutcome check() = 0;
    // The caller code under which this dialog asks the attendant search; 0: the key does nothing.
    virtual int searchCaller() const { return 0; }

    CashierLogin& login() const { return *login_; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void runCheck();
    void apply(const CheckOutcome& outcome);
    void searchAttendant();

    CashierLogin* login_;
    QLabel* userNameLabel_;
    QLabel* passwordLabel_;
    QLineEdit* username_;
    QLineEdit* password_;
    QPushButton* ok_;
};

}  // namespace qem::till::accounts
