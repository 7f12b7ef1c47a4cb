/*
 * Sets view properties only, so it can be called before or after the grid gets its model.
 */
#include "common/widgets/rowpicker.h"

#include <QHeaderView>
#include <QTableView>

void makeRowPicker(QTableView* grid)
{
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}
