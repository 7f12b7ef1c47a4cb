#pragma once
// TfrmCashPayment: the cash payout window.

#include "till/shift/cash/cashpayout.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPushButton;

namespace qem::till::shift::cash {

class TfrmCashPayment final : public QDialog {
public:
    // `payout` must outlive the window.
    explicit TfrmCashPayment(CashPayout& payout, QWidget* parent = nullptr);

    QLineEdit* edInvoice;  // the description
    QListWidget* lstType;
    QLineEdit* edPayment;
    QPushButton* BitBtn2;  // OK
    QPushButton* BitBtn1;  // Cancel

    // True once the payout was recorded.
    bool stopsDropWarning() const { return stopsDropWarning_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BitBtn2Click();

    CashPayout& payout_;
    bool stopsDropWarning_ = false;
};

}  // namespace qem::till::shift::cash
