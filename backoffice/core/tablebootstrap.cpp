#include "backoffice/core/tablebootstrap.h"

#include "backoffice/core/owntables.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "tables/create.h"
#include "tables/files.h"

#include <algorithm>
#include <functional>
#include <string_view>

namespace qem::backoffice::core {

namespace {

using tables::Folder;

// Stock and stock movement tables exist for up to ten warehouses.
constexpr int kWarehouseTables = 10;

struct MissingTable {
    Folder folder;
    std::string_view table;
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

bool exists(Folder folder, std::string_view table)
{
    return db::Database::fromAlias(tables::aliasName(folder)).tableExists(table);
}

template <std::size_t N>
void createMissing(const MissingTable (&list)[N])
{
    for (const auto& entry : list)
        if (!exists(entry.folder, entry.table))
            entry.create();
}

void createMissing(Folder folder, std::string_view table, const std::function<void()>& create)
{
    if (!exists(folder, table))
        create();
}

int warehouseCount()
{
    db::Table warehouses("PermData", "StoWH");
    warehouses.open();
    const int count = warehouses.recordCount();
    warehouses.close();
    return count;
}

}  // namespace

std::string stockMovementTable(int suffix)
{
    return suffix == 0 ? std::string("StMove") : "StMove" + std::to_string(suffix);
}

void bootstrapTables(ui::Prompter& prompter)
{
    OwnTables own(prompter);
    createMissing(kSharedTables);
    const int warehouses = warehouseCount();
    own.CreateStockClosing();
    own.CreateLabels();

    createMissing(Folder::MivoBack, "Tracker", tables::CreateTracker);
    createMissing(Folder::MivoBack, "StockAdj", [&] { own.CreateStockAdj(); });
    createMissing(Folder::MivoBack, "StoAdd", [&] { own.CreateStoAdd(); });
    createMissing(kImportAndSalesTables);
    createMissing(Folder::MivoBack, "StOpen", [&] { own.CreateStOpen(); });
    createMissing(kLibraryTablesBeforeStockTake);
    createMissing(Folder::MivoBack, "StTake", [&] { own.CreateStTake(); });
    createMissing(kLibraryTablesAfterStockTake);
    const auto createStockMovement = [](int suffix) {
        const std::string table = stockMovementTable(suffix);
        createMissing(Folder::MivoBack, table, [&] { tables::createTable(Folder::MivoBack, table); });
    };
    createStockMovement(0);
    for (int suffix = std::min(warehouses, kWarehouseTables) - 1; suffix >= 1; --suffix)
        createStockMovement(suffix);

    own.CreateBackOfficeDebTrans();
    own.CreateCredMast();
    own.CreateStockTemp();
    createMissing(Folder::MivoBack, "InvTemp", [&] { own.CreateInvTemp(); });
    createMissing(Folder::MivoBack, "InvHist", [&] { own.CreateInvHist(); });
    createMissing(Folder::MivoBack, "FInvHist", [&] { own.CreateFInvHist(); });
    createMissing(Folder::MivoBack, "FInvTemp", [&] { own.CreateFInvTemp(); });
    createMissing(Folder::MivoBack, "DebtDet", tables::CreateDebtDetB);
    createMissing(Folder::MivoBack, "DebtCons", tables::CreateConsumptDetB);
    createMissing(Folder::MivoBack, "DInvHist", [&] { own.CreateDInvHist(); });
    createMissing(Folder::MivoBack, "DInvTemp", [&] { own.CreateDInvTemp(); });
}

}  // namespace qem::backoffice::core
