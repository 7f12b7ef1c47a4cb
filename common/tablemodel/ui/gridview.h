#pragma once
// A grid that shows a table model's rows as a read-only list: whole rows selected, one at a
// time, no row numbers, each column at its declared width.

#include "common/tablemodel/tablemodel.h"

class QTableView;

namespace qem::tablemodel {

// `grid` shows `rows` from here on, without owning them.
void showRows(QTableView& grid, TableModel& rows);

// Declared widths again, after the grid sized its columns otherwise.
void applyColumnWidths(QTableView& grid, const TableModel& rows);

}  // namespace qem::tablemodel
