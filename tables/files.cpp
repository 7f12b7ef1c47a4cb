/*
 * Turns each named routine into one call of the creation functions from tables/create.h, with the
 * folder and table name filled in. The till's folder routines need no path, while those of the
 * back office take one from the caller or derive it from the root through backOfficePath. Nothing
 * is kept between calls and nothing is caught here, so a failure in the layer below goes straight
 * to the caller. Folder routines belong before the table routines, whose tables are reached
 * through the folders' aliases.
 */
#include "tables/files.h"

#include "tables/create.h"

namespace qem::tables {

void CreateDirectories()
{
    createTillFolders();
}

// These five pass no path: each of the folders has a default till path in tables/folder.cpp.
void CreatePermData() { createFolder(Folder::PermData); }
void CreateTempData() { createFolder(Folder::TempData); }
void CreateDispData() { createFolder(Folder::DispData); }
void CreateConfigData() { createFolder(Folder::ConfigData); }
void CreateHistory() { createFolder(Folder::History); }

// Stops at the first step that throws, without undoing the earlier ones. If CreateHistory fails,
// PermData has been handled, but TempData, DispData and ConfigData have not. As existing folders
// and aliases are left as they are, the whole call can be repeated.
void CreateTillDataFolders()
{
    // Comes first, ahead of the routines that deal with one folder each.
    CreateDirectories();
    CreatePermData();
    CreateHistory();
    CreateTempData();
    CreateDispData();
    CreateConfigData();
}

void CreateMivoBackDirectories(std::string_view root) { createBackOfficeFolders(root); }
// The result of backOfficePath is dereferenced without a test, which holds because MivoBack has a
// place below the root in the folder table. A folder without one would give an empty optional, and
// dereferencing that is undefined. The root "C:" gives C:\MivoBack\Data\.
void CreateMivoBackAlias(std::string_view root) { createFolder(Folder::MivoBack, *backOfficePath(Folder::MivoBack, root)); }
// Relies in the same way on Temp having a place below the root: "F:\Station" gives
// F:\Station\MivoBack\Temp\.
void CreateMivoTempAlias(std::string_view root) { createFolder(Folder::Temp, *backOfficePath(Folder::Temp, root)); }
// Takes the configuration folder itself, not the root, as backOfficePath has no place for
// ConfigDataFC1.
void CreateConfigadataFC1Alias(std::string_view folder) { createFolder(Folder::ConfigDataFC1, folder); }

// From here on the folder and the name together choose the table, and both matter: several names
// occur in more than one folder. The name is a plain string, so the compiler does not notice a
// misspelling.
void CreateDisplay() { createTable(Folder::DispData, "Display"); }
void CreateDummyDisp() { createTable(Folder::DispData, "DummyDisp"); }
void CreatePumpHist() { createTable(Folder::History, "PumpHist"); }
void CreateSundryHistory() { createTable(Folder::History, "SunHist"); }
void CreateSaleTemp() { createTable(Folder::TempData, "SaleTemp"); }
void CreateSaleMast() { createTable(Folder::TempData, "SaleMast"); }
void CreateRepRec() { createTable(Folder::TempData, "RepRec"); }
void CreateReceipt() { createTable(Folder::TempData, "Receipt"); }
void CreateRefund() { createTable(Folder::TempData, "Refund"); }
void CreateStoVal() { createTable(Folder::TempData, "StoVal"); }
void CreateSundryDetails() { createTable(Folder::TempData, "Sundry"); }
void CreateSpecialSundry() { createTable(Folder::TempData, "SpecSun"); }
void CreateSpecialSundry1() { createTable(Folder::TempData, "SpecSun1"); }
void CreateSundryTempData() { createTable(Folder::TempData, "SunTemp"); }
// The PumpHist of the open shift, apart from the one CreatePumpHist makes in History.
void CreatePumpHistTemp() { createTable(Folder::TempData, "PumpHist"); }
void CreateComboSales() { createTable(Folder::TempData, "CombSale"); }
void CreateLinkFile() { createTable(Folder::TempData, "Link"); }
// The table is called Void; SaleVoid, made by the next routine, is another one.
void CreateEnd() { createTable(Folder::TempData, "Void"); }
void CreateSaleVoid() { createTable(Folder::TempData, "SaleVoid"); }
void CreatePumpSale() { createTable(Folder::TempData, "PumpSale"); }
void CreateAutoSale() { createTable(Folder::TempData, "Autosale"); }
void CreateTempAutoAtt() { createTable(Folder::TempData, "AutoAtt"); }
void CreateToteLog() { createTable(Folder::TempData, "ToteLog"); }
void CreateCashPay() { createTable(Folder::TempData, "CashPay"); }
void CreateDropFile() { createTable(Folder::TempData, "DropLog"); }
void CreateDropType() { createTable(Folder::TempData, "DropType"); }
void CreatePayTypeTemp() { createTable(Folder::TempData, "PayType"); }
// The same call as CreatePayTypeTemp. It carries no rows over from the old table, so a caller who
// needs them has to copy them out beforehand.
void CreatePayTypeTempUpgrade() { createTable(Folder::TempData, "PayType"); }
void CreatePayTemp() { createTable(Folder::TempData, "PayTemp"); }
void CreateDebtRep() { createTable(Folder::TempData, "DebtRep"); }
void CreateDebTransTemp() { createTable(Folder::TempData, "DebTrans"); }
void CreateAttLogTemp() { createTable(Folder::TempData, "AttLog"); }
void CreateLogin() { createTable(Folder::TempData, "Login"); }
void CreateDummyTemp() { createTable(Folder::TempData, "DummyTemp"); }
void CreateTempFile() { createTable(Folder::TempData, "PumpTemp"); }
void CreateAttendantTempFile() { createTable(Folder::TempData, "AttTemp"); }
void CreatePumpConfig() { createTable(Folder::ConfigData, "PumpConf"); }
// Like the other Upgrade routines below, this repeats the plain routine's call and does no
// conversion of its own.
void CreatePumpConfigUpgrade() { createTable(Folder::ConfigData, "PumpConf"); }
void CreateTankConfig() { createTable(Folder::ConfigData, "TankConf"); }
void CreateTankConfigUpgrade() { createTable(Folder::ConfigData, "TankConf"); }
void CreateGrade() { createTable(Folder::ConfigData, "Grade"); }
void CreateGradeUpgrade() { createTable(Folder::ConfigData, "Grade"); }
void CreateTotalisers() { createTable(Folder::ConfigData, "Totalise"); }
void CreateTotalisersUpgrade() { createTable(Folder::ConfigData, "Totalise"); }
void CreateToteHist() { createTable(Folder::ConfigData, "ToteHist"); }
// Replaces only the PayType of ConfigData; the one in TempData stays as it is.
void CreatePayType() { createTable(Folder::ConfigData, "PayType"); }
void CreatePayTypeCUpgrade() { createTable(Folder::ConfigData, "PayType"); }
void CreateShift() { createTable(Folder::ConfigData, "Shifts"); }
void CreateAttendant() { createTable(Folder::PermData, "Attend"); }
void CreateAttendantUpgrade() { createTable(Folder::PermData, "Attend"); }
void CreateAttLogPerm() { createTable(Folder::PermData, "AttLog"); }
void CreateCompany() { createTable(Folder::PermData, "Company"); }
void CreateStock() { createTable(Folder::PermData, "Stock"); }
// The numbered stock tables are separate tables with their own rows, so replacing one leaves Stock
// and the others alone.
void CreateStock1() { createTable(Folder::PermData, "Stock1"); }
void CreateStock2() { createTable(Folder::PermData, "Stock2"); }
void CreateStock3() { createTable(Folder::PermData, "Stock3"); }
void CreateStock4() { createTable(Folder::PermData, "Stock4"); }
void CreateStockCom() { createTable(Folder::PermData, "StockCom"); }
void CreateGroups() { createTable(Folder::PermData, "StoGrp"); }
void CreateWarehouse() { createTable(Folder::PermData, "StoWH"); }
void CreateWarehouseUpgrade() { createTable(Folder::PermData, "StoWH"); }
void CreateStoTrans() { createTable(Folder::PermData, "StoTrans"); }
void CreateDebtors1() { createTable(Folder::PermData, "DebtMast"); }
void CreateDebtors2() { createTable(Folder::PermData, "DebtVech"); }
void CreateDebtors3() { createTable(Folder::PermData, "DebTrans"); }
void CreateDebtors3H() { createTable(Folder::PermData, "DebTranH"); }
// Makes the same table as CreateDebtors3H, so calling either one after rows were written to
// DebTranH discards them.
void CreateDebTransHist() { createTable(Folder::PermData, "DebTranH"); }
void CreateDebTemp() { createTable(Folder::PermData, "DebTemp"); }
void CreateDebtAge() { createTable(Folder::PermData, "DebtAge"); }
void CreateDebtDet() { createTable(Folder::PermData, "DebtDet"); }
void CreateCreditors1() { createTable(Folder::PermData, "CredMast"); }
void CreateDrivers() { createTable(Folder::PermData, "Drivers"); }
void CreateCOD() { createTable(Folder::PermData, "COD"); }
void CreateCODMast() { createTable(Folder::PermData, "CODMast"); }
void CreateCODMastUpgrade() { createTable(Folder::PermData, "CODMast"); }
void CreateCODVehicle() { createTable(Folder::PermData, "CODVech"); }
void CreateDebtorsZUB() { createTable(Folder::PermData, "DebMAZUB"); }
void CreateZubVehicle() { createTable(Folder::PermData, "ZubRek"); }
// Shares its table name with CreatePayTemp, but works in PermData instead of TempData.
void CreatePayTempPerm() { createTable(Folder::PermData, "PayTemp"); }
void CreateDummyPerm() { createTable(Folder::PermData, "DummyPerm"); }
// The MivoBack tables start here. Their folder has no default till path, and these routines take
// no root, so the place has to be set beforehand through CreateMivoBackAlias.
void CreateTracker() { createTable(Folder::MivoBack, "Tracker"); }
void CreateImport() { createTable(Folder::MivoBack, "Import"); }
void CreateSales() { createTable(Folder::MivoBack, "Sales"); }
void CreateSalesFC() { createTable(Folder::MivoBack, "SalesFC"); }
void CreateSalesFC1() { createTable(Folder::MivoBack, "SalesFC1"); }
void CreateSalesPOS1() { createTable(Folder::MivoBack, "SalesPOS1"); }
// From here the routines are spelt Pos while the tables keep POS, so a search for the table name
// misses the routine.
void CreateSalesPos2() { createTable(Folder::MivoBack, "SalesPOS2"); }
void CreateSalesPos3() { createTable(Folder::MivoBack, "SalesPOS3"); }
void CreateSalesPos4() { createTable(Folder::MivoBack, "SalesPOS4"); }
void CreateSalesPos5() { createTable(Folder::MivoBack, "SalesPOS5"); }
void CreateSalesPos6() { createTable(Folder::MivoBack, "SalesPOS6"); }
void CreateSalesPos7() { createTable(Folder::MivoBack, "SalesPOS7"); }
void CreateSalesPos8() { createTable(Folder::MivoBack, "SalesPOS8"); }
void CreateSalesPos9() { createTable(Folder::MivoBack, "SalesPOS9"); }
void CreateSalesPos10() { createTable(Folder::MivoBack, "SalesPOS10"); }
void CreateStockJournal() { createTable(Folder::MivoBack, "Journal"); }
void CreateRecon() { createTable(Folder::MivoBack, "Recon"); }
void CreateTempRecon() { createTable(Folder::MivoBack, "TempRecon"); }
void CreateDebGroup() { createTable(Folder::MivoBack, "DebGroup"); }
void CreateOpenPay() { createTable(Folder::MivoBack, "OpenPay"); }
// The back office's own DebtDet, apart from the PermData table that CreateDebtDet makes.
void CreateDebtDetB() { createTable(Folder::MivoBack, "DebtDet"); }
void CreateConsumptDetB() { createTable(Folder::MivoBack, "DebtCons"); }
// Needs the place set by CreateMivoTempAlias, for the same reason as the MivoBack tables.
void CreateTZone() { createTable(Folder::Temp, "TZone"); }
void CreateTime() { createTable(Folder::Temp, "Time"); }

}  // namespace qem::tables
