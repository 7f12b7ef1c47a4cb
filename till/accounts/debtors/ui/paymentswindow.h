#pragma once
// TfrmPayments, "Debtors Payment": an account pays towards its balance at the till
// (debtorpayments.h); OK books, prints the debtor receipts and closes.

#include "till/accounts/debtors/debtorpayments.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qem::till::accounts::debtors {

class FieldEvents;

class TfrmPayments final : public QDialog {
public:
    // The desk must outlive the window.
    explicit TfrmPayments(AccountDesk& desk, QWidget* parent = nullptr);

    QComboBox* cboaccnum;
    QComboBox* cboaccname;
    QLineEdit* edDescription;
    QLabel* lblReceipt;
    QLineEdit* edAmount;
    QComboBox* ComboBox1;  // the tender
    QLabel* Label10;       // BO Total
    QLabel* Label11;       // FC Total
    QLabel* Label12;       // Balance
    QPushButton* BitBtn2;  // OK
    QPushButton* BitBtn1;  // Cancel

    // The account chosen or typed by number or by name.
    void accountNumberChanged();
    void accountNameChanged();
    void BitBtn2Click();

private:
    void showLookup(DebtorPayments::Lookup lookup);

    DebtorPayments payments_;
    FieldEvents* fields_;
    bool showing_ = false;
};

}  // namespace qem::till::accounts::debtors
