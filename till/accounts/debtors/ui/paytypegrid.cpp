#include "till/accounts/debtors/ui/paytypegrid.h"

#include "common/widgets/rowpicker.h"

#include <QHeaderView>
#include <QTableWidget>

namespace qem::debtors {

QTableWidget* payTypeGrid(const std::vector<till::PayTypeRow>& rows, QWidget* parent)
{
    auto* grid = new QTableWidget(static_cast<int>(rows.size()), 1, parent);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    grid->setHorizontalHeaderLabels({QStringLiteral("Description")});
    makeRowPicker(grid);
    grid->horizontalHeader()->setStretchLastSection(true);
    for (int r = 0; r < grid->rowCount(); ++r) {
        auto* item = new QTableWidgetItem(QString::fromStdString(rows[static_cast<std::size_t>(r)].Description));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        grid->setItem(r, 0, item);
    }
    if (grid->rowCount() > 0)
        grid->setCurrentCell(0, 0);
    return grid;
}

int selectedPayType(const QTableWidget& grid) { return grid.currentRow() + 1; }

}  // namespace qem::debtors
