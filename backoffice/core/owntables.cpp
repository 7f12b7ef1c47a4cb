/*
 * Creates the back office's own tables from constant descriptions, one behind each public creator.
 * A creator passes its description to create(), which looks for an existing table when the rule is
 * Kept, takes the layout from shapeOf() and hands it to tables::createTable. Nothing is remembered
 * between calls, so a repeated call decides afresh. Exceptions derived from std::exception end in
 * create(): the prompter shows the description's text and the creator returns normally.
 */
#include "backoffice/core/owntables.h"

#include "platform/db/database.h"
#include "tables/catalogue.h"
#include "tables/create.h"
#include "tables/folder.h"

#include <exception>
#include <string>
#include <string_view>

namespace qem::backoffice::core {

enum class Existing { Kept, Replaced };

// Declared outside the unnamed namespace because the header forward-declares it for create(). The
// text members are views, so a description must be built from literals or other text that outlives
// it.
struct OwnTable {
    tables::Folder folder;
    std::string_view name;
    Existing existing;
    std::string_view failure;
    // The shape when it is not the catalogue's.
    const db::TableLayout& (*shape)() = nullptr;
};

namespace {

using enum tables::Folder;

constexpr OwnTable kDebTrans{MivoBack, "DebTrans", Existing::Kept, "Error Creating Table"};
// Names the same table as the next entry; only the rule differs. CreateStockClosing leaves closing
// figures that are already there, RecreateStockClosing discards them.
constexpr OwnTable kStockClosing{MivoBack, "StockCl", Existing::Kept, "Error Creating StockCl.db"};
constexpr OwnTable kStockClosingAnew{MivoBack, "StockCl", Existing::Replaced, "Error Creating StockCl.db"};
constexpr OwnTable kStTemp{MivoBack, "StTemp", Existing::Replaced, "Error Creating StTemp.db"};
// This entry and the next both make Temp in alias Temp, in different shapes, and each replaces the
// other's table. A report has to run its own creator before it fills the table: after
// CreateOilSalesTemp the attendant layout is gone until CreateAttendantSalesTemp runs again.
constexpr OwnTable kAttendantSalesTemp{Temp, "Temp", Existing::Replaced, "Error Creating Temp.db"};
constexpr OwnTable kOilSalesTemp{Temp, "Temp", Existing::Replaced, "Error Creating Temp.db", tables::shopItemSalesTemp};
constexpr OwnTable kTempOils{Temp, "TempOils", Existing::Replaced, "Error Creating TempOils.db"};
constexpr OwnTable kStockPer{MivoBack, "StockPer", Existing::Replaced, "Error Creating StockPer.db"};
constexpr OwnTable kStockAdj{MivoBack, "StockAdj", Existing::Replaced, "Error Creating StockAdj.db"};
constexpr OwnTable kCredMast{MivoBack, "CredMast", Existing::Kept, "Error Creating CredMast.db"};
constexpr OwnTable kInvTemp{MivoBack, "InvTemp", Existing::Replaced, "Error Creating Table"};
constexpr OwnTable kInvHist{MivoBack, "InvHist", Existing::Replaced, "Error Creating InvHist.db"};
constexpr OwnTable kDInvHist{MivoBack, "DInvHist", Existing::Replaced, "Error Creating DInvHist.db"};
constexpr OwnTable kDInvTemp{MivoBack, "DInvTemp", Existing::Replaced, "Error Creating DInvTemp.db"};
constexpr OwnTable kFInvHist{MivoBack, "FInvHist", Existing::Replaced, "Error Creating FInvHist.db"};
constexpr OwnTable kFInvTemp{MivoBack, "FInvTemp", Existing::Replaced, "Error Creating FInvTemp.db"};
constexpr OwnTable kGrnTemp{MivoBack, "GrnTemp", Existing::Replaced, "Error Creating GrnTemp.db"};
constexpr OwnTable kDebtTranTemp{MivoBack, "DebtTranTemp", Existing::Replaced, "Error Creating DebtTranTemp.db"};
constexpr OwnTable kStoAdd{MivoBack, "StoAdd", Existing::Replaced, "Error Creating StoAdd.db"};
constexpr OwnTable kStockTemp{MivoBack, "StockTemp", Existing::Replaced, "Error Creating StockTemp.db"};
constexpr OwnTable kLabels{MivoBack, "Labels", Existing::Kept, "Error Creating Labels.db"};
constexpr OwnTable kStOpen{MivoBack, "StOpen", Existing::Replaced, "Error Creating StOpen.db"};
constexpr OwnTable kStTake{MivoBack, "StTake", Existing::Replaced, "Error Creating StTake.db"};

// A null `shape` means the catalogue is asked by folder and name. The result is a reference, so a
// shape function must return a layout that outlives the call, not a local one.
const db::TableLayout& shapeOf(const OwnTable& table)
{
    return table.shape ? table.shape() : tables::layoutOf(table.folder, table.name);
}

}  // namespace

void OwnTables::create(const OwnTable& table)
{
    try {
        // The rule is tested first, so the existence check runs for Kept tables only. With
        // kCredMast and a table present the method returns here; with kStTemp it goes straight on
        // to createTable, table or no table.
        if (table.existing == Existing::Kept &&
            db::Database::fromAlias(tables::aliasName(table.folder)).tableExists(table.name))
            return;
        // The layout lookup stands inside the try as well, so an exception from it ends in the
        // same message box as a failed creation.
        tables::createTable(table.folder, shapeOf(table));
    } catch (const std::exception&) {
        // The engine's failures and a folder out of reach (a drive not mapped) alike: the table
        // stays as it was and the caller goes on without it.
        prompter_.error(std::string(table.failure));
    }
}

void OwnTables::CreateBackOfficeDebTrans() { create(kDebTrans); }
void OwnTables::CreateStockClosing() { create(kStockClosing); }
void OwnTables::CreateCredMast() { create(kCredMast); }
void OwnTables::CreateLabels() { create(kLabels); }
void OwnTables::RecreateStockClosing() { create(kStockClosingAnew); }
void OwnTables::CreateStTemp() { create(kStTemp); }
void OwnTables::CreateAttendantSalesTemp() { create(kAttendantSalesTemp); }
void OwnTables::CreateOilSalesTemp() { create(kOilSalesTemp); }
void OwnTables::CreateTempOils() { create(kTempOils); }
void OwnTables::CreateStockPer() { create(kStockPer); }
void OwnTables::CreateStockAdj() { create(kStockAdj); }
void OwnTables::CreateInvTemp() { create(kInvTemp); }
void OwnTables::CreateInvHist() { create(kInvHist); }
void OwnTables::CreateDInvHist() { create(kDInvHist); }
void OwnTables::CreateDInvTemp() { create(kDInvTemp); }
void OwnTables::CreateFInvHist() { create(kFInvHist); }
void OwnTables::CreateFInvTemp() { create(kFInvTemp); }
void OwnTables::CreateGrnTemp() { create(kGrnTemp); }
void OwnTables::CreateDebtTranTemp() { create(kDebtTranTemp); }
void OwnTables::CreateStoAdd() { create(kStoAdd); }
void OwnTables::CreateStockTemp() { create(kStockTemp); }
void OwnTables::CreateStOpen() { create(kStOpen); }
void OwnTables::CreateStTake() { create(kStTake); }

}  // namespace qem::backoffice::core
