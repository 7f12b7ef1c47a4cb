/*
 * Builds the list of pay types as a table filled once, and reads the choice back as a number.
 */
#include "till/accounts/debtors/ui/paytypegrid.h"

#include "common/tablemodel/ui/gridview.h"

#include <QHeaderView>
#include <QTableView>

namespace qem::till::accounts::debtors {

QTableView* payTypeGrid(const RowList& payTypes, QWidget* parent)
{
    auto* grid = new QTableView(parent);
    grid->setObjectName(QStringLiteral("DBGrid1"));
    auto* rows = new tablemodel::TableModel(payTypes.columns, grid);
    payTypes.rowsIn(*rows);
    tablemodel::showRows(*grid, *rows);
    grid->horizontalHeader()->setStretchLastSection(true);
    if (rows->rowCount() > 0)
        grid->setCurrentIndex(rows->index(0, 0));
    return grid;
}

// Row 1, the second, gives 2. With nothing selected Qt's row is -1, so the answer is 0.
int selectedPayType(const QTableView& grid) { return grid.currentIndex().row() + 1; }

}  // namespace qem::till::accounts::debtors
