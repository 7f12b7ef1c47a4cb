#pragma once
// TfrmReports, "Main Reports": the list of the till's eighteen reports. Double-click runs the
// chosen report and leaves the window open; OK (or Enter) runs it and closes the window; Cancel
// (or Escape) closes it. The reports' range dialogs and the sale log open over it.

#include "till/reports/reportdialogs.h"
#include "till/reports/tillreports.h"
#include "till/reports/ui/rangedialogs.h"

#include <QDialog>

class QLabel;
class QListWidget;
class QPushButton;

namespace qem::till::reports {

class TfrmReports final : public QDialog, private ReportDialogs {
    Q_OBJECT

public:
    // All services must outlive the window.
    TfrmReports(const TillReportsServices& services, const RangeDialogServices& dialogs, QWidget* parent = nullptr);

    void ListBox1DblClick();
    void BitBtn2Click();

    TillReports& reports() { return reports_; }

    QLabel* Label1;
    QListWidget* ListBox1;
    QPushButton* BitBtn2;  // OK
    QPushButton* BitBtn1;  // Cancel

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SelectDebtors(ReportRange& range) override;
    void SelectSundries(ReportRange& range) override;
    void SelectAttendants(ReportRange& range) override;
    void SelectShifts(ReportRange& range) override;
    std::optional<std::string> SelectShiftNumber() override;
    void ShowSaleLog() override;

    RangeDialogServices dialogs_;
    const core::settings::TillSettings& settings_;
    TillReports reports_;
};

// The main menu's Reports entry, once the cashier's right to the reports is settled: creates the
// window, shows it modally and frees it when it closes.
void showTillReports(const TillReportsServices& services, const RangeDialogServices& dialogs, QWidget* parent);

}  // namespace qem::till::reports
