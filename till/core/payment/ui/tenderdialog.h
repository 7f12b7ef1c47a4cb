#pragma once
// The layout and handlers the cash window and the tender window share: the outstanding and
// tendered boxes, OK, Cancel and "+ Equal". OK closes the window whether the payment was taken
// or not; the logic has told the cashier why not.

#include "till/core/payment/salepayment.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace qem::till::core::payment {

class TenderDialog : public QDialog {
public:
    // `payment` must outlive the window.
    TenderDialog(SalePayment& payment, TenderRequest request, QWidget* parent);

    QLineEdit* edOutstanding;
    QLineEdit* edTendered;
    QPushButton* BitBtn2;  // OK
    QPushButton* BitBtn1;  // Cancel
    QPushButton* btnEqual;  // "+ Equal": no action

    // The outcome of the last OK, if OK was pressed.
    std::optional<TenderOutcome> outcome() const { return outcome_; }

    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The cash window checks the box when the cashier leaves it.
    virtual bool checksTenderedOnExit() const = 0;

private:
    void FormActivate();
    void edTenderedKeyUp();
    bool leftByTheCashier(Qt::FocusReason reason) const;

    SalePayment& payment_;
    TenderRequest request_;
    std::optional<TenderOutcome> outcome_;
};

// TfrmCash: the cash window.
class TfrmCash final : public TenderDialog {
public:
    TfrmCash(SalePayment& payment, TenderRequest request, QWidget* parent = nullptr);

protected:
    bool checksTenderedOnExit() const override { return true; }
};

// TfrmPay1: the tender window of a site pay type with cash drop, titled with its name.
class TfrmPay1 final : public TenderDialog {
public:
    TfrmPay1(SalePayment& payment, TenderRequest request, QWidget* parent = nullptr);

protected:
    bool checksTenderedOnExit() const override { return false; }
};

}  // namespace qem::till::core::payment
