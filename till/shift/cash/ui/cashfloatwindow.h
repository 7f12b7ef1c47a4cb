#pragma once
// TfrmCashFloat: the cash float window.

#include "till/shift/cash/cashfloat.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qem::till::shift::cash {

class TfrmCashFloat final : public QDialog {
public:
    // `cashFloat` must outlive the window.
    explicit TfrmCashFloat(CashFloat& cashFloat, QWidget* parent = nullptr);

    QLabel* lblCashFloat;
    QLineEdit* edNewCashFloat;
    QPushButton* BitBtn2;  // OK
    QPushButton* BitBtn1;  // Cancel

private:
    CashFloat& cashFloat_;
};

}  // namespace qem::till::shift::cash
