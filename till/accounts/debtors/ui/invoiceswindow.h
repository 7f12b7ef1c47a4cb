#pragma once
// TfrmInvoices, "Debtors Invoice": a manager charges the account the debtor window shows
// (manualinvoice.h).

#include "till/accounts/debtors/manualinvoice.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qem::till::accounts::debtors {

class FieldEvents;

class TfrmInvoices final : public QDialog {
public:
    // The desk must outlive the window; the account as the debtor window shows it.
    TfrmInvoices(AccountDesk& desk, const std::string& accountNumber, const std::string& accountName,
                 QWidget* parent = nullptr);

    QLabel* lblNumber;
    QLabel* lblName;
    QLabel* lblPeriod;
    QLabel* lblInvoice;
    QLineEdit* edDescription;
    QLineEdit* edAmount;
    QPushButton* BitBtn1;  // OK
    QPushButton* BitBtn2;  // Cancel

    void BitBtn1Click();

private:
    ManualInvoices invoices_;
    FieldEvents* fields_;
};

}  // namespace qem::till::accounts::debtors
