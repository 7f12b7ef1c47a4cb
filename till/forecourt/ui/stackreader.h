#pragma once
// The pump sale stack as the tiles and the sale lists read it: every row of `Display` (DispData),
// the unpaid sales of the moment, read whole at each call.

#include "domain/pumpfile/forecourtlimits.h"
#include "domain/pumpfile/onebasedarray.h"

#include <functional>
#include <string>
#include <vector>

namespace qem::db {
class Table;
}

namespace qem::till::forecourt {

// Calls `visit` with the pump of every row whose pump is 1..32, first row to last; other rows
// are skipped. Throws what reading the table throws.
void forEachStackedSale(const std::function<void(int pump, qem::db::Table& row)>& visit);

// A sale list's line for the stack's current row: the money as plain number text, a blank and
// the attendant ("224.9 JOHN").
std::string stackedSaleLine(qem::db::Table& row);

// Per pump, the lines of its stacked sales.
using StackedSaleLines = domain::pumpfile::OneBasedArray<std::vector<std::string>, domain::pumpfile::MaxPumps>;

}  // namespace qem::till::forecourt
