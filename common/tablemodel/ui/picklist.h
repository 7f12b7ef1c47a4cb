#pragma once
// PickList: a modal list of table rows to choose one from. The rows are read afresh each time the
// list is shown; the arrow keys move, Enter or a double click chooses the current cell, Escape
// or a cancel button closes without a choice. The windows that ask give its caption, columns,
// buttons and options.

#include "common/tablemodel/tablemodel.h"
#include "common/tablemodel/typeahead.h"

#include <QDialog>
#include <QDialogButtonBox>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QKeyEvent;
class QLayout;
class QPushButton;
class QTableView;

namespace qem::tablemodel {

class PickList : public QDialog {
    Q_OBJECT

public:
    // Fills the model with the rows to list; runs at every showing.
    using RowSource = std::function<void(TableModel& rows)>;

    PickList(const QString& caption, std::vector<GridColumn> columns, RowSource rowsIn, QWidget* parent = nullptr);

    QTableView* grid() const { return grid_; }  // "DBGrid1"
    TableModel& rows() { return rows_; }
    const TableModel& rows() const { return rows_; }

    // An Ok button chooses the current cell; a Cancel button closes without a choice.
    QPushButton* addButton(QDialogButtonBox::StandardButton role, const QString& objectName, const QString& caption);
    // Controls above the grid (the sort orders of a search).
    void addAbove(QLayout* controls);

    // Typed letters, and the blanks and digits `keys` names, move to the nearest row of
    // `column`; the caption shows them.
    void searchOn(int column, SearchKeys keys = {});
    // Any key that types a character chooses, not only Enter.
    void chooseOnAnyKey() { anyKey_ = true; }
    // The last row is current after each reading, not the first.
    void startOnLastRow() { lastRow_ = true; }
    // Sizes the columns to their contents and the list to its columns after each reading.
    void fitToContents() { fit_ = true; }

    // Reads the rows again now.
    void reload();

    // After a choice: the chosen row, and the text of the chosen cell.
    const std::optional<int>& chosenRow() const { return chosenRow_; }
    const std::optional<std::string>& chosenText() const { return chosenText_; }
    // Runs the list modally; the chosen cell's text, if any.
    std::optional<std::string> pick();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool searchKey(const QKeyEvent& key);
    void choose();

    TableModel rows_;
    RowSource rowsIn_;
    QTableView* grid_;
    QDialogButtonBox* buttons_;
    int searchColumn_ = -1;
    TypeAhead search_;
    bool anyKey_ = false;
    bool lastRow_ = false;
    bool fit_ = false;
    std::optional<int> chosenRow_;
    std::optional<std::string> chosenText_;
};

}  // namespace qem::tablemodel
