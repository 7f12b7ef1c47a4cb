#pragma once
// TFrmlabels: the shelf-label queue. Items are added one by one through the stock search or a
// group at a time from the window's stock table; the queue prints on the label printer. Once
// shown, the caption shows how many labels wait.

#include "backoffice/stock/labelprinting.h"
#include "common/tablemodel/tablemodel.h"
#include "platform/ui/prompter.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QPushButton;
class QTableView;

namespace qem::backoffice::stock {

// The stock search on a stock table: the chosen product number, or nothing when cancelled.
using StockItemChooser = std::function<std::optional<double>(const std::string& stockTable)>;

class TFrmlabels final : public QDialog {
    Q_OBJECT

public:
    // `stockTable` is the PermData stock table of the chosen warehouse. The prompter must outlive
    // the window.
    TFrmlabels(std::string stockTable, StockItemChooser chooseItem, LabelJobPrinter print, ui::Prompter& prompter,
               QWidget* parent = nullptr);

    QTableView* DBGrid1;
    QPushButton* btnAddItem;
    QPushButton* btnDeleteItem;
    QPushButton* btnDeleteAll;
    QComboBox* ComboBox1;
    QPushButton* btnAddItems;
    QPushButton* btnPrint;
    QPushButton* btnClose;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addItem();
    void deleteItem();
    void deleteAll();
    void addGroup();
    void print();
    // Lists the queue again and shows its count.
    void refresh();

    std::string stockTable_;
    StockItemChooser chooseItem_;
    LabelJobPrinter print_;
    ui::Prompter& prompter_;
    tablemodel::TableModel rows_;
};

}  // namespace qem::backoffice::stock
