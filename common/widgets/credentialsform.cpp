/*
 * Builds the log-in form and steers its keyboard. The constructor lays out the fields and buttons
 * and then installs the form as event filter on both line edits, so key presses pass through
 * eventFilter before a field sees them. OK and Enter in the password both end in runCheck, which
 * the derived dialog supplies; Cancel goes to reject.
 */
#include "common/widgets/credentialsform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qem::widgets {

CredentialsForm::CredentialsForm(const Texts& texts, QWidget* parent)
    : QDialog(parent),
      userNameLabel_(new QLabel(texts.userName, this)),
      passwordLabel_(new QLabel(texts.password, this)),
      username_(new QLineEdit(this)),
      password_(new QLineEdit(this)),
      ok_(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(texts.caption);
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
    // Without a name no Cancel button is created, and the stretch still keeps OK at the right.
    if (!texts.cancelName.isEmpty()) {
        auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
        cancel->setObjectName(texts.cancelName);
        cancel->setAutoDefault(false);
        connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
        buttons->addWidget(cancel);
    }
    grid->addLayout(buttons, 2, 0, 1, 2);

    username_->installEventFilter(this);
    password_->installEventFilter(this);
    connect(ok_, &QPushButton::clicked, this, [this] { runCheck(); });
}

bool CredentialsForm::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // The derived dialog is asked before the Enter test, so its userNameKey can take Enter as well
    // as other keys.
    if (watched == username_ && userNameKey(*key))
        return true;
    const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
    if (enter && (watched == username_ || watched == password_)) {
        // The focus moves before the check runs, so a runCheck that sets the focus, say back to a
        // field, has the last word.
        focusNextChild();
        if (watched == password_)
            runCheck();
        // Taking the key keeps it from the field and from QDialog's own handling of Enter.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace qem::widgets
