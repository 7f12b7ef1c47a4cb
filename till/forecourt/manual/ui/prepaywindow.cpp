/*
 * Connects the pre-pay dialog's boxes to the desk, which holds the rules and the accepted pump.
 * Enter carries the focus from pump to grade to amount to litres, and each step asks the desk
 * first and goes on if it agrees. Enter in the litres box hands over the amount and closes the
 * dialog. In authorise-only mode an accepted pump closes it at once.
 */
#include "till/forecourt/manual/ui/prepaywindow.h"

#include "common/widgets/enterkey.h"
#include "common/widgets/leavebox.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qem::till::forecourt::manual {

TfrmPrePay::TfrmPrePay(PrePayEnvironment environment, bool prePayMethod, QWidget* parent)
    : QDialog(parent), desk_(std::move(environment), prePayMethod)
{
    setWindowTitle(QStringLiteral("Pre Authorise/Auto Authorise"));
    setModal(true);
    edPumpNumber = new QLineEdit(this);
    edCurrency = new QLineEdit(QStringLiteral("0.00"), this);
    edLiters = new QLineEdit(QStringLiteral("0.000"), this);
    edPPL = new QLineEdit(this);
    edPPL->setEnabled(false);
    lstGrades = new QListWidget(this);
    lblTypeChoose = new QLabel(this);
    BitBtn1 = new QPushButton(QStringLiteral("Cancel"), this);
    BitBtn1->setAutoDefault(false);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Pump Number :"), edPumpNumber);
    fields->addRow(QStringLiteral("Fuel Type :"), lstGrades);
    fields->addRow(QString(), lblTypeChoose);
    fields->addRow(QStringLiteral("Price Per liter :"), edPPL);
    fields->addRow(QStringLiteral("Currency Amount :"), edCurrency);
    fields->addRow(QStringLiteral("Liter Amount :"), edLiters);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(BitBtn1);
    if (prePayMethod) {
        setMinimumWidth(500);
    } else {
        // Authorise-only: the pump is all it asks for.
        for (QWidget* row : {static_cast<QWidget*>(lstGrades), static_cast<QWidget*>(lblTypeChoose),
                             static_cast<QWidget*>(edPPL), static_cast<QWidget*>(edCurrency),
                             static_cast<QWidget*>(edLiters)})
            fields->setRowVisible(row, false);
    }

    widgets::onEnterKey(edPumpNumber, [this] { edPumpNumberKeyPress(); });
    widgets::onEnterKey(lstGrades, [this] { lstGradesKeyPress(); });
    widgets::onEnterKey(edCurrency, [this] { edCurrencyKeyPress(); });
    widgets::onLeaveBox(edCurrency, BitBtn1, [this] { edCurrencyExit(); });
    // The litres box stays enabled because it must receive Enter, so its other keys are stopped by
    // the filter instead.
    edLiters->installEventFilter(this);
    // textChanged also fires when the program sets the text, so rewriting "50" as "50.00" on Enter
    // works the litres out again.
    connect(edCurrency, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (const auto litres = desk_.edCurrencyChange(text.toStdString()))
            edLiters->setText(QString::fromStdString(*litres));
    });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmPrePay::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edLiters && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            edLitersKeyPress();
        // Typing in the litres box changes nothing.
        return key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_Escape;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmPrePay::edPumpNumberKeyPress()
{
    switch (desk_.edPumpNumberKeyPress(edPumpNumber->text().toStdString())) {
    case PumpEntry::Retry:
        lstGrades->clear();  // no pump is accepted now
        edPumpNumber->setFocus();
        break;
    case PumpEntry::Closes:
        accept();
        break;
    case PumpEntry::Accepted:
        lstGrades->clear();
        for (const std::string& grade : desk_.grades())
            lstGrades->addItem(QString::fromStdString(grade));
        // An accepted pump may have no grades, and then no row is selected.
        lstGrades->setCurrentRow(lstGrades->count() > 0 ? 0 : -1);
        lstGrades->setFocus();
        break;
    }
}

void TfrmPrePay::lstGradesKeyPress()
{
    // -1 tells the desk that nothing is chosen. A price comes back only for a valid choice, so
    // currentItem() can be used further down.
    const int selected = lstGrades->currentItem() ? lstGrades->currentRow() : -1;
    const auto price = desk_.lstGradesKeyPress(selected);
    if (!price)
        return;
    lblTypeChoose->setText(lstGrades->currentItem()->text());
    edPPL->setText(QString::fromStdString(*price));
    edCurrency->setFocus();
    edCurrency->selectAll();
}

void TfrmPrePay::edCurrencyKeyPress()
{
    edCurrency->setText(QString::fromStdString(desk_.edCurrencyKeyPress(edCurrency->text().toStdString())));
    // Moving the focus leaves the amount box and so runs edCurrencyExit, which takes the focus
    // back if the desk refuses the amount.
    edLiters->setFocus();
}

void TfrmPrePay::edCurrencyExit()
{
    if (!desk_.edCurrencyExit(edCurrency->text().toStdString()))
        edCurrency->setFocus();
}

void TfrmPrePay::edLitersKeyPress()
{
    // Passes the amount, not the litres text, since the desk works from the money. The dialog
    // closes whether or not a preset was made.
    desk_.edLitersKeyPress(edCurrency->text().toStdString());
    accept();
}

}  // namespace qem::till::forecourt::manual
