#pragma once
// The stock item searches. TfrmSearchMain lists a warehouse's items and hands the chosen item
// number back; Tfrmsearchplu moves its opener's open stock tables to the nearest description
// while the user types.

#include "backoffice/stock/itemsearch.h"
#include "common/tablemodel/ui/picklist.h"
#include "platform/db/table.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <vector>

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qem::backoffice::stock {

// "Search Stock": typed letters move to the nearest description (in alphabetic order) and show
// in the caption.
class TfrmSearchMain final : public tablemodel::PickList {
    Q_OBJECT

public:
    explicit TfrmSearchMain(StockSearchScope scope, QWidget* parent = nullptr);

    // The item number OK chose; none after Cancel or on an empty list.
    std::optional<double> chosenItem() const;

    QRadioButton* rbAlphabetic;
    QRadioButton* rbNumeric;
    QPushButton* btnOk;
    QPushButton* btnCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    StockOrder order() const;

    StockSearchScope scope_;
};

// "Type Description Of Item": every key typed in the description moves each of the tables, open
// and owned by the opener, to the nearest description of the letters and blanks typed.
class Tfrmsearchplu final : public QDialog {
    Q_OBJECT

public:
    explicit Tfrmsearchplu(std::vector<std::reference_wrapper<db::Table>> tables, QWidget* parent = nullptr);

    const std::string& searchText() const { return search_.text(); }

    QLineEdit* Edit1;
    QPushButton* btnOk;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<std::reference_wrapper<db::Table>> tables_;
    tablemodel::TypeAhead search_;
};

// TfrmSearchMain modally over `parent`: the chosen item number, none on Cancel.
std::optional<double> chooseStockItem(const StockSearchScope& scope, QWidget* parent);

// Tfrmsearchplu modally over `parent`, moving the open `stock` table while the user types: the
// item number the table stands on afterwards, none when it has no items.
std::optional<double> searchItemByDescription(db::Table& stock, QWidget* parent);

}  // namespace qem::backoffice::stock
