/*
 * Runs the log-in loop on top of CredentialsForm. The injected check judges the typed name and
 * password, and its outcome is written to the session, which is where the result is read after the
 * window closes. A refusal shows its message and leaves the window open for another try.
 */
#include "backoffice/app/ui/passworddlg.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace qem::backoffice::app {

TPasswordDlg::TPasswordDlg(core::BackOfficeSession& session, ui::Prompter& prompter, LoginCheck check,
                           QWidget* parent)
    : CredentialsForm({.caption = tr("Password Dialog"), .cancelName = QStringLiteral("BitBtn1")}, parent),
      session_(session),
      prompter_(prompter),
      check_(std::move(check))
{
    setObjectName(QStringLiteral("PasswordDlg"));
    userNameEdit()->setFocus();
}

bool TPasswordDlg::userNameKey(const QKeyEvent& key)
{
    // Compares the typed text rather than a key code, so the keyboard layout does not matter.
    if (key.text() != QStringLiteral("?"))
        return false;
    userNameEdit()->insert(QString(QChar(kQuestionMarkCode)));
    return true;
}

void TPasswordDlg::runCheck()
{
    const core::LoginOutcome outcome =
        check_(userNameEdit()->text().toStdString(), passwordEdit()->text().toStdString());
    // Written on failure too, so an earlier true does not survive a refused attempt.
    session_.BackOfficeLoggedIn = outcome.loggedIn;
    if (outcome.loggedIn) {
        accept();
        return;
    }
    prompter_.show(outcome.confirmation
                       ? ui::Message{ui::MessageKind::Confirmation, outcome.message, ui::Buttons::Yes}
                       : ui::Message{ui::MessageKind::Information, outcome.message, ui::Buttons::Ok});
    userNameEdit()->setFocus();
    if (outcome.clearUserName)
        userNameEdit()->clear();
}

void TPasswordDlg::reject()
{
    // QDialog also calls reject for Escape and the window's close button, so these count as not
    // logged in too.
    session_.BackOfficeLoggedIn = false;
    QDialog::reject();
}

}  // namespace qem::backoffice::app
