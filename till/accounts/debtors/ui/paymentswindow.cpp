/*
 * Books an account's payment after finding the account by number or by name. Either box feeds
 * payments_, whose Lookup answer goes through showLookup; that one place fills both boxes, the
 * totals and the state of the amount field. The boxes signal changes of their text, so showing_ is
 * set while the window writes to them itself. The amount stays disabled until an account is found.
 */
#include "till/accounts/debtors/ui/paymentswindow.h"

#include "till/accounts/debtors/ui/fieldevents.h"
#include "till/accounts/debtors/ui/windowparts.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qem::till::accounts::debtors {

namespace {

// The box takes free text, but NoInsert keeps what is typed out of the list. Adding the first item
// to an empty box selects it, so the index is set back to -1 and the box opens blank.
QComboBox* namedCombo(const char* name, const std::vector<std::string>& items, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QString::fromLatin1(name));
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (const std::string& item : items)
        combo->addItem(shownText(item));
    combo->setCurrentIndex(-1);
    return combo;
}

}  // namespace

TfrmPayments::TfrmPayments(AccountDesk& desk, QWidget* parent)
    : QDialog(parent), payments_(desk), fields_(new FieldEvents(*this))
{
    setObjectName(QStringLiteral("frmPayments"));
    setWindowTitle(QStringLiteral("Debtors Payment"));
    setModal(true);
    cboaccnum = namedCombo("cboaccnum", payments_.accountNumbers(), this);
    cboaccname = namedCombo("cboaccname", payments_.accountNames(), this);
    edDescription = namedEdit("edDescription", this);
    edDescription->setText(QString::fromLatin1(DebtorPayments::PaymentDescription));
    edDescription->setEnabled(false);
    lblReceipt = namedLabel("lblReceipt", shownText(payments_.receiptNumberShown()), this);
    edAmount = namedEdit("edAmount", this);
    edAmount->setEnabled(false);
    // The tender is picked from the shift's pay types, "Cash" to start with.
    ComboBox1 = namedCombo("ComboBox1", payments_.tenders(), this);
    ComboBox1->setEditable(false);
    // findText answers -1 when there is no "Cash" among the tenders, and then no tender is
    // selected.
    ComboBox1->setCurrentIndex(ComboBox1->findText(QStringLiteral("Cash")));
    Label10 = namedLabel("Label10", {}, this);
    Label11 = namedLabel("Label11", {}, this);
    Label12 = namedLabel("Label12", {}, this);
    BitBtn2 = namedButton("BitBtn2", QStringLiteral("OK"), this);
    BitBtn1 = namedButton("BitBtn1", QStringLiteral("Cancel"), this, true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Number :"), cboaccnum);
    form->addRow(QStringLiteral("Name :"), cboaccname);
    form->addRow(QStringLiteral("Description :"), edDescription);
    form->addRow(QStringLiteral("Receipt Number :"), lblReceipt);
    form->addRow(QStringLiteral("Receipt Amount :"), edAmount);
    form->addRow(QStringLiteral("Payment Method :"), ComboBox1);
    form->addRow(QStringLiteral("BO Total"), Label10);
    form->addRow(QStringLiteral("FC Total"), Label11);
    form->addRow(QStringLiteral("Balance"), Label12);
    layOutWithButtons(*this, form, {BitBtn2, BitBtn1});

    fields_->enterMovesOn({cboaccnum, cboaccname, edAmount, ComboBox1});
    // Connected after the boxes are filled, so filling them starts no lookup.
    connect(cboaccnum, &QComboBox::currentTextChanged, this, [this] { accountNumberChanged(); });
    connect(cboaccname, &QComboBox::currentTextChanged, this, [this] { accountNameChanged(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmPayments::accountNumberChanged()
{
    if (!showing_)
        showLookup(payments_.accountNumberChanged(cboaccnum->currentText().toStdString()));
}

void TfrmPayments::accountNameChanged()
{
    if (!showing_)
        showLookup(payments_.accountNameChanged(cboaccname->currentText().toStdString()));
}

void TfrmPayments::showLookup(DebtorPayments::Lookup lookup)
{
    // Unchanged leaves the window as it is, with whatever text has been typed so far.
    if (lookup == DebtorPayments::Lookup::Unchanged)
        return;
    // setEditText signals just as typing does. Without the flag, writing the number would start
    // another lookup before the name is written.
    showing_ = true;
    const auto& account = payments_.account();
    if (account) {
        cboaccnum->setEditText(shownText(account->number));
        cboaccname->setEditText(shownText(account->name));
    } else {
        // The text in the number box stays for the cashier to correct, while the name and totals
        // are emptied and the amount is disabled.
        cboaccname->setEditText({});
        cboaccnum->setFocus();
    }
    Label10->setText(account ? shownText(account->boTotal) : QString());
    Label11->setText(account ? shownText(account->fcTotal) : QString());
    Label12->setText(account ? shownText(account->accountTotal) : QString());
    edAmount->setEnabled(account.has_value());
    showing_ = false;
}

void TfrmPayments::BitBtn2Click()
{
    // The amount goes over as typed text and the tender by its shown name.
    payments_.BitBtn2Click(fieldText(edAmount), ComboBox1->currentText().toStdString());
    lblReceipt->setText(shownText(payments_.receiptNumberShown()));
    // The window closes after OK, booked or not.
    accept();
}

}  // namespace qem::till::accounts::debtors
