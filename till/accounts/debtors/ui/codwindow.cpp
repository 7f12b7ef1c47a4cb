/*
 * Collects the COD customer and delivery details in eight text fields and passes them to
 * CodRingOff, which does the booking. FieldEvents reports when a field is entered or left.
 * Entering an empty account or vehicle field opens a search list, and leaving the account field
 * fills in the customer's details. The vehicle list depends on the account number, so that is
 * entered first. Showing the window activates the ring off before anything is typed.
 */
#include "till/accounts/debtors/ui/codwindow.h"

#include "till/accounts/debtors/accountlists.h"
#include "till/accounts/debtors/ui/fieldevents.h"
#include "till/accounts/debtors/ui/windowparts.h"
#include "till/accounts/debtors/ui/picklist.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qem::till::accounts::debtors {

TFrmCODAccount::TFrmCODAccount(AccountDesk& desk, QWidget* parent)
    : QDialog(parent), ringOff_(desk), fields_(new FieldEvents(*this))
{
    setObjectName(QStringLiteral("FrmCODAccount"));
    setWindowTitle(QStringLiteral("COD Account Ring Off"));
    setModal(true);
    // Pairs each member pointer with its object name. The loop must run before the form, the tab
    // order and the events below use the pointers.
    const std::array<std::pair<QLineEdit**, const char*>, 8> edits{{{&Edit8, "Edit8"}, {&Edit1, "Edit1"},
                                                                    {&Edit2, "Edit2"}, {&Edit3, "Edit3"},
                                                                    {&Edit4, "Edit4"}, {&Edit5, "Edit5"},
                                                                    {&Edit6, "Edit6"}, {&Edit7, "Edit7"}}};
    for (const auto& [edit, name] : edits)
        *edit = namedEdit(name, this);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Account Number"), Edit8);
    form->addRow(QStringLiteral("Customer Name"), Edit1);
    form->addRow(QStringLiteral("Delivery Adress"), Edit2);
    form->addRow(QString(), Edit3);
    form->addRow(QString(), Edit4);
    form->addRow(QStringLiteral("Ref. Number"), Edit5);
    form->addRow(QStringLiteral("Tel. Number"), Edit6);
    form->addRow(QStringLiteral("Vehicle Reg."), Edit7);
    setTabOrder(Edit8, Edit1);
    BitBtn2 = namedButton("BitBtn2", QStringLiteral("OK"), this);
    BitBtn1 = namedButton("BitBtn1", QStringLiteral("Close"), this, true);
    layOutWithButtons(*this, form, {BitBtn2, BitBtn1});

    fields_->onEnter(Edit8, [this] { Edit8Enter(); });
    fields_->onExit(Edit8, [this] { return Edit8Exit(); });
    fields_->onEnter(Edit7, [this] { Edit7Enter(); });
    fields_->enterMovesOn({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6});
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

// Runs at each showing, not just once at construction.
void TFrmCODAccount::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ringOff_.FormActivate();
    Edit8->setFocus();
}

// A choice from the list fills the customer's details and jumps to the delivery address. With a
// number already there, or no choice made, focus moves on as usual.
void TFrmCODAccount::Edit8Enter()
{
    if (Edit8->text().isEmpty()) {
        AccountPickList search(QStringLiteral("COD Search"), codCustomerRows(), this);
        if (const auto chosen = search.pick()) {
            Edit8->setText(shownText(*chosen));
            Edit8Exit();
            Edit2->setFocus();
            return;
        }
    }
    fields_->moveOn(Edit8);
}

// An empty or unknown number leaves the other fields as they are. The result is true in every
// case, so the user is never held in the field.
bool TFrmCODAccount::Edit8Exit()
{
    if (!Edit8->text().isEmpty()) {
        if (const auto customer = ringOff_.Edit8Exit(fieldText(Edit8))) {
            Edit1->setText(shownText(customer->name));
            Edit2->setText(shownText(customer->address1));
            Edit3->setText(shownText(customer->address2));
            Edit4->setText(shownText(customer->address3));
            Edit6->setText(shownText(customer->telephone));
        }
    }
    return true;
}

// Lists the vehicles of the account in Edit8. A choice leads back to the address, not onwards.
void TFrmCODAccount::Edit7Enter()
{
    if (Edit7->text().isEmpty()) {
        AccountPickList search(QStringLiteral("COD Search"), codVehicleRows(fieldText(Edit8)), this);
        if (const auto chosen = search.pick()) {
            Edit7->setText(shownText(*chosen));
            Edit2->setFocus();
            return;
        }
    }
    fields_->moveOn(Edit7);
}

void TFrmCODAccount::BitBtn2Click()
{
    // The values are matched by position: account, name, three address lines, reference,
    // telephone, vehicle. Swapping two would compile and book them in the wrong places.
    ringOff_.BitBtn2Click({fieldText(Edit8), fieldText(Edit1), fieldText(Edit2), fieldText(Edit3), fieldText(Edit4), fieldText(Edit5),
                           fieldText(Edit6), fieldText(Edit7)});
    // The window closes after OK, booked or not; a sale not booked stays open.
    accept();
}

}  // namespace qem::till::accounts::debtors
