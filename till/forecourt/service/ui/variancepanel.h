#pragma once
// PnlVar: the red totaliser-fix panel of the main screen. Whoever brings it up names the fix:
// "Fix Totalizer" on init (Panel38) or on call (Panel39), both on the same spot.

#include "till/forecourt/service/totefix.h"

#include <QFrame>

#include <functional>

class QLineEdit;
class QPushButton;

namespace qem::till::forecourt::service {

class VariancePanel final : public QFrame {
public:
    VariancePanel(ToteFixEnvironment environment, QWidget* parent = nullptr);

    QLineEdit* Edit1;
    QPushButton* Panel38;  // fix on init
    QPushButton* Panel39;  // fix on call

    // Shows the panel with the button of `kind`; the number box then reaches up to PumpCount.
    void showFix(driverkit::ToteFix kind);

private:
    std::function<int()> pumpCount_;
    int upDownMaximum_;
    TotaliserFixes fixes_;
};

}  // namespace qem::till::forecourt::service
