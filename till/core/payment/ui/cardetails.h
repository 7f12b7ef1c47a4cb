#pragma once
// TfrmCarDetails, "Receipt Details": the vehicle, driver, odometer, order, address and VAT-number
// texts of the receipt. Enter moves to the next field (in the VAT number it presses OK); with
// ForceReg an empty registration cannot be left by the keyboard. No Cancel: closing the window
// otherwise copies nothing.

#include "till/core/payment/receiptdetails.h"

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace qem::till::core::payment {

class TfrmCarDetails final : public QDialog {
public:
    // `details` must outlive the window.
    explicit TfrmCarDetails(ReceiptDetails& details, QWidget* parent = nullptr);

    QLineEdit* edRegistration;
    QLineEdit* edDriver;
    QLineEdit* edON;
    QLineEdit* edOdometer;
    QLineEdit* edAdress;
    QLineEdit* edVat;
    QPushButton* BitBtn1;  // OK

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();
    void BitBtn1Click();
    // Enter or Tab in `field`: true when the key was taken here.
    bool leaveField(QLineEdit* field);

    ReceiptDetails& details_;
};

}  // namespace qem::till::core::payment
