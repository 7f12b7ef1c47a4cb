/*
 * Binds a table model to a grid, makes the grid a row picker and then applies the widths the
 * columns declare.
 */
#include "common/tablemodel/ui/gridview.h"

#include "common/widgets/rowpicker.h"

#include <QTableView>

namespace qem::tablemodel {

void showRows(QTableView& grid, TableModel& rows)
{
    grid.setModel(&rows);
    makeRowPicker(&grid);
    applyColumnWidths(grid, rows);
}

void applyColumnWidths(QTableView& grid, const TableModel& rows)
{
    // A width of zero or less leaves the column at the size the grid gave it.
    for (int column = 0; column < rows.columnCount(); ++column)
        if (const int width = rows.columns()[static_cast<std::size_t>(column)].width; width > 0)
            grid.setColumnWidth(column, width);
}

}  // namespace qem::tablemodel
