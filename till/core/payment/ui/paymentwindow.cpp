/*
 * Turns the chosen row of a pay type list into a ring-off. The selected row is kept as a position
 * counted from 1, which OK passes to SalePayment; if a request comes back, a modal window takes
 * the amount. Only after that window closes is the ring-off declared done and this dialog
 * accepted. The list is filled anew at each showing.
 */
#include "till/core/payment/ui/paymentwindow.h"

#include "common/tablemodel/ui/gridview.h"
#include "tables/fieldnames.h"

#include "till/core/payment/ui/tenderdialog.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace qem::till::core::payment {

// exec returns when the window is closed, so the caller can rely on the tender being over.
void showTenderWindow(SalePayment& payment, const TenderRequest& request, QWidget* parent)
{
    if (request.cash) {
        TfrmCash window(payment, request, parent);
        window.exec();
    } else {
        TfrmPay1 window(payment, request, parent);
        window.exec();
    }
}

TfrmPayment::TfrmPayment(SalePayment& payment, QWidget* parent, ShowTenderWindow showTender)
    : QDialog(parent), payment_(payment),
      showTenderWindow_(showTender ? std::move(showTender) : ShowTenderWindow(&showTenderWindow)),
      payTypes_({{field::PayType::Number, "Number"}, {field::PayType::Description, "Description"}})
{
    setWindowTitle(QStringLiteral("Ring of Sale"));
    setModal(true);
    DBGrid1 = new QTableView(this);
    tablemodel::showRows(*DBGrid1, payTypes_);
    DBGrid1->setColumnHidden(0, true);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    DBGrid1->installEventFilter(this);
    // Row 0 becomes position 1. With no current row, row() is -1 and the position is 0, which has
    // no road.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { selected_ = current.row() + 1; });

    btnOk1 = new QPushButton(QStringLiteral("OK"), this);
    btnExit = new QPushButton(QStringLiteral("Cancel"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(btnOk1);
    buttons->addWidget(btnExit);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1);
    layout->addWidget(new QLabel(QStringLiteral("Use Up/Down keys to select Payment Type or press Escape to exit"), this));
    layout->addLayout(buttons);

    connect(btnOk1, &QPushButton::clicked, this, [this] { btnOk1Click(); });
    connect(btnExit, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPayment::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TfrmPayment::FormActivate()
{
    listPayTypes(payTypes_);
    // Column 1 is used because column 0, the number, is hidden.
    DBGrid1->setCurrentIndex(payTypes_.index(0, 1));
    // Set here as well, since currentChanged is not emitted when the current index stays the same.
    selected_ = 1;
    btnOk1->setEnabled(true);
    DBGrid1->setFocus();
}

bool TfrmPayment::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnOk1->setFocus();
            btnOk1Click();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmPayment::btnOk1Click()
{
    // Without a request the sale was completed, handed over or refused inside RingOff. ringOffDone
    // and accept follow in those cases too, and also after a cancelled tender.
    if (const auto request = payment_.RingOff(selected_))
        showTenderWindow_(payment_, *request, this);
    payment_.ringOffDone();
    accept();
}

}  // namespace qem::till::core::payment
