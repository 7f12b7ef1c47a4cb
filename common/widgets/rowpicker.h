#pragma once
// The read-only lists the till picks one row from: whole rows selected, one at a time, no editing,
// no row numbers.

class QTableWidget;

void makeRowPicker(QTableWidget* grid);
