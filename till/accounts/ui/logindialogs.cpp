/*
 * Builds three variants of one credentials form, which differ in caption, extra button, starting
 * focus and the CashierLogin method that their check() calls. The typed texts go straight to that
 * method, and its CheckOutcome goes back to the base form.
 */
#include "till/accounts/ui/logindialogs.h"

namespace qem::till::accounts {

TPasswordDlg::TPasswordDlg(CashierLogin& login, const lang::Language& language, QWidget* parent)
    : CredentialsDialog(login, language, "Password Dialog", {}, parent)
{
    // Qt keeps its default title-bar buttons unless CustomizeWindowHint is given, so the title
    // hint alone leaves out the close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    userNameEdit()->setFocus();
}

void TPasswordDlg::resumeFor(const std::string& cashier)
{
    // Makes check() send LoginKind::Resume, and searchCaller() give 0 instead of 1.
    resuming_ = true;
    userNameEdit()->setText(QString::fromStdString(cashier));
    userNameEdit()->setReadOnly(true);
    passwordEdit()->setFocus();
}

CheckOutcome TPasswordDlg::check()
{
    return login().LoginCheck(userNameEdit()->text().toStdString(), passwordEdit()->text().toStdString(),
                              resuming_ ? LoginKind::Resume : LoginKind::New);
}

TPasswordDlg1::TPasswordDlg1(CashierLogin& login, const lang::Language& language, QWidget* parent)
    : CredentialsDialog(login, language, "Enter username and password to enter", QStringLiteral("BitBtn2"), parent)
{
    userNameEdit()->setFocus();
}

CheckOutcome TPasswordDlg1::check()
{
    return login().SupervisorCheck(userNameEdit()->text().toStdString(), passwordEdit()->text().toStdString());
}

TPasswordDlg2::TPasswordDlg2(CashierLogin& login, const lang::Language& language, QWidget* parent)
    : CredentialsDialog(login, language, "Password Dialog", QStringLiteral("BitBtn1"), parent)
{
    // Copied once here, so the session must already name the cashier.
    userNameEdit()->setText(QString::fromStdString(login.session().CashierName));
    userNameEdit()->setEnabled(false);
    passwordEdit()->setFocus();
}

CheckOutcome TPasswordDlg2::check()
{
    return login().LogoutCheck(passwordEdit()->text().toStdString());
}

}  // namespace qem::till::accounts
