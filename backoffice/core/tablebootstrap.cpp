/*
 * Brings the shared and the back office's own tables into being in a fixed order. Most go through
 * createMissing, which asks the folder's database whether the table exists and calls the creator
 * when it does not; a few own tables are handed to OwnTables without a check here. Creators that
 * need no state stand in constant lists, the others are passed as lambdas. The shared tables come
 * first because the row count of StoWH, one of them, decides how many stock movement tables
 * follow.
 */
#include "backoffice/core/tablebootstrap.h"

#include "backoffice/core/owntables.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "tables/create.h"
#include "tables/files.h"
#include "tables/warehousetables.h"

#include <algorithm>
#include <functional>
#include <map>
#include <string_view>

namespace qem::backoffice::core {

namespace {

using tables::Folder;

// Stock and stock movement tables exist for up to ten warehouses.

struct MissingTable {
    Folder folder;
    std::string_view table;
    // A plain function pointer, so that the lists can be constant; a creator that needs an
    // OwnTables object cannot stand here and goes through the lambda overload instead.
    void (*create)();
};

// Shared tables the back office reads and writes, made by the table library when missing.
constexpr MissingTable kSharedTables[] = {
    {Folder::PermData, "StoTrans", tables::CreateStoTrans},
    {Folder::PermData, "Company", tables::CreateCompany},
    {Folder::PermData, "PayTemp", tables::CreatePayTempPerm},
    {Folder::PermData, "StoWH", tables::CreateWarehouse},
    {Folder::PermData, "DebTrans", tables::CreateDebtors3},
    {Folder::PermData, "DebtAge", tables::CreateDebtAge},
};

constexpr MissingTable kImportAndSalesTables[] = {
    {Folder::MivoBack, "Import", tables::CreateImport},
    {Folder::MivoBack, "Sales", tables::CreateSales},
    {Folder::MivoBack, "SalesFC1", tables::CreateSalesFC1},
    {Folder::MivoBack, "SalesFC", tables::CreateSalesFC},
    {Folder::MivoBack, "SalesPOS1", tables::CreateSalesPOS1},
    {Folder::MivoBack, "SalesPOS2", tables::CreateSalesPos2},
    {Folder::MivoBack, "SalesPOS3", tables::CreateSalesPos3},
    {Folder::MivoBack, "SalesPOS4", tables::CreateSalesPos4},
    {Folder::MivoBack, "SalesPOS5", tables::CreateSalesPos5},
    {Folder::MivoBack, "SalesPOS6", tables::CreateSalesPos6},
    {Folder::MivoBack, "SalesPOS7", tables::CreateSalesPos7},
    {Folder::MivoBack, "SalesPOS8", tables::CreateSalesPos8},
    {Folder::MivoBack, "SalesPOS9", tables::CreateSalesPos9},
    {Folder::MivoBack, "SalesPOS10", tables::CreateSalesPos10},
};

constexpr MissingTable kLibraryTablesBeforeStockTake[] = {
    {Folder::MivoBack, "Journal", tables::CreateStockJournal},
    {Folder::MivoBack, "Recon", tables::CreateRecon},
};

constexpr MissingTable kLibraryTablesAfterStockTake[] = {
    {Folder::MivoBack, "DebGroup", tables::CreateDebGroup},
    {Folder::MivoBack, "OpenPay", tables::CreateOpenPay},
};

// The folders' databases, each found through its alias once for the whole bootstrap.
class Folders {
public:
    // Resolves the folder's alias at the first question about it and keeps the database for later
    // ones. Whether the table exists is asked anew at every call and not remembered.
    bool has(Folder folder, std::string_view table)
    {
        auto found = databases_.find(folder);
        if (found == databases_.end())
            found = databases_.emplace(folder, db::Database::fromAlias(tables::aliasName(folder))).first;
        return found->second.tableExists(table);
    }

private:
    std::map<Folder, db::Database> databases_;
};

// The list's length is deduced, so lists of different sizes share this code. Entries run in list
// order and nothing is caught: a creator that throws leaves the earlier tables made and the later
// ones unmade.
template <std::size_t N>
void createMissing(Folders& folders, const MissingTable (&list)[N])
{
    for (const auto& entry : list)
        if (!folders.has(entry.folder, entry.table))
            entry.create();
}

void createMissing(Folders& folders, Folder folder, std::string_view table, const std::function<void()>& create)
{
    if (!folders.has(folder, table))
        create();
}

int warehouseCount()
{
    // StoWH must exist by now; bootstrapTables sees to that through kSharedTables before it asks
    // for the count.
    db::Table warehouses("PermData", "StoWH");
    warehouses.open();
    const int count = warehouses.recordCount();
    warehouses.close();
    return count;
}

}  // namespace

void bootstrapTables(ui::Prompter& prompter, const std::function<void(int warehouse)>& createStockMovement)
{
    OwnTables own(prompter);
    Folders folders;
    createMissing(folders, kSharedTables);
    const int warehouses = warehouseCount();
    own.CreateStockClosing();
    own.CreateLabels();

    createMissing(folders, Folder::MivoBack, "Tracker", tables::CreateTracker);
    createMissing(folders, Folder::MivoBack, "StockAdj", [&] { own.CreateStockAdj(); });
    createMissing(folders, Folder::MivoBack, "StoAdd", [&] { own.CreateStoAdd(); });
    createMissing(folders, kImportAndSalesTables);
    createMissing(folders, Folder::MivoBack, "StOpen", [&] { own.CreateStOpen(); });
    createMissing(folders, kLibraryTablesBeforeStockTake);
    createMissing(folders, Folder::MivoBack, "StTake", [&] { own.CreateStTake(); });
    createMissing(folders, kLibraryTablesAfterStockTake);
    // With an empty hook no movement table is even looked for. The number must have a table name,
    // as value() is taken unchecked.
    const auto createMovementOf = [&](int warehouse) {
        if (createStockMovement)
            createMissing(folders, Folder::MivoBack, tables::movementTableOfWarehouse(warehouse).value(),
                          [&] { createStockMovement(warehouse); });
    };
    createMovementOf(1);
    // The number of rows in StoWH, not the numbers in them, sets the range: 4 rows give the order
    // 1, 4, 3, 2. With 0 or 1 rows the loop does not run and warehouse 1 alone is handled; a count
    // above LastWarehouse is cut to it.
    for (int warehouse = std::min(warehouses, tables::LastWarehouse); warehouse >= 2; --warehouse)
        createMovementOf(warehouse);

    // These three are called at every start with no existence check here, unlike the ones after
    // them.
    own.CreateBackOfficeDebTrans();
    own.CreateCredMast();
    own.CreateStockTemp();
    createMissing(folders, Folder::MivoBack, "InvTemp", [&] { own.CreateInvTemp(); });
    createMissing(folders, Folder::MivoBack, "InvHist", [&] { own.CreateInvHist(); });
    createMissing(folders, Folder::MivoBack, "FInvHist", [&] { own.CreateFInvHist(); });
    createMissing(folders, Folder::MivoBack, "FInvTemp", [&] { own.CreateFInvTemp(); });
    createMissing(folders, Folder::MivoBack, "DebtDet", tables::CreateDebtDetB);
    createMissing(folders, Folder::MivoBack, "DebtCons", tables::CreateConsumptDetB);
    createMissing(folders, Folder::MivoBack, "DInvHist", [&] { own.CreateDInvHist(); });
    createMissing(folders, Folder::MivoBack, "DInvTemp", [&] { own.CreateDInvTemp(); });
}

}  // namespace qem::backoffice::core
