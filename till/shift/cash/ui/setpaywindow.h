#pragma once
// TfrmSetPay: the set-up window of the configured pay types.

#include "till/shift/cash/paytypesetup.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

namespace qem::till::shift::cash {

class TfrmSetPay final : public QDialog {
public:
    // `setup` must outlive the window.
    explicit TfrmSetPay(PayTypeSetup& setup, QWidget* parent = nullptr);

    QTableWidget* DBGrid1;
    QPushButton* BitBtn3;  // "New PayType"
    QPushButton* BitBtn2;  // OK
    QPushButton* BitBtn1;  // Cancel

    // The row the grid shows at `row` (0 for the first).
    ConfiguredPayType gridRow(int row) const;

    void DBGrid1KeyPress();  // Enter
    void DBGrid1CellClick(int row);
    void BitBtn3Click();

private:
    void showRows(const std::vector<ConfiguredPayType>& rows);
    // After a post: the rows again when they changed (a new number moves its row).
    void showStoredRows(const std::string& currentNumber);
    void selectNumber(const std::string& number);

    PayTypeSetup& setup_;
};

}  // namespace qem::till::shift::cash
