#pragma once
// The shelf-label queue, MivoBack `Labels`: one row per label waiting to be printed, in the order
// the rows were queued. Items are queued from a warehouse's stock table (PermData); the queue is
// shared by all warehouses. Each change is one transaction.

#include "backoffice/stock/allgroups.h"
#include "backoffice/stock/labellayouts.h"
#include "common/tablemodel/gridcolumn.h"
#include "common/tablemodel/tablemodel.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::backoffice::stock {

struct QueuedLabel {
    int number = 0;  // the row's `Number`
    LabelContent content;
};

// The queue in its order.
std::vector<QueuedLabel> queuedLabels();
int queuedLabelCount();

// Queues the item of `stockTable` whose number is `plunumber` exactly; false when there is none.
bool AddLabelForPlu(std::string_view stockTable, double plunumber);
// Queues every item of `stockTable` in its order, or for a group code other than "All" those of
// that group; returns how many.
int addGroupLabels(std::string_view stockTable, std::string_view group);

// Removes the queued rows of these numbers (those printed, or the one chosen in the grid).
void removeLabels(const std::vector<int>& numbers);
void removeAllLabels();

// "All", then every `StoGrp` group code in code order.
std::vector<std::string> labelGroupChoices();

// The queue's grid: its row number (for removing the chosen row), then what the window shows.
std::vector<tablemodel::GridColumn> labelQueueColumns();
void listLabelQueue(tablemodel::TableModel& rows);
// Removes the queued row the grid lists at `row`.
void removeListedLabel(const tablemodel::TableModel& rows, int row);

}  // namespace qem::backoffice::stock
