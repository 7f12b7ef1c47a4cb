#pragma once
// TfrmDrop: the cash drop window, plain or counting, as the cash drop decides.

#include "till/shift/cash/cashdrop.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace qem::till::shift::cash {

class TfrmDrop final : public QDialog {
public:
    // `drop` must outlive the window.
    explicit TfrmDrop(CashDrop& drop, QWidget* parent = nullptr);

    QLabel* lblCashOn;
    QLabel* lblPaymentType;
    QComboBox* cbodrop;
    QTableWidget* DBGrid1;      // the shift's pay types
    QTableWidget* StringGrid1;  // the denominations and their counts
    QLabel* Label3;
    QLineEdit* edCashDropped;
    QPushButton* BitBtn2;  // OK: books the drop as Enter in the amount does
    QPushButton* BitBtn1;  // Cancel

    // The count typed under denomination 1 to 19.
    QLineEdit* countCell(int column) const;

    // True once a cash drop was recorded.
    bool stopsDropWarning() const { return stopsDropWarning_; }

private:
    void buildControls();
    void fillPayTypeGrid();
    void fillDenominationGrid();
    void layOutPlainMode();
    void cbodropChange();
    void cbodropKeyPress();
    void DBGrid1KeyPress();
    void StringGrid1KeyUp();
    void edCashDroppedKeyPress();

    CashDrop& drop_;
    QLabel* amountDroppedLabel_ = nullptr;
    bool stopsDropWarning_ = false;
};

}  // namespace qem::till::shift::cash
