#pragma once
// TfrmManual, "Manual Fuel Sale": the cashier types the pump and the money taken; leaving the
// amount box works the litres out, OK books them on the pump's stack.

#include "till/forecourt/manual/manualsale.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace qem::till::forecourt::manual {

class TfrmManual final : public QDialog {
public:
    // `highestPump`: [Main] PumpNumber, the last pump the up and down keys reach (they wrap).
    TfrmManual(ManualSaleEnvironment environment, int highestPump, QWidget* parent = nullptr);

    QLineEdit* PumpNumber;
    QLineEdit* Amount;
    QLineEdit* liters;
    QLabel* Price;
    QLabel* lblGrade;
    QPushButton* BitBtn2;  // OK
    QPushButton* BitBtn1;  // Cancel

    void AmountExit();
    void BitBtn2Click();

private:
    void PumpNumberKeyPress();

    ManualFuelSale sale_;
};

}  // namespace qem::till::forecourt::manual
