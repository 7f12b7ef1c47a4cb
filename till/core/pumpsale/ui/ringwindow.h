#pragma once
// TfrmRing: the ring window. The main screen shows it without waiting when a pump number is
// typed; it lists the pump's stack, and OK (Enter) takes the selected delivery into the sale,
// offering the attendant's linked items afterwards. The main screen stays usable meanwhile.

#include "till/core/pumpsale/pumpring.h"

#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qem::till {

class TfrmRing final : public QDialog {
public:
    struct Hooks {
        std::function<std::string()> CashierName;
        // Called after a delivery was taken and when the window closes, so the main screen
        // shows the sale again (its activation's CalCulateSales).
        std::function<void()> saleChanged;
        // The main screen's scan-error window, for a linked item that no longer rings.
        std::function<void()> showScanError;
    };

    // `ring` must outlive the window.
    TfrmRing(PumpRing& ring, OpenSale& sale, Hooks hooks, QWidget* parent = nullptr);

    // Caption "Pump Number  <pump>", Edit1 := the pump, the stack listed, shown without waiting.
    void showForPump(int pump);

    QLineEdit* Edit1;
    QTableWidget* DBGrid1;
    QPushButton* btnContinue;
    QPushButton* btnClose;

    void btnContinueClick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void FormActivate();

    PumpRing& ring_;
    OpenSale& sale_;
    Hooks hooks_;
};

}  // namespace qem::till
