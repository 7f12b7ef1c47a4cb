/*
 * Shows and changes the master-password protection of one feature through FeatureProtectionSetup,
 * which takes the decisions. The window keeps no state of its own: the tick and the password field
 * are filled from setup_ at the start and again after each change it reports.
 */
#include "backoffice/app/ui/setmasterpass.h"

#include "common/widgets/windowparts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace qem::backoffice::app {

using widgets::named;

namespace {

// The field's limit also cuts text set by code, so it must not be smaller than the mark's eight
// characters.
constexpr int kPasswordWidth = 20;
// Stands for a set password; the stored value is never shown, not even masked.
constexpr char kSetPasswordMark[] = "********";

}  // namespace

TSetmasterpass::TSetmasterpass(core::FeatureProtectionSetup& setup, QWidget* parent)
    : QDialog(parent),
      edt1(named(new QLineEdit(this), "edt1")),
      ChangePassword(named(new QPushButton(tr("Change Password"), this), "ChangePassword")),
      chk1(named(new QCheckBox(tr("Enable Master Password Protection"), this), "chk1")),
      CloseButton(named(new QPushButton(tr("Close"), this), "CloseButton")),
      setup_(setup)
{
    setObjectName(QStringLiteral("Setmasterpass"));
    setWindowTitle(tr("Set Master Password Protection"));
    // The field only tells whether a password is set; a new one is entered through ChangePassword.
    edt1->setReadOnly(true);
    edt1->setEchoMode(QLineEdit::Password);
    edt1->setMaxLength(kPasswordWidth);
    chk1->setChecked(setup_.isTicked());
    showPasswordState();

    auto* password = new QHBoxLayout;
    password->addWidget(new QLabel(tr("Master Password :"), this));
    password->addWidget(edt1);
    password->addWidget(ChangePassword);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(password);
    layout->addWidget(new QLabel(tr("If you need this option to be protected please enable this tick."), this));
    layout->addWidget(chk1);
    layout->addWidget(CloseButton, 0, Qt::AlignRight);

    // The signal `clicked` comes only from the user, so the setChecked calls in this class do not
    // lead back here.
    connect(chk1, &QCheckBox::clicked, this, [this](bool wanted) {
        // The click has already flipped the box, but changeTick returns the state that really
        // holds. If the user ticks it and changeTick returns false, the box is cleared again.
        const bool shown = setup_.changeTick(wanted);
        // Keeps the correction from being announced as a toggle of its own.
        const QSignalBlocker quiet(chk1);
        chk1->setChecked(shown);
    });
    connect(ChangePassword, &QPushButton::clicked, this, [this] {
        // False means there is nothing new to show, so the field stays as it is.
        if (setup_.changePassword())
            showPasswordState();
    });
    connect(CloseButton, &QPushButton::clicked, this, &QDialog::accept);
}

void TSetmasterpass::showPasswordState()
{
    // An empty field stands for no password. The real value is not fetched, so its length does not
    // show either.
    edt1->setText(setup_.hasMasterPassword() ? QString::fromLatin1(kSetPasswordMark) : QString());
}

}  // namespace qem::backoffice::app
