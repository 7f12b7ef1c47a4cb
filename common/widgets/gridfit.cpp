/*
 * Computes widths for table views and applies them in two ways. fitGridToContents resizes the
 * columns to their contents and makes the resulting total the grid's minimum width;
 * widenColumnsToTitles keeps the present widths and enlarges the columns too narrow for their
 * titles. A grid without a model counts as having no columns in both.
 */
#include "common/widgets/gridfit.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QTableView>

#include <algorithm>

void fitGridToContents(QTableView& grid)
{
    // Measured at their contents' widths: a stretched last column would count the room it fills.
    QHeaderView& header = *grid.horizontalHeader();
    const bool stretch = header.stretchLastSection();
    header.setStretchLastSection(false);
    grid.resizeColumnsToContents();
    grid.setMinimumWidth(contentWidth(grid));
    // Restored only after measuring, so the last column may stretch again without having inflated
    // the minimum.
    header.setStretchLastSection(stretch);
}

int contentWidth(const QTableView& grid)
{
    // With a frame of 1, grid lines, columns of 80 and 120, a row header of 30 and a scroll bar of
    // 17, the sum is 2 + 1 + 200 + 30 + 17 = 250.
    int width = 2 * grid.frameWidth() + (grid.showGrid() ? 1 : 0);
    const int columns = grid.model() ? grid.model()->columnCount() : 0;
    for (int column = 0; column < columns; ++column)
        if (!grid.isColumnHidden(column))
            width += grid.columnWidth(column);
    if (grid.verticalHeader()->isVisible())
        width += grid.verticalHeader()->width();
    // Room is kept for an as-needed scroll bar even while the rows fit, so its appearance covers
    // no column.
    if (grid.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        width += grid.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &grid);
    return width;
}

int titleWidth(const QTableView& grid, int column)
{
    const QHeaderView& header = *grid.horizontalHeader();
    QFont font = header.font();
    font.setBold(font.bold() || header.highlightSections());
    // Needs a model; widenColumnsToTitles meets this because without one its loop does not run.
    const QString title = grid.model()->headerData(column, Qt::Horizontal).toString();
    return std::max(header.sectionSizeHint(column),
                    QFontMetrics(font).horizontalAdvance(title) +
                        2 * header.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &header));
}

void widenColumnsToTitles(QTableView& grid)
{
    const int columns = grid.model() ? grid.model()->columnCount() : 0;
    for (int column = 0; column < columns; ++column)
        if (!grid.isColumnHidden(column))
            grid.setColumnWidth(column, std::max(grid.columnWidth(column), titleWidth(grid, column)));
}
