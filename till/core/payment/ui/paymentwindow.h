#pragma once
// TfrmPayment: the payment window "Ring of Sale". It lists the shift's pay types; OK (or Enter in
// the list) rings the sale off with the selected one, opening the cash or tender window when the
// road asks for an amount; Escape leaves the sale untouched.

#include "common/tablemodel/tablemodel.h"
#include "till/core/payment/paytypes.h"
#include "till/core/payment/salepayment.h"

#include <QDialog>

#include <functional>
#include <vector>

class QPushButton;
class QTableView;

namespace qem::till::core::payment {

class TfrmPayment final : public QDialog {
public:
    // Shows the cash or tender window modally; by default the windows of this folder.
    using ShowTenderWindow = std::function<void(SalePayment&, const TenderRequest&, QWidget* parent)>;

    // `payment` must outlive the window.
    explicit TfrmPayment(SalePayment& payment, QWidget* parent = nullptr, ShowTenderWindow showTenderWindow = {});

    QTableView* DBGrid1;
    QPushButton* btnOk1;
    QPushButton* btnExit;

    // The position of the selected pay type, 1 for the first row.
    int selectedPosition() const { return selected_; }

    void btnOk1Click();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormActivate();

    SalePayment& payment_;
    ShowTenderWindow showTenderWindow_;
    int selected_ = 1;
    tablemodel::TableModel payTypes_;
};

// The cash window for cash, the tender window for a site pay type, shown modally.
void showTenderWindow(SalePayment& payment, const TenderRequest& request, QWidget* parent);

}  // namespace qem::till::core::payment
