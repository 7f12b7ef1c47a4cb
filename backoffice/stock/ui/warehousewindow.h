#pragma once
// TfrmWarehousemain: the warehouses in a grid; "Insert" numbers a new one, which is made with its
// tables once its name is entered; Enter in the name stores it; "Delete" removes a warehouse's row.

#include "backoffice/stock/warehouses.h"

#include <QDialog>

#include <optional>

class QLineEdit;
class QPushButton;
class QTableView;

namespace qem::backoffice::stock {

class TfrmWarehousemain final : public QDialog {
    Q_OBJECT

public:
    TfrmWarehousemain(StockFolders folders, ui::Prompter& prompter, QWidget* parent = nullptr);

    QWidget* pnlTop;  // the number and name, enabled by "Insert"
    QLineEdit* DBEdit1;  // Number, never editable
    QLineEdit* DBEdit2;  // Name
    QPushButton* btnInsert;
    QPushButton* btnDelete;
    QPushButton* btnClose;
    QTableView* DBGrid1;

private:
    void beginInsert();
    void storeName();
    void deleteSelected();
    void reload(std::optional<int> select = std::nullopt);
    void showSelected();
    std::optional<int> selectedNumber() const;

    StockFolders folders_;
    WarehouseMaintenance maintenance_;
    tablemodel::TableModel rows_;
    bool inserting_ = false;
};

}  // namespace qem::backoffice::stock
