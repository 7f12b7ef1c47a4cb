#include "till/accounts/ui/credentialsdialog.h"

#include "platform/lang/captionfile.h"
#include "till/accounts/ui/attendantsearch.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>

#include <exception>

namespace qem::till::accounts {

CredentialsDialog::CredentialsDialog(CashierLogin& login, const lang::Language& language, const char* caption,
                                     QString cancelName, QWidget* parent)
    : QDialog(parent),
      login_(&login),
      userNameLabel_(new QLabel(this)),
      passwordLabel_(new QLabel(this)),
      username_(new QLineEdit(this)),
      password_(new QLineEdit(this)),
      ok_(new QPushButton(QStringLiteral("OK"), this))
{
    const auto captions = lang::CaptionFile::read(language, "Login.Txt");
    setWindowTitle(QString::fromStdString(captions.caption(1, caption)));
    userNameLabel_->setText(QString::fromStdString(captions.caption(2, "Enter User name:")));
    passwordLabel_->setText(QString::fromStdString(captions.caption(3, "Enter password:")));

    userNameLabel_->setObjectName(QStringLiteral("Label2"));
    passwordLabel_->setObjectName(QStringLiteral("Label1"));
    username_->setObjectName(QStringLiteral("username"));
    password_->setObjectName(QStringLiteral("Password2"));
    password_->setEchoMode(QLineEdit::Password);
    ok_->setObjectName(QStringLiteral("btnOK"));
    // Enter is handled by the fields themselves, never by a default button.
    ok_->setAutoDefault(false);
    userNameLabel_->setBuddy(username_);
    passwordLabel_->setBuddy(password_);

    auto* grid = new QGridLayout(this);
    grid->addWidget(userNameLabel_, 0, 0);
    grid->addWidget(username_, 0, 1);
    grid->addWidget(passwordLabel_, 1, 0);
    grid->addWidget(password_, 1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_);
    if (!cancelName.isEmpty()) {
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setObjectName(cancelName);
        cancel->setAutoDefault(false);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        buttons->addWidget(cancel);
    }
    grid->addLayout(buttons, 2, 0, 1, 2);

    username_->installEventFilter(this);
    password_->installEventFilter(this);
    connect(ok_, &QPushButton::clicked, this, &CredentialsDialog::runCheck);
}

bool CredentialsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (watched == username_ && key->text() == QStringLiteral("?") && searchCaller() != 0) {
        searchAttendant();
        return true;
    }
    if (enter && (watched == username_ || watched == password_)) {
        focusNextChild();
        if (watched == password_)
            runCheck();
        return true;
    }
    return QDialog::eventFilter(watched, event);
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
        username_->clear();
    if (outcome.clearPassword)
        password_->clear();
    if (outcome.focus == Focus::UserName)
        username_->setFocus();
    else if (outcome.focus == Focus::Password)
        password_->setFocus();
    if (outcome.accepted)
        accept();
}

void CredentialsDialog::searchAttendant()
{
    login_->session().AttendantSearchCaller = searchCaller();
    TfrmAttendantSearch search(login_->attendants(), this);
    if (search.exec() == QDialog::Accepted && search.chosenText()) {
        username_->setText(QString::fromStdString(*search.chosenText()));
        password_->setFocus();
    }
}

}  // namespace qem::till::accounts
