/*
 * Asks for the exit password in a small modal dialog. OK checks it through the cashier log-in and
 * closes the dialog whatever the result, so the caller must read closeAllowed() after exec() to
 * learn whether the till may close.
 */
#include "till/accounts/ui/exitpass.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace qem::till::accounts {

TfrmExitPass::TfrmExitPass(const CashierLogin& login, QWidget* parent)
    : QDialog(parent), login_(&login), password_(new QLineEdit(this)), ok_(new QPushButton(QStringLiteral("OK"), this))
{
    setWindowTitle(QStringLiteral("Exit Password"));
    auto* panel = new QFrame(this);
    panel->setFrameShape(QFrame::Panel);
    auto* label = new QLabel(QStringLiteral("Please Enter Exit Password."), panel);
    password_->setParent(panel);
    password_->setObjectName(QStringLiteral("edPassword"));
    password_->setEchoMode(QLineEdit::Password);
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(label);
    panelLayout->addWidget(password_);

    ok_->setObjectName(QStringLiteral("BitBtn1"));
    ok_->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(panel);
    layout->addWidget(ok_, 0, Qt::AlignRight);
    connect(ok_, &QPushButton::clicked, this, &TfrmExitPass::confirm);
    password_->setFocus();
}

void TfrmExitPass::confirm()
{
    // A refused password leaves closeAllowed_ untouched, and there is no second try before the
    // dialog closes.
    if (login_->ExitPasswordAccepted(password_->text().toStdString()))
        closeAllowed_ = true;
    accept();
}

}  // namespace qem::till::accounts
