#pragma once
// TfrmAddSundries: the stock items of one warehouse, one at a time beside a grid of them. Each
// box stores its field when confirmed; the price boxes compute what follows from them. A new
// item is numbered through Tnewplu and gets its movement row with it.

#include "backoffice/stock/stockitems.h"
#include "common/tablemodel/tablemodel.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace qem::backoffice::stock {

// The description search: moves the items' current row while the user types. Without one,
// "Search Desc" is greyed.
using DescriptionSearch = std::function<void(tablemodel::WindowTable& items, QWidget* parent)>;

class TfrmAddSundries final : public QDialog {
public:
    // Opens the warehouse's stock table (the engine's errors pass on).
    TfrmAddSundries(StockFolders folders, int warehouse, ui::Prompter& prompter, DescriptionSearch search,
                    QWidget* parent = nullptr);

    QLineEdit* DBEdit1;  // "Item Number :", never editable
    QLineEdit* DBEdit4;  // "Description :"
    QComboBox* DBLookupComboBox1;  // "Group :": descriptions shown, the code stored
    QLineEdit* DBEdit2;   // "Cost Excl. :"
    QLineEdit* DBEdit7;   // "Vat % :"
    QLineEdit* DBEdit3;   // "Markup % :"
    QLineEdit* DBEdit5;   // "Margin :"
    QLineEdit* DBEdit6;   // "Selling Excl :"
    QLineEdit* DBEdit13;  // "Vat Amount :"
    QLineEdit* DBEdit8;   // "Selling Inc. :"
    QLineEdit* DBEdit11;  // "Minimum Qty :"
    QLineEdit* DBEdit9;   // "Qty On Hand :", enabled only for an item just inserted
    QCheckBox* DBCheckBox1;  // "Weighted Item  "
    QTableView* DBGrid1;
    QComboBox* cboFilter;  // "All", then every group code
    QPushButton* btnPrior;
    QPushButton* btnNext;
    QPushButton* btnSearchPlu;
    QPushButton* btnSearchDesc;
    QPushButton* btnInsert;
    QPushButton* btnDelete;
    QPushButton* btnClose;

    void btnInsertClick();
    void btnSearchPluClick();
    void btnSearchDescClick();

private:
    void buildFields();
    void buildButtons();
    void connectBoxes();
    // Enter in `box`: `store` runs, the focus moves on and the boxes show the row again.
    void onEnter(QLineEdit* box, const std::function<void()>& store);
    void storeBox(QLineEdit* box, db::FieldName field);
    void costConfirmed();
    void fillGroupLists();
    void filterOff();
    // The grid listed again, standing on the current item; the boxes show it.
    void reloadGrid();
    void showCurrentItem();
    void standOnGridRow(int row);

    StockItems items_;
    ui::Prompter& prompter_;
    DescriptionSearch search_;
    tablemodel::TableModel grid_;
};

}  // namespace qem::backoffice::stock
