#pragma once
// TFrmCombos ("Combo's"): the combination packs. A pack is made under a new number and named;
// its sub-items are picked from warehouse 1's items of a group, priced, and saved one at a time
// under the number the up-down shows; a pack's details show in a memo; "Delete Combo Pack" asks
// first.

#include "backoffice/stock/combopacks.h"
#include "common/tablemodel/tablemodel.h"
#include "platform/ui/prompter.h"

#include <QDialog>

#include <array>
#include <optional>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTableView;

namespace qem::backoffice::stock {

class TFrmCombos final : public QDialog {
public:
    explicit TFrmCombos(ui::Prompter& prompter, QWidget* parent = nullptr);

    QComboBox* cboGroups;     // every group's description; filters DBGrid1
    QTableView* DBGrid1;      // warehouse 1's items of the group
    QLineEdit* LabeledEdit12;  // "Combo Id", disabled until a pack is made
    QLineEdit* LabeledEdit13;  // "Combo Item Description"
    QPushButton* btnCreate;    // "Create New Main Combo Pack"
    QSpinBox* UpDown1;         // "Combo Item PLU Code": the sub-item 1 to 10
    QLineEdit* LabeledEdit1;   // "Plu Number"
    QLineEdit* LabeledEdit2;   // "Description"
    QLineEdit* LabeledEdit3;   // "Group"
    QLineEdit* LabeledEdit4;   // "Quantity"
    QLineEdit* LabeledEdit5;   // "CostPrice"
    QLineEdit* LabeledEdit6;   // "Markup %"
    QLineEdit* LabeledEdit7;   // "Markup"
    QLineEdit* LabeledEdit8;   // "Selling Excl."
    QLineEdit* LabeledEdit9;   // "Vat Rate"
    QLineEdit* LabeledEdit10;  // "Vat Amount"
    QLineEdit* LabeledEdit11;  // "Selling Incl.": typing recomputes the prices
    QPushButton* btnSave;      // "Save Combo Sub Items"
    QTableView* DBGrid2;       // the packs
    QPushButton* btnDelete;    // "Delete Combo Pack"
    QPushButton* btnShowDetails;   // "Show Combo Pack Datails"
    QPushButton* btnCloseDetails;  // "Close Combo Details", shown with the memo
    QPushButton* btnClose;
    QPlainTextEdit* Memo1;     // the pack's details

    void btnCreateClick();
    void btnSaveClick();
    void btnDeleteClick();
    void btnShowDetailsClick();
    void btnCloseDetailsClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The current stock item into the sub-item boxes.
    void copyStockItem();
    // The pack the pack grid stands on becomes the current one, at sub-item 1.
    void choosePack();
    // Enter in "Combo Id" and in "Combo Item Description".
    void comboIdEntered();
    void descriptionEntered();
    // Sub-item k of the current pack in the boxes, or empty boxes.
    void ShowSubItem();
    void ClearSubItemFields();
    void CalcSubItemFromIncl();

    void showGroup();
    // The pack becomes the current one: its number and description shown, the grid on it.
    void showPack(const ComboPack& pack);
    void reloadPacks();
    SubItemTexts subItemTexts() const;
    void showSubItemTexts(const SubItemTexts& texts);
    std::array<QLineEdit*, 11> subItemBoxes() const;

    ComboPackUpkeep upkeep_;
    ui::Prompter& prompter_;
    tablemodel::TableModel items_;
    tablemodel::TableModel packs_;
    std::optional<double> currentPack_;
};

}  // namespace qem::backoffice::stock
