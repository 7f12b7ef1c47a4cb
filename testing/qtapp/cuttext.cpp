/*
 * Compares the width a text needs with the width it has and names those that fall short; an empty
 * list means nothing was found cut. Labels, buttons and columns are measured by their current
 * geometry, so the window must be laid out first.
 */
#include "testing/qtapp/cuttext.h"

#include "common/widgets/gridfit.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTableView>

#include <algorithm>

namespace qem::testing::qtapp {

QStringList cutCaptions(const QWidget& window)
{
    QStringList cut;
    for (const auto* label : window.findChildren<QLabel*>()) {
        // isVisibleTo also accepts labels of a window that is not yet shown. Wrapped labels can
        // use more lines, so the width of their whole text says nothing.
        if (!label->isVisibleTo(&window) || label->text().isEmpty() || label->wordWrap())
            continue;
        if (label->fontMetrics().horizontalAdvance(label->text()) > label->contentsRect().width())
            cut << label->objectName() + " \"" + label->text() + "\"";
    }
    for (const auto* button : window.findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(&window) || button->text().isEmpty())
            continue;
        // The size hint includes the style's margins, so this asks for more than the bare caption
        // width.
        if (button->sizeHint().width() > button->width())
            cut << button->objectName() + " \"" + button->text() + "\"";
    }
    return cut;
}

QStringList cutColumns(const QTableView& grid)
{
    QStringList cut;
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        if (grid.isColumnHidden(column))
            continue;
        int needed = titleWidth(grid, column);
        QStyleOptionViewItem option;
        option.initFrom(grid.viewport());
        option.font = grid.font();
        // The grid line takes one pixel of the column, so cells hinting 80 need 81.
        for (int row = 0; row < grid.model()->rowCount(); ++row)
            needed = std::max(needed, grid.itemDelegate()->sizeHint(option, grid.model()->index(row, column)).width() +
                                          (grid.showGrid() ? 1 : 0));
        if (needed > grid.columnWidth(column))
            cut << grid.model()->headerData(column, Qt::Horizontal).toString();
    }
    if (grid.horizontalScrollBar()->maximum() > 0)
        cut << "side scrolling";
    return cut;
}

}  // namespace qem::testing::qtapp
