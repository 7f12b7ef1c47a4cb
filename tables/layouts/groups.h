#pragma once
// The layouts of the shared tables, one group per area of the suite that owns them.
// A table name can live in two folders with different layouts (PayType in ConfigData and
// TempData, DebTrans in PermData and TempData), so every layout travels with its folder.

#include "platform/db/layout.h"
#include "tables/folder.h"

#include <vector>

namespace qem::tables::layouts {

struct TableEntry {
    Folder folder;
    db::TableLayout layout;
};

std::vector<TableEntry> saleLayouts();       // open sale, shift sales, receipts, voids, history
std::vector<TableEntry> forecourtLayouts();  // pump stack, deliveries, auto-sale
std::vector<TableEntry> shiftLayouts();      // totalisers, pay types, drops, payouts, work and control tables
std::vector<TableEntry> accountLayouts();    // till debtor transactions, COD, log-ins, debtor work table
std::vector<TableEntry> officeLayouts();     // company, attendants
std::vector<TableEntry> stockLayouts();      // stock items per warehouse, groups, warehouses, packs, movement
std::vector<TableEntry> debtorLayouts();     // debtors, vehicles, drivers, ageing, COD accounts
std::vector<TableEntry> configLayouts();     // pumps, grades, tanks
std::vector<TableEntry> supportLayouts();    // clock-in log, the firm's accounts and vehicles
std::vector<TableEntry> backOfficeLayouts(); // the back office's own ledger, work, history and scratch tables
std::vector<TableEntry> backOfficeLibraryLayouts(); // the back office's tables that the table library makes

// Temp.db's second shape, in which the attendant shop-item report re-creates it. A folder holds
// one layout per table name in the catalogue, so this one stands apart; its fields are all in
// the catalogue's shape.
db::TableLayout shopItemSalesTemp();

}  // namespace qem::tables::layouts
