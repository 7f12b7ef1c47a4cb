#pragma once
// TfrmRing: the ring window. The main screen shows it without waiting when a pump number is
// typed; it lists the pump's stack, and OK (Enter) takes the selected delivery into the sale,
// offering the attendant's linked items afterwards. The main screen stays usable meanwhile, so
// the list is read again each time the window comes back to the front.

#include "till/core/pumpsale/pumpring.h"

#include <QDialog>

#include <functional>
#include <string>

class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qem::till::core::pumpsale {

class TfrmRing final : public QDialog {
public:
    struct Hooks {
        std::function<std::string()> CashierName;
        // Called after a delivery was taken and when the window closes, so the main screen
        // shows the sale again (its activation's CalCulateSales).
        std::function<void()> saleChanged;
        // The main screen's scan-error window, for a linked item that no longer rings.
        std::function<void()> showScanError;
        // Empties the main screen's code field: the window lost the focus or closed.
        std::function<void()> emptyCodeField;
    };

    // `ring` must outlive the window.
    TfrmRing(PumpRing& ring, sale::OpenSale& sale, Hooks hooks, QWidget* parent = nullptr);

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
    void changeEvent(QEvent* event) override;

private:
    // Lists the pump's stack as it is now, keeping the selected delivery when it is still there.
    void FormActivate();
    void FormDeactivate();

    PumpRing& ring_;
    sale::OpenSale& sale_;
    Hooks hooks_;
};

}  // namespace qem::till::core::pumpsale
