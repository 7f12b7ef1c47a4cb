/*
 * Charges one account by hand with a description and an amount. The account number and name come
 * from the caller and are only shown, the period and invoice number are read from invoices_ once
 * as the window is built, and OK hands the account number and the two typed texts to invoices_.
 */
#include "till/accounts/debtors/ui/invoiceswindow.h"

#include "till/accounts/debtors/ui/fieldevents.h"
#include "till/accounts/debtors/ui/windowparts.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qem::till::accounts::debtors {

TfrmInvoices::TfrmInvoices(AccountDesk& desk, const std::string& accountNumber, const std::string& accountName,
                           QWidget* parent)
    : QDialog(parent), invoices_(desk), fields_(new FieldEvents(*this))
{
    setObjectName(QStringLiteral("frmInvoices"));
    setWindowTitle(QStringLiteral("Debtors Invoice"));
    setModal(true);
    lblNumber = namedLabel("lblNumber", shownText(accountNumber), this);
    lblName = namedLabel("lblName", shownText(accountName), this);
    lblPeriod = namedLabel("lblPeriod", QString::number(invoices_.period()), this);
    lblInvoice = namedLabel("lblInvoice", shownText(invoices_.invoiceNumberShown()), this);
    edDescription = namedEdit("edDescription", this);
    edDescription->setMaxLength(ManualInvoices::DescriptionLength);
    edDescription->setText(QString::fromLatin1(ManualInvoices::DefaultDescription));
    edAmount = namedEdit("edAmount", this);
    BitBtn1 = namedButton("BitBtn1", QStringLiteral("OK"), this);
    BitBtn2 = namedButton("BitBtn2", QStringLiteral("Cancel"), this, true);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Number :"), lblNumber);
    form->addRow(QStringLiteral("Name :"), lblName);
    form->addRow(QStringLiteral("Period :"), lblPeriod);
    form->addRow(QStringLiteral("Invoice Number :"), lblInvoice);
    form->addRow(QStringLiteral("Description :"), edDescription);
    form->addRow(QStringLiteral("Amount :"), edAmount);
    layOutWithButtons(*this, form, {BitBtn1, BitBtn2});
    // Enter on the amount only moves to the next control; it does not book the invoice, which
    // takes OK.
    fields_->enterMovesOn({edDescription, edAmount});
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmInvoices::BitBtn1Click()
{
    // The account number is taken back from its label, so that text must stay the bare number. The
    // window closes whatever came of the booking.
    invoices_.BitBtn1Click(lblNumber->text().toStdString(), fieldText(edDescription), fieldText(edAmount));
    accept();
}

}  // namespace qem::till::accounts::debtors
