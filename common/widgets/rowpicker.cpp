#include "common/widgets/rowpicker.h"

#include <QHeaderView>
#include <QTableWidget>

void makeRowPicker(QTableWidget* grid)
{
    grid->verticalHeader()->hide();
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
}
