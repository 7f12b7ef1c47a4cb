/*
 * Shared body of the cash and tender windows, which differ in their titles here. The typed text is
 * watched for the exact-payment key, checked when the cashier leaves the box, and finally passed
 * with the request to SalePayment, whose outcome is kept. The dialog judges no amounts itself.
 * Showing it again resets the box.
 */
#include "till/core/payment/ui/tenderdialog.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qem::till::core::payment {

TenderDialog::TenderDialog(SalePayment& payment, TenderRequest request, QWidget* parent)
    : QDialog(parent), payment_(payment), request_(std::move(request))
{
    setModal(true);
    auto* group = new QGroupBox(QStringLiteral("Pay Details :"), this);
    // Reads request_ and not the parameter, which has been moved from by now.
    edOutstanding = new QLineEdit(QString::fromStdString(request_.outstanding), group);
    edOutstanding->setReadOnly(true);
    edTendered = new QLineEdit(group);
    auto* fields = new QGridLayout(group);
    fields->addWidget(new QLabel(QStringLiteral("Amount Oustanding :"), group), 0, 0);
    fields->addWidget(edOutstanding, 0, 1);
    fields->addWidget(new QLabel(QStringLiteral("Amount Tendered :"), group), 1, 0);
    fields->addWidget(edTendered, 1, 1);

    BitBtn2 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn2->setDefault(true);  // Enter in the tendered box presses OK
    BitBtn1 = new QPushButton(QStringLiteral("Cancel"), this);
    btnEqual = new QPushButton(QStringLiteral("+ Equal"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    buttons->addWidget(btnEqual);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(buttons);

    edTendered->installEventFilter(this);
    // textEdited reports typing but not setText, so filling in the exact amount does not call the
    // handler again.
    connect(edTendered, &QLineEdit::textEdited, this, [this] { edTenderedKeyUp(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TenderDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TenderDialog::FormActivate()
{
    // An exact payment locks the box, so it must be enabled before it can take the focus.
    edTendered->setEnabled(true);
    edTendered->clear();
    edTendered->setFocus();
}

void TenderDialog::edTenderedKeyUp()
{
    if (const auto exact = SalePayment::exactTender(edTendered->text().toStdString(), request_)) {
        edTendered->setText(QString::fromStdString(*exact));
        // Locks the filled-in amount so that further keys cannot alter it.
        edTendered->setEnabled(false);
    }
}

void TenderDialog::BitBtn2Click()
{
    // The window closes whatever the outcome, even after TooSmall. The outcome is stored first so
    // that it can still be told afterwards.
    outcome_ = payment_.BitBtn2Click(request_, edTendered->text().toStdString());
    if (*outcome_ == TenderOutcome::TooSmall)
        edTendered->clear();
    accept();
}

bool TenderDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The order of the conditions matters: edTenderedExit may show an error, so it is called last,
    // once the cashier is known to have left the box. The event still goes on to the base class.
    if (watched == edTendered && event->type() == QEvent::FocusOut && checksTenderedOnExit() &&
        leftByTheCashier(static_cast<QFocusEvent*>(event)->reason()) &&
        !payment_.edTenderedExit(edTendered->text().toStdString()))
        edTendered->setFocus();
    return QDialog::eventFilter(watched, event);
}

bool TenderDialog::leftByTheCashier(Qt::FocusReason reason) const
{
    // A click on OK reports an empty box itself and Cancel needs no amount; a box that pops up
    // or a window that closes takes the focus without the cashier leaving the box.
    if (reason == Qt::MouseFocusReason)
        return focusWidget() != BitBtn2 && focusWidget() != BitBtn1;
    // Of the remaining reasons only Tab and Shift+Tab count as leaving. The mouse case relies on
    // focusWidget already naming the newly focused widget.
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason;
}

TfrmCash::TfrmCash(SalePayment& payment, TenderRequest request, QWidget* parent)
    : TenderDialog(payment, std::move(request), parent)
{
    setWindowTitle(QStringLiteral("Cash Ringoff"));
}

// The request is copied to the base here, not moved as in TfrmCash, because its payType is still
// needed for the title.
TfrmPay1::TfrmPay1(SalePayment& payment, TenderRequest request, QWidget* parent)
    : TenderDialog(payment, request, parent)
{
    setWindowTitle(QString::fromStdString(request.payType));
}

}  // namespace qem::till::core::payment
