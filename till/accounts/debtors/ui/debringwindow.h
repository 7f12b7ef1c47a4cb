#pragma once
// TfrmDebRing, "Debtor Ringoff": the cashier books the open sale to an account. The window shows
// what the ring-off (debtorringoff.h) decides: the account and its balances, the tender list of
// an account that pays at the till, the vehicle's odometers; OK books and closes.

#include "till/accounts/attendants.h"
#include "till/accounts/debtors/debtorringoff.h"
#include "till/core/sale/saletempline.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qem::till::accounts::debtors {

class FieldEvents;

class TfrmDebRing final : public QDialog {
public:
    // All must outlive the window.
    TfrmDebRing(AccountDesk& desk, const accounts::Attendants& attendants, QWidget* parent = nullptr);

    // The caller's filling: the texts of the sale's first line and the sale total.
    void fillFrom(const core::sale::SaleTempLine& first);

    QLineEdit* edOutstanding;
    QLabel* lblcard;
    QLineEdit* edcard;
    QLineEdit* edAccountNum;
    QLabel* lblaccname;
    QLabel* lbl3;
    QListWidget* lst1;
    QLineEdit* edRegistration;
    QLabel* lblmonthod;
    QLabel* lbllastod;
    QLineEdit* edOdometer;
    QLineEdit* edOrderNumber;
    QLineEdit* edDriver;
    QLineEdit* edAttend;
    QLabel* lblbalance;
    QLabel* Label11;
    QLabel* Label13;
    QPushButton* BitBtn2;  // OK
    QPushButton* BitBtn1;  // Cancel

    void BitBtn2Click();
    DebtorRingOff& logic() { return ringOff_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormActivate();
    void edAccountNumEnter();
    bool edAccountNumExit();
    bool edcardExit();
    void edRegistrationEnter();
    bool edRegistrationExit();
    void edAttendEnter();
    void showAccount();
    void showTenderList(bool shown);
    void closeLater();

    DebtorRingOff ringOff_;
    const accounts::Attendants& attendants_;
    FieldEvents* fields_;
};

}  // namespace qem::till::accounts::debtors
