#pragma once
// The tables the back office makes at start when they are missing: the shared ones it relies on
// in PermData and its own in MivoBack, in the order the start has always made them.

#include "platform/ui/prompter.h"

#include <functional>

namespace qem::backoffice::core {

// Makes each missing table; the stock movement tables follow the warehouses in StoWH, each made
// by `createStockMovement` (given the warehouse number). An own table whose creator fails shows its
// message and the rest follow; any other failure is thrown.
void bootstrapTables(ui::Prompter& prompter, const std::function<void(int warehouse)>& createStockMovement);

}  // namespace qem::backoffice::core
