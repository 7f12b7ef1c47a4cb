#pragma once
// TfrmChooseWH: the warehouse chooser most stock windows and reports show first. Only OK confirms;
// a caller may show the group drop-down and the report style buttons as well.

#include "backoffice/stock/warehousechooser.h"

#include <QDialog>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qem::backoffice::stock {

class TfrmChooseWH final : public QDialog {
    Q_OBJECT

public:
    explicit TfrmChooseWH(WarehouseChooser& chooser, QWidget* parent = nullptr);

    // Shows "Choose Group" with its drop-down and the three style buttons.
    void showGroupAndStyle();
    // The choice OK confirmed; none after Cancel or any other close.
    const std::optional<WarehouseChoice>& result() const { return result_; }

    void reject() override;

    QComboBox* cboGrp;
    QLabel* lblGroup;
    QComboBox* ComboBox1;
    QRadioButton* rbDetailed;
    QRadioButton* rbGroupSummary;
    QRadioButton* rbShortSummary;
    QPushButton* btnOk;
    QPushButton* btnCancel;

private:
    void confirm();
    void setGroupAndStyleVisible(bool visible);
    ReportStyle style() const;

    WarehouseChooser& chooser_;
    std::optional<WarehouseChoice> result_;
};

// Shows the chooser modally over `parent`: the confirmed choice, none otherwise.
std::optional<WarehouseChoice> chooseWarehouse(core::BackOfficeSession& session, ui::Prompter& prompter,
                                               QWidget* parent, bool withGroupAndStyle = false);

}  // namespace qem::backoffice::stock
