#pragma once
// The account windows' searches: a read-only list of rows under a caption, one row selected at a
// time; Enter closes the list with the selected cell, Cancel (or Escape) without one.

#include "till/accounts/debtors/accountlists.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QPushButton;
class QRadioButton;
class QTableWidget;

namespace qem::debtors {

class AccountPickList : public QDialog {
public:
    AccountPickList(const QString& caption, const RowList& rows, QWidget* parent = nullptr);

    QTableWidget* DBGrid1;
    QPushButton* btnCancel;

    // Lists other rows under the same columns (another sort order).
    void list(const RowList& rows);
    // The sort buttons "Short Numeric" (chosen at first) and "Sort Alfabetical", which list the
    // rows `rowsIn` gives for their order.
    void offerSortOrders(std::function<RowList(bool alphabetical)> rowsIn);
    QRadioButton* rbNum = nullptr;
    QRadioButton* rbalpha = nullptr;
    // The selected cell's text when Enter closed the list; and the whole row.
    const std::optional<std::string>& chosenText() const { return chosen_; }
    const std::vector<std::string>& chosenRow() const { return row_; }

    // Any key pressed in the list chooses the selected cell, not only Enter.
    void chooseOnAnyKey() { anyKey_ = true; }

    // Runs the list modally; the cell chosen, if any.
    std::optional<std::string> pick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose();

    std::vector<std::vector<std::string>> rows_;
    std::optional<std::string> chosen_;
    std::vector<std::string> row_;
    bool anyKey_ = false;
};

}  // namespace qem::debtors
