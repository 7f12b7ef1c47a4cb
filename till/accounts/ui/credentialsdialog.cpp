/*
 * Joins the shared credentials form to the cashier log-in. The form calls runCheck(), the
 * subclass's check() decides, and apply() carries the outcome out on the fields; a question mark
 * in the user name leads to the attendant search.
 */
#include "till/accounts/ui/credentialsdialog.h"

#include "platform/lang/captionfile.h"
#include "till/accounts/ui/attendantsearch.h"

#include <QKeyEvent>

#include <exception>

namespace qem::till::accounts {

namespace {

widgets::CredentialsForm::Texts textsOf(const lang::Language& language, const char* caption, QString cancelName)
{
    const auto captions = lang::CaptionFile::read(language, "Login.Txt");
    return {QString::fromStdString(captions.caption(1, caption)),
            QString::fromStdString(captions.caption(2, "Enter User name:")),
            QString::fromStdString(captions.caption(3, "Enter password:")), std::move(cancelName)};
}

}  // namespace

CredentialsDialog::CredentialsDialog(CashierLogin& login, const lang::Language& language, const char* caption,
                                     QString cancelName, QWidget* parent)
    : CredentialsForm(textsOf(language, caption, std::move(cancelName)), parent), login_(&login)
{
}

bool CredentialsDialog::userNameKey(const QKeyEvent& key)
{
    // False leaves the key to the form, also for a question mark when the dialog has no caller
    // code.
    if (key.text() != QStringLiteral("?") || searchCaller() == 0)
        return false;
    searchAttendant();
    return true;
}

void CredentialsDialog::runCheck()
{
    try {
        apply(check());
    } catch (const std::exception&) {
        // A failed check leaves the dialog open for another try.
    }
}

void CredentialsDialog::apply(const CheckOutcome& outcome)
{
    if (outcome.clearUserName)
        userNameEdit()->clear();
    if (outcome.clearPassword)
        passwordEdit()->clear();
    if (outcome.focus == Focus::UserName)
        userNameEdit()->setFocus();
    else if (outcome.focus == Focus::Password)
        passwordEdit()->setFocus();
    if (outcome.accepted)
        accept();
}

void CredentialsDialog::searchAttendant()
{
    login_->session().AttendantSearchCaller = searchCaller();
    TfrmAttendantSearch search(login_->attendants(), this);
    if (search.exec() == QDialog::Accepted && search.chosenText()) {
        userNameEdit()->setText(QString::fromStdString(*search.chosenText()));
        // The name is settled, so the password is next; a cancelled search leaves both fields as
        // they were.
        passwordEdit()->setFocus();
    }
}

}  // namespace qem::till::accounts
