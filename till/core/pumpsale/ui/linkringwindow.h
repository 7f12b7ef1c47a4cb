#pragma once
// TfrmLinkRing: "Link Sale", the items linked to an attendant. Enter on an item rings it as a
// shop line marked as a linked sale; the window closes when the attendant has none left.

#include "till/core/sale/opensale.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QTableWidget;

namespace qem::till::core::pumpsale {

class TfrmLinkRing final : public QDialog {
public:
    // `sale` must outlive the window; `showScanError` runs for an item that no longer rings,
    // `saleChanged` after each item rung, so the main screen shows it at once.
    TfrmLinkRing(sale::OpenSale& sale, double attNumber, std::function<void()> showScanError,
                 std::function<void()> saleChanged = {}, QWidget* parent = nullptr);

    QTableWidget* DBGrid1;
    QPushButton* btnCancel;

    // Enter in the grid.
    void DBGrid1KeyPress();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fillGrid();

    sale::OpenSale& sale_;
    double attNumber_;
    std::function<void()> showScanError_;
    std::function<void()> saleChanged_;
};

}  // namespace qem::till::core::pumpsale
