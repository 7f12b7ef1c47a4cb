/*
 * Lays out the manual sale dialog and passes its texts to the sale logic, which does the
 * calculating and booking. Leaving the amount box fills in grade, price and litres, and OK books
 * them. The window keeps no figures of its own, so both steps hand over the current texts of the
 * pump and amount boxes.
 */
#include "till/forecourt/manual/ui/manualsalewindow.h"

#include "common/widgets/enterkey.h"
#include "common/widgets/leavebox.h"
#include "common/widgets/updownkeys.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qem::till::forecourt::manual {

TfrmManual::TfrmManual(ManualSaleEnvironment environment, int highestPump, QWidget* parent)
    : QDialog(parent), sale_(std::move(environment))
{
    setWindowTitle(QStringLiteral("Manual Fuel Sale"));
    setModal(true);
    PumpNumber = new QLineEdit(QStringLiteral("1"), this);
    Amount = new QLineEdit(QStringLiteral("1"), this);
    liters = new QLineEdit(this);
    liters->setEnabled(false);
    Price = new QLabel(this);
    lblGrade = new QLabel(QStringLiteral("Grade :"), this);
    BitBtn2 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1 = new QPushButton(QStringLiteral("Cancel"), this);
    // In a QDialog, push buttons are auto-default, and Enter in a text box would click one of
    // them. Here Enter has to move from box to box instead.
    for (auto* button : {BitBtn1, BitBtn2})
        button->setAutoDefault(false);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("&Pump Number :"), PumpNumber);
    fields->addRow(QStringLiteral("&Fuel Amount :"), Amount);
    fields->addRow(QStringLiteral("&Litres :"), liters);
    fields->addRow(QStringLiteral("P&rice :"), Price);
    fields->addRow(lblGrade);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(buttons);

    attachUpDownKeys(PumpNumber, 1, [highestPump] { return highestPump; }, widgets::UpDownEnds::Wrap);
    widgets::onLeaveBox(Amount, BitBtn1, [this] { AmountExit(); });
    widgets::onEnterKey(PumpNumber, [this] { PumpNumberKeyPress(); });
    // Moving the focus to OK leaves the amount box, which runs AmountExit, so the litres are
    // worked out before OK can be pressed.
    widgets::onEnterKey(Amount, [this] { BitBtn2->setFocus(); });
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmManual::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmManual::PumpNumberKeyPress()
{
    if (sale_.PumpNumberKeyPress(PumpNumber->text().toStdString()))
        Amount->setFocus();
    else
        PumpNumber->setFocus();
}

void TfrmManual::AmountExit()
{
    const auto worked = sale_.AmountExit(PumpNumber->text().toStdString(), Amount->text().toStdString());
    if (!worked) {
        // Litres from an earlier calculation must not stand beside an amount they do not belong
        // to.
        liters->clear();
        return;
    }
    lblGrade->setText(QStringLiteral("Grade : ") + QString::fromStdString(worked->grade));
    Price->setText(QString::fromStdString(worked->priceShown));
    liters->setText(QString::fromStdString(worked->litresShown));
}

void TfrmManual::BitBtn2Click()
{
    // The dialog closes only when the sale was booked. After a refusal it stays open with the
    // texts as typed.
    if (sale_.BitBtn2Click(PumpNumber->text().toStdString(), Amount->text().toStdString()))
        accept();
}

}  // namespace qem::till::forecourt::manual
