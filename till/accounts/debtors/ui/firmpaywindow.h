#pragma once
// TUlmaqPay, "Ulmaq Debtor Payment": a client of the firm pays at the till (firmpayment.h).

#include "till/accounts/debtors/firmpayment.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qem::till::accounts::debtors {

class FieldEvents;

class TUlmaqPay final : public QDialog {
public:
    // The desk must outlive the window.
    explicit TUlmaqPay(AccountDesk& desk, QWidget* parent = nullptr);

    QLineEdit* edAccountNum;  // "Client Nu"
    QLabel* Label3;
    QLineEdit* edrek;  // "Rek Nu"
    QTableView* DBGrid1;
    QLineEdit* edAmount;  // "Amount Paid"
    QPushButton* BitBtn1;  // OK
    QPushButton* BitBtn2;  // Cancel

    void BitBtn1Click();

private:
    void edAccountNumEnter();
    void edrekEnter();

    FirmPayment payment_;
    FieldEvents* fields_;
};

}  // namespace qem::till::accounts::debtors
