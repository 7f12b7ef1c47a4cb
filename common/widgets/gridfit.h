#pragma once
// Grids sized to what they show: every column as wide as its title and its widest cell, and the
// grid at least as wide as its columns, so no figure is cut and nothing needs side scrolling.

class QTableView;

// Call after the rows are filled; hidden columns stay hidden.
void fitGridToContents(QTableView& grid);

// The width the grid needs to show every visible column whole: columns, row headers, frame and,
// when rows scroll, the vertical scroll bar.
int contentWidth(const QTableView& grid);
