#pragma once
// The read-only lists the till picks one row from: whole rows selected, one at a time, no editing,
// no row numbers.

class QTableView;

void makeRowPicker(QTableView* grid);
