#pragma once
// TFrmCODAccount, "COD Account Ring Off": the COD customer and the delivery details of the sale;
// OK writes the COD row and completes the sale as "COD Account" (codringoff.h). The search
// "COD Search" lists the customers, or the vehicles of the customer typed.

#include "till/accounts/debtors/codringoff.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

namespace qem::till::accounts::debtors {

class FieldEvents;

class TFrmCODAccount final : public QDialog {
public:
    // The desk must outlive the window.
    explicit TFrmCODAccount(AccountDesk& desk, QWidget* parent = nullptr);

    QLineEdit* Edit8;  // Account Number
    QLineEdit* Edit1;  // Customer Name
    QLineEdit* Edit2;  // Delivery Adress, three lines
    QLineEdit* Edit3;
    QLineEdit* Edit4;
    QLineEdit* Edit5;  // Ref. Number
    QLineEdit* Edit6;  // Tel. Number
    QLineEdit* Edit7;  // Vehicle Reg.
    QPushButton* BitBtn2;  // OK
    QPushButton* BitBtn1;  // Close

    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void Edit8Enter();
    bool Edit8Exit();
    void Edit7Enter();

    CodRingOff ringOff_;
    FieldEvents* fields_;
};

}  // namespace qem::till::accounts::debtors
