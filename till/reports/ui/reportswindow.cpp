/*
 * Lists the report captions and runs the report whose index is the selected row. The window also
 * serves as the ReportDialogs of its own TillReports: a running report calls back into it for a
 * range, a shift number or the sale log, and the matching dialog opens modally over the list.
 * Ranges go back through the reference the report passed in, the single shift as returned text.
 * Control therefore stays inside RunReport until the dialogs it opened have closed.
 */
#include "till/reports/ui/reportswindow.h"

#include "till/reports/shopreports.h"
#include "till/reports/ui/salelogwindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace qem::till::reports {

// reports_ is declared last in the class, so the widgets, dialogs_ and settings_ are set before it
// receives this window as its ReportDialogs.
TfrmReports::TfrmReports(const TillReportsServices& services, const RangeDialogServices& dialogs, QWidget* parent)
    : QDialog(parent),
      Label1(new QLabel(QStringLiteral("Report Lisings"), this)),
      ListBox1(new QListWidget(this)),
      BitBtn2(new QPushButton(QStringLiteral("OK"), this)),
      BitBtn1(new QPushButton(QStringLiteral("Cancel"), this)),
      dialogs_(dialogs),
      settings_(services.settings),
      reports_(services, *this)
{
    setWindowTitle(QStringLiteral("Main Reports"));
    Label1->setObjectName(QStringLiteral("Label1"));
    ListBox1->setObjectName(QStringLiteral("ListBox1"));
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // The row number is what RunReport receives, so the list must keep the order of ReportCaptions
    // and must not be sorted. A string_view need not end in a null character, hence the explicit
    // size.
    for (const std::string_view caption : ReportCaptions)
        ListBox1->addItem(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    // Enter anywhere in the window is OK.
    BitBtn2->setDefault(true);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn2);
    buttons->addWidget(BitBtn1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(ListBox1);
    layout->addLayout(buttons);
    resize(274, 451);

    connect(ListBox1, &QListWidget::itemDoubleClicked, this, &TfrmReports::ListBox1DblClick);
    connect(BitBtn2, &QPushButton::clicked, this, &TfrmReports::BitBtn2Click);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmReports::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ListBox1->setFocus();
    // Runs on every show, so a row chosen before the window is shown is replaced by the first one.
    ListBox1->setCurrentRow(0);
}

void TfrmReports::ListBox1DblClick()
{
    // Asks for the selection, not the current row, because a cleared selection can leave a current
    // row behind; with nothing selected no report runs.
    const QList<QListWidgetItem*> selected = ListBox1->selectedItems();
    if (!selected.isEmpty())
        reports_.RunReport(ListBox1->row(selected.front()));
}

void TfrmReports::BitBtn2Click()
{
    // The report runs first, dialogs included, and the window closes only after RunReport has
    // returned.
    ListBox1DblClick();
    accept();
}

void TfrmReports::SelectDebtors(ReportRange& range)
{
    // The result of exec is not needed: the report finds the outcome in range, where RangeChosen
    // tells OK from Cancel.
    TfrmSelectDebtors dialog(range, dialogs_, this);
    dialog.exec();
}

void TfrmReports::SelectSundries(ReportRange& range)
{
    TfrmSelectSundries dialog(range, dialogs_, core::settings::stockTableName(settings_.StockTableSuffix), this);
    dialog.exec();
}

void TfrmReports::SelectAttendants(ReportRange& range)
{
    TfrmSelectAttendant dialog(range, dialogs_, this);
    dialog.exec();
}

void TfrmReports::SelectShifts(ReportRange& range)
{
    TfrmSelectShift dialog(range, dialogs_, false, this);
    dialog.exec();
}

std::optional<std::string> TfrmReports::SelectShiftNumber()
{
    // The dialog's constructor needs a range, but a single shift is handed back as text, so this
    // one is dropped.
    ReportRange unused;
    TfrmSelectShift dialog(unused, dialogs_, true, this);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The text is passed on as typed, so "12a" can reach the caller; nullopt stands for a
    // cancelled dialog.
    return dialog.shiftTyped();
}

void TfrmReports::ShowSaleLog()
{
    TfrmSaleLog log(this);
    log.exec();
}

void showTillReports(const TillReportsServices& services, const RangeDialogServices& dialogs, QWidget* parent)
{
    TfrmReports window(services, dialogs, parent);
    window.exec();
}

}  // namespace qem::till::reports
