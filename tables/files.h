#pragma once
// The table library of the suite: one routine per data folder with its alias and one per shared
// table, each called without arguments. Afterwards the named folder and alias, or the table,
// exist. A table routine leaves its table empty in its catalogue layout (a table that existed is
// replaced) except for the rows the table starts with; folder routines leave existing folders,
// aliases and data as they are. A failure is thrown to the caller.
//
// The names are the ones every program of the station calls them by.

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

}  // namespace qem::tables
