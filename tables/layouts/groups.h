#pragma once
// The layouts of the shared tables, one group per area of the suite that owns them.

#include "platform/db/layout.h"

#include <vector>

namespace qem::tables {

std::vector<db::TableLayout> saleLayouts();       // open sale, shift sales, receipts, voids, history
std::vector<db::TableLayout> forecourtLayouts();  // pump stack, deliveries, auto-sale
std::vector<db::TableLayout> shiftLayouts();      // totalisers, pay types, drops, payouts, report work tables
std::vector<db::TableLayout> accountLayouts();    // till debtor transactions, COD, log-ins, debtor work table
std::vector<db::TableLayout> officeLayouts();     // company, attendants
std::vector<db::TableLayout> stockLayouts();      // stock items per warehouse, groups, warehouses, packs, movement
std::vector<db::TableLayout> debtorLayouts();     // debtors, vehicles, drivers, ageing, COD accounts
std::vector<db::TableLayout> configLayouts();     // pumps, grades, tanks
std::vector<db::TableLayout> supportLayouts();    // clock-in log, the firm's accounts and vehicles

}  // namespace qem::tables
