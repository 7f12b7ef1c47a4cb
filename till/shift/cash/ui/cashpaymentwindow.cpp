/*
 * Collects a payout's description, type and amount and passes them as typed to CashPayout, which
 * does the checking and recording. Enter moves through the fields, and an event filter on the
 * description preselects the first type when the cashier moves on. After OK the window closes and
 * keeps the result for its caller.
 */
#include "till/shift/cash/ui/cashpaymentwindow.h"

#include "common/widgets/enterkey.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qem::till::shift::cash {

TfrmCashPayment::TfrmCashPayment(CashPayout& payout, QWidget* parent) : QDialog(parent), payout_(payout)
{
    setWindowTitle(QStringLiteral("Add Cash Payout"));
    setModal(true);
    auto* group = new QGroupBox(QStringLiteral("Payout Information :"), this);
    edInvoice = new QLineEdit(group);
    // The field stops at the length the payout keeps, so the cashier sees the limit while typing.
    edInvoice->setMaxLength(CashPayout::DescriptionLength);
    lstType = new QListWidget(group);
    for (const char* type : CashPayout::Types)
        lstType->addItem(QString::fromLatin1(type));
    lstType->setMaximumHeight(48);
    edPayment = new QLineEdit(group);
    auto* fields = new QFormLayout(group);
    fields->addRow(QStringLiteral("Description :"), edInvoice);
    fields->addRow(QStringLiteral("Type :"), lstType);
    fields->addRow(QStringLiteral("Amount :"), edPayment);

    BitBtn2 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1 = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    const std::initializer_list<QWidget*> enterMovesOn{edInvoice, lstType, edPayment};
    for (QWidget* field : enterMovesOn)
        widgets::onEnterKey(field, [this] { focusNextChild(); });
    // Sends the description's events through eventFilter(), which needs its FocusOut.
    edInvoice->installEventFilter(this);
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmCashPayment::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    edInvoice->setFocus();
}

bool TfrmCashPayment::eventFilter(QObject* watched, QEvent* event)
{
    // Leaving the description always starts the type at "Stock Pur"; a box or another window
    // taking the focus is no leaving.
    if (watched == edInvoice && event->type() == QEvent::FocusOut) {
        // Qt delivers FocusOut as a QFocusEvent, so the cast holds once the type has been checked.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            lstType->setCurrentRow(0);
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmCashPayment::BitBtn2Click()
{
    // A list can have a current row that is not selected, so both are checked; -1 tells the payout
    // that no type is chosen.
    const int type = lstType->currentItem() && lstType->currentItem()->isSelected() ? lstType->currentRow() : -1;
    stopsDropWarning_ = payout_.BitBtn2Click(edInvoice->text().toStdString(), type, edPayment->text().toStdString());
    // The window closes whatever the payout answered; stopsDropWarning() tells the caller whether
    // it was recorded.
    accept();
}

}  // namespace qem::till::shift::cash
