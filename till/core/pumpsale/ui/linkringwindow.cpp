/*
 * Lists one attendant's linked items and rings the current one when Enter is pressed. The grid's
 * hidden first column carries each item's Link Number to ringLinkedItem, whose result decides
 * which callback runs and whether the window closes or lists the remaining items again. The grid
 * is never edited in place: fillGrid reads Link afresh after each attempt that leaves items.
 */
#include "till/core/pumpsale/ui/linkringwindow.h"

#include "common/widgets/rowpicker.h"

#include "till/core/pumpsale/linkeditems.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace qem::till::core::pumpsale {

TfrmLinkRing::TfrmLinkRing(sale::OpenSale& sale, double attNumber, std::function<void()> showScanError,
                           std::function<void()> saleChanged, QWidget* parent)
    : QDialog(parent),
      sale_(sale),
      attNumber_(attNumber),
      showScanError_(std::move(showScanError)),
      saleChanged_(std::move(saleChanged))
{
    setWindowTitle(QStringLiteral("Link Sale"));
    setModal(true);
    DBGrid1 = new QTableWidget(0, 3, this);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("Number"), QStringLiteral("AttName"), QStringLiteral("Description")});
    // Hidden but needed: DBGrid1KeyPress reads the Link Number from this column to know which item
    // to ring.
    DBGrid1->setColumnHidden(0, true);
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    makeRowPicker(DBGrid1);
    DBGrid1->installEventFilter(this);
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    // A dialog's push buttons react to Enter by default; here Enter belongs to the grid and must
    // not cancel.
    btnCancel->setAutoDefault(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(DBGrid1);
    layout->addWidget(btnCancel);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    fillGrid();
}

void TfrmLinkRing::fillGrid()
{
    // Declared outside the try so that a failed read leaves it empty and the grid is cleared
    // instead of showing old rows.
    std::vector<LinkedItem> items;
    try {
        items = linkedItemsOf(attNumber_);
    } catch (const std::exception&) {
        // An unreadable Link table offers nothing; the items stay with the attendant.
    }
    DBGrid1->setRowCount(static_cast<int>(items.size()));
    for (int row = 0; row < DBGrid1->rowCount(); ++row) {
        const LinkedItem& item = items[static_cast<std::size_t>(row)];
        DBGrid1->setItem(row, 0, new QTableWidgetItem(QString::number(item.Number)));
        DBGrid1->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(item.AttName)));
        DBGrid1->setItem(row, 2, new QTableWidgetItem(QString::fromStdString(item.Description)));
    }
    // Row -1 means no current row, which DBGrid1KeyPress checks for. The cell is in column 1
    // because column 0 is hidden.
    DBGrid1->setCurrentCell(items.empty() ? -1 : 0, 1);
}

void TfrmLinkRing::DBGrid1KeyPress()
{
    const int row = DBGrid1->currentRow();
    if (row < 0 || !DBGrid1->item(row, 0))
        return;
    const LinkRingResult result = ringLinkedItem(sale_, DBGrid1->item(row, 0)->text().toInt());
    // Each callback may be empty, so it is tested before use. An outcome other than these two
    // calls neither of them.
    if (result.entry.outcome == sale::EntryOutcome::NotOnStockFile && showScanError_)
        showScanError_();
    if (result.entry.outcome == sale::EntryOutcome::ShopLines && saleChanged_)
        saleChanged_();
    // The click ends in reject(), so the dialog's result is Rejected even when all items were
    // rung; callers cannot tell from it whether anything was sold.
    if (!result.anyLeft) {
        btnCancel->click();
        return;
    }
    // Needed after a failed ring too, as the item may still be there. The selection goes back to
    // the first row.
    fillGrid();
}

bool TfrmLinkRing::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBGrid1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            DBGrid1KeyPress();
            // Consumes the key, so neither the grid nor the dialog acts on the same Enter again.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace qem::till::core::pumpsale
