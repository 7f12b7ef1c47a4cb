/*
 * Gives each indexed table a routine that passes its folder and name to createIndexes. The
 * routines keep no state and catch nothing, so a failure reaches the caller. They do not create
 * the table themselves; that is left to the routines of tables/files.cpp.
 */
#include "tables/index.h"

#include "tables/create.h"

namespace qem::tables {

void CreateDisplayIndex() { createIndexes(Folder::DispData, "Display"); }

void CreateSaleTempIndex() { createIndexes(Folder::TempData, "SaleTemp"); }
void CreateSaleMastIndex() { createIndexes(Folder::TempData, "SaleMast"); }
void CreateRepRecIndex() { createIndexes(Folder::TempData, "RepRec"); }
void CreateReceiptIndex() { createIndexes(Folder::TempData, "Receipt"); }
// Covers the PayType of TempData only; CreatePayTypeIndex does the same for ConfigData.
void CreateTempPayTypeIndex() { createIndexes(Folder::TempData, "PayType"); }

void CreateGradeIndex() { createIndexes(Folder::ConfigData, "Grade"); }
void CreatePayTypeIndex() { createIndexes(Folder::ConfigData, "PayType"); }
void CreatePumpConfigIndex() { createIndexes(Folder::ConfigData, "PumpConf"); }
void CreateTankConfIndex() { createIndexes(Folder::ConfigData, "TankConf"); }
void CreateTotaliseIndex() { createIndexes(Folder::ConfigData, "Totalise"); }

void CreateAttendIndex() { createIndexes(Folder::PermData, "Attend"); }
void CreateStockIndex() { createIndexes(Folder::PermData, "Stock"); }
void CreateStoGrpIndex() { createIndexes(Folder::PermData, "StoGrp"); }
void CreateDebtMastIndex() { createIndexes(Folder::PermData, "DebtMast"); }
void CreateDebtVechIndex() { createIndexes(Folder::PermData, "DebtVech"); }
// The routine says DebtTrans, but the table is spelt DebTrans.
void CreateDebtTransIndex() { createIndexes(Folder::PermData, "DebTrans"); }
void CreateCreditorsIndex() { createIndexes(Folder::PermData, "CredMast"); }

}  // namespace qem::tables
