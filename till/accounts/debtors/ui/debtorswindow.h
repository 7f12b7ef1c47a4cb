#pragma once
// TfrmDebtors, "Add/Delete/Update Debtors": a manager keeps the accounts and their vehicles and
// gives them tags, typed or read at the enrolment pump (debtorupkeep.h); the payment and invoice
// windows open from here. The main menu's entry 5 opens it.

#include "till/accounts/debtors/debtorupkeep.h"

#include <QDialog>

class QCheckBox;
class QFormLayout;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace qem::till::accounts::debtors {

class FieldEvents;

class TfrmDebtors final : public QDialog {
public:
    // All must outlive the window.
    TfrmDebtors(AccountDesk& desk, accounts::TagEnrolment& enrolment, QWidget* parent = nullptr);

    QLineEdit* edDebNum;
    QLineEdit* edDeposit;
    QLineEdit* edAccName;
    QLineEdit* edPAdress1;
    QLineEdit* edPAdress2;
    QLineEdit* edPcode;
    QLineEdit* edAccLimit;
    QCheckBox* cbForceOrder;
    QCheckBox* cbDisable;
    QLineEdit* DBEdit101;  // the account's tag
    QLabel* lblMessage;
    QLineEdit* edRegistration;
    QLineEdit* edDriver;
    QLineEdit* edStardOd;
    QLineEdit* edRunningOd;
    QCheckBox* cbVehicleForceOrder;
    QLineEdit* DBEdit11;  // the vehicle's tag
    QLabel* lblMessage1;
    QPushButton* btnReadDebtorTag;
    QPushButton* btnPostDebtorTag;
    QPushButton* btnReadVehicleTag;
    QPushButton* btnPostVehicleTag;
    QPushButton* btnBack;
    QPushButton* btnNext;
    QPushButton* btnPayment;
    QPushButton* btnInvoice;
    QPushButton* btnCancel;
    QToolButton* UpDown2Up;  // accounts
    QToolButton* UpDown2Down;
    QToolButton* UpDown1Up;  // vehicles
    QToolButton* UpDown1Down;

    DebtorUpkeep& upkeep() { return upkeep_; }
    // The controls show the account and vehicle the upkeep holds.
    void showRecords();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildAccountFields(QFormLayout* form);
    void buildVehicleFields(QFormLayout* form);
    bool numberKey(const QKeyEvent& key);
    bool registrationKey(const QKeyEvent& key);
    void postAccountField(QLineEdit* field);
    void postVehicleField(QLineEdit* field);
    void moveAccount(int step);
    void moveVehicle(int step);
    void openPayments();
    void openInvoice();

    AccountDesk& desk_;
    DebtorUpkeep upkeep_;
    FieldEvents* fields_;
    bool showing_ = false;
};

// The main menu's entry 5, "Debtors": the debtor window, modal, created and freed.
void showDebtorWindow(AccountDesk& desk, accounts::TagEnrolment& enrolment, QWidget* parent);

}  // namespace qem::till::accounts::debtors
