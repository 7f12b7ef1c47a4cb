#pragma once
// The table library of the suite: one routine per data folder with its alias and one per shared
// table, each called without arguments except the back office's folder routines, which take its
// root. Afterwards the named folder and alias, or the table, exist. A table routine leaves its
// table empty in its catalogue layout (a table that existed is replaced) except for the rows the
// table starts with; folder routines leave existing folders, aliases and data as they are. A
// failure is thrown to the caller.
//
// The names are the ones every program of the station calls them by.

#include <string_view>

namespace qem::tables {

// Folders and aliases.
void CreateDirectories();
void CreatePermData();
void CreateTempData();
void CreateDispData();
void CreateConfigData();
void CreateHistory();
// All of the above, in the order a till's start makes them.
void CreateTillDataFolders();

// The back office's folders under its root, a station path such as "C:" or "F:\Station" that the
// caller has checked: <root>\MivoBack with its Data and Temp folders, the aliases MivoBack
// (<root>\MivoBack\Data\) and Temp (<root>\MivoBack\Temp\), and ConfigDataFC1 at the second
// forecourt till's configuration folder.
void CreateMivoBackDirectories(std::string_view root);
void CreateMivoBackAlias(std::string_view root);
void CreateMivoTempAlias(std::string_view root);
void CreateConfigadataFC1Alias(std::string_view folder);

// DispData.
void CreateDisplay();
void CreateDummyDisp();

// History.
void CreatePumpHist();
void CreateSundryHistory();

// TempData: the open shift.
void CreateSaleTemp();
void CreateSaleMast();
void CreateRepRec();
void CreateReceipt();
void CreateRefund();
void CreateStoVal();
void CreateSundryDetails();
void CreateSpecialSundry();
void CreateSpecialSundry1();
void CreateSundryTempData();
void CreatePumpHistTemp();
void CreateComboSales();
void CreateLinkFile();
void CreateEnd();
void CreateSaleVoid();
void CreatePumpSale();
void CreateAutoSale();
void CreateTempAutoAtt();
void CreateToteLog();
void CreateCashPay();
void CreateDropFile();
void CreateDropType();
void CreatePayTypeTemp();
void CreatePayTypeTempUpgrade();
void CreatePayTemp();
void CreateDebtRep();
void CreateDebTransTemp();
void CreateAttLogTemp();
void CreateLogin();
void CreateDummyTemp();
void CreateTempFile();
void CreateAttendantTempFile();

// ConfigData.
void CreatePumpConfig();
void CreatePumpConfigUpgrade();
void CreateTankConfig();
void CreateTankConfigUpgrade();
void CreateGrade();
void CreateGradeUpgrade();
void CreateTotalisers();
void CreateTotalisersUpgrade();
void CreateToteHist();
void CreatePayType();
void CreatePayTypeCUpgrade();
void CreateShift();

// PermData.
void CreateAttendant();
void CreateAttendantUpgrade();
void CreateAttLogPerm();
void CreateCompany();
void CreateStock();
void CreateStock1();
void CreateStock2();
void CreateStock3();
void CreateStock4();
void CreateStockCom();
void CreateGroups();
void CreateWarehouse();
void CreateWarehouseUpgrade();
void CreateStoTrans();
void CreateDebtors1();
void CreateDebtors2();
void CreateDebtors3();
void CreateDebtors3H();
void CreateDebTransHist();
void CreateDebTemp();
void CreateDebtAge();
void CreateDebtDet();
void CreateCreditors1();
void CreateDrivers();
void CreateCOD();
void CreateCODMast();
void CreateCODMastUpgrade();
void CreateCODVehicle();
void CreateDebtorsZUB();
void CreateZubVehicle();
void CreatePayTempPerm();
void CreateDummyPerm();

// MivoBack: the shift import's log, the per-unit sales, the journal, the reconciliations and the
// back office's report work tables.
void CreateTracker();
void CreateImport();
void CreateSales();
void CreateSalesFC();
void CreateSalesFC1();
void CreateSalesPOS1();
void CreateSalesPos2();
void CreateSalesPos3();
void CreateSalesPos4();
void CreateSalesPos5();
void CreateSalesPos6();
void CreateSalesPos7();
void CreateSalesPos8();
void CreateSalesPos9();
void CreateSalesPos10();
void CreateStockJournal();
void CreateRecon();
void CreateTempRecon();
void CreateDebGroup();
void CreateOpenPay();
void CreateDebtDetB();
void CreateConsumptDetB();

// Temp: the hour-band report's work tables.
void CreateTZone();
void CreateTime();

}  // namespace qem::tables
