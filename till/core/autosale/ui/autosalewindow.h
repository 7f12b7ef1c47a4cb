#pragma once
// TfrmAutoSales ("Auto Sale Mode"): stays up, modal, for as long as auto-sale mode lasts, while
// the pumps go on being polled under it. It lists the shift's auto sales as they stand each time
// it becomes active, prints the drop sheet and takes the attendants' drops; Close ends the mode.

#include "common/tablemodel/tablemodel.h"
#include "till/core/autosale/autoattdrops.h"
#include "till/core/autosale/autosalemode.h"

#include <QDialog>

#include <functional>

class QPushButton;
class QTableView;

namespace qem::till::core::autosale {

struct AutoSaleWindowServices {
    AutoSaleModeState& mode;
    ui::Prompter& prompter;
    AutoAttDropServices drops;
    std::function<void()> printDropSheet;
};

class TfrmAutoSales final : public QDialog {
public:
    // `services` must outlive the window.
    explicit TfrmAutoSales(AutoSaleWindowServices services, QWidget* parent = nullptr);

    QTableView* DBGrid1;
    QPushButton* BitBtn3;  // Drop
    QPushButton* BitBtn2;  // Print Att Sales
    QPushButton* BitBtn1;  // Close

    // Escape does not end the mode: only Close does.
    void reject() override {}

protected:
    void changeEvent(QEvent* event) override;

private:
    void showAutoSales();
    void BitBtn3Click();
    void BitBtn1Click();

    AutoSaleWindowServices services_;
    tablemodel::TableModel sales_;
};

}  // namespace qem::till::core::autosale
