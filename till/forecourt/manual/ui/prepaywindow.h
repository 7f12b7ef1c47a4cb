#pragma once
// TfrmPrePay, "Pre Authorise/Auto Authorise": authorise-only takes a pump and closes; pre-pay
// takes an idle pump, its grade and the money paid, and presets the pump on Enter in the litres box.

#include "till/forecourt/manual/prepay.h"

#include <QDialog>

class QFormLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qem::till::forecourt::manual {

class TfrmPrePay final : public QDialog {
public:
    TfrmPrePay(PrePayEnvironment environment, bool prePayMethod, QWidget* parent = nullptr);

    QLineEdit* edPumpNumber;
    QLineEdit* edCurrency;
    QLineEdit* edLiters;
    QLineEdit* edPPL;
    QListWidget* lstGrades;
    QLabel* lblTypeChoose;
    QPushButton* BitBtn1;  // Cancel

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void edPumpNumberKeyPress();
    void lstGradesKeyPress();
    void edCurrencyKeyPress();
    void edCurrencyExit();
    void edLitersKeyPress();

    PrePayDesk desk_;
};

}  // namespace qem::till::forecourt::manual
