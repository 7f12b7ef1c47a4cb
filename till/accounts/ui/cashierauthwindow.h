#pragma once
// TfrmCashierAuth "Authorise Debtor": the account whose tag waits at a pump, and the attendant the
// cashier names to serve it; OK authorises the pump.

#include "till/accounts/attendants.h"
#include "till/accounts/cashierauth.h"
#include "till/accounts/cashiersession.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace qem::till::accounts {

class TfrmCashierAuth final : public QDialog {
    Q_OBJECT

public:
    // All must outlive the window. The account is taken from the sale when the window is made.
    TfrmCashierAuth(CashierAuthTarget& target, CashierSession& session, const Attendants& attendants,
                    QWidget* parent = nullptr);

    QLabel* lblNumber;
    QLabel* lblName;
    QLabel* lblVechNum;
    QLineEdit* edAttendant;
    QPushButton* BitBtn2;  // OK

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void searchAttendant();
    void BitBtn2Click();

    CashierAuthTarget& target_;
    CashierSession& session_;
    const Attendants& attendants_;
};

}  // namespace qem::till::accounts
