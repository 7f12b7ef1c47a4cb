#pragma once
// TfrmRingOffUlmaq, "Ulmaq Ring Off Screen": in the firm's mode every sale is rung off here, in
// cash, by card, by cheque or on the client's account (firmringoff.h).

#include "till/accounts/debtors/firmringoff.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qem::till::accounts::debtors {

class FieldEvents;

class TfrmRingOffUlmaq final : public QDialog {
public:
    // The desk must outlive the window.
    explicit TfrmRingOffUlmaq(AccountDesk& desk, QWidget* parent = nullptr);

    QTableView* DBGrid1;
    QLineEdit* edAccountNum;  // "Client  Nu"
    QLabel* Label3;           // the client's name
    QLineEdit* Edit3;         // "Vehicle Reg."
    QLineEdit* Edit4;         // "Order Nu."
    QLineEdit* Edit5;         // "Odo Meter"
    QLineEdit* edrek;         // "Account Nu"
    QLineEdit* edoutstanding;
    QLineEdit* edtenderd;
    QLineEdit* edchange;
    QPushButton* BitBtn1;  // OK
    QPushButton* BitBtn2;  // "&Close"

    void BitBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void DBGrid1Enter();
    void edAccountNumEnter();
    bool edAccountNumExit();
    void edrekEnter();
    void edtenderdEnter();

    FirmRingOff ringOff_;
    FieldEvents* fields_;
};

}  // namespace qem::till::accounts::debtors
