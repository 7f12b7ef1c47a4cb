#pragma once
// The three dialogs over the shared log-in form:
//   TPasswordDlg   the cashier log-in; no Cancel and no close box, it ends only by a log-in;
//   TPasswordDlg1  the supervisor check in front of the main menu and the totaliser fixes;
//   TPasswordDlg2  the log-out of the cashier on duty.

#include "till/accounts/ui/credentialsdialog.h"

#include <string>

namespace qem::till::accounts {

class TPasswordDlg final : public CredentialsDialog {
    Q_OBJECT

public:
    TPasswordDlg(CashierLogin& login, const lang::Language& language, QWidget* parent = nullptr);

    // Asks only `cashier`, whose log-in row is still open after a restart, for the password.
    void resumeFor(const std::string& cashier);

    void reject() override {}  // Escape and the window frame do not end a log-in

protected:
    CheckOutcome check() override;
    int searchCaller() const override { return resuming_ ? 0 : 1; }

private:
    bool resuming_ = false;
};

class TPasswordDlg1 final : public CredentialsDialog {
    Q_OBJECT

public:
    TPasswordDlg1(CashierLogin& login, const lang::Language& language, QWidget* parent = nullptr);

protected:
    CheckOutcome check() override;
    int searchCaller() const override { return 2; }
};

class TPasswordDlg2 final : public CredentialsDialog {
    Q_OBJECT

public:
    TPasswordDlg2(CashierLogin& login, const lang::Language& language, QWidget* parent = nullptr);

protected:
    CheckOutcome check() override;
};

}  // namespace qem::till::accounts
