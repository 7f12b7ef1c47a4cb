#pragma once
// Grids sized to what they show: every column as wide as its title and its widest cell, and the
// grid at least as wide as its columns, so no figure is cut and nothing needs side scrolling.

class QTableView;

// Call after the rows are filled; hidden columns stay hidden.
void fitGridToContents(QTableView& grid);

// The width the grid needs to show every visible column whole: columns, row headers, frame and,
// when rows scroll, the vertical scroll bar.
int contentWidth(const QTableView& grid);

// The width a column needs to show its title whole: in bold when the header highlights the
// columns of a selection (a selected row selects them all), with the header's margins; at least
// the header's own size hint.
int titleWidth(const QTableView& grid, int column);

// Widens each visible column narrower than its title; wider columns keep their width. For grids
// whose layout gives the columns their widths, so that a wider face cuts no title.
void widenColumnsToTitles(QTableView& grid);
