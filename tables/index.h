#pragma once
// The index library of the suite: one routine per table that gives the table every index of its
// catalogue layout again and rebuilds them, each called without arguments. A missing table or a
// failure is thrown to the caller.

namespace qem::tables {

void CreateDisplayIndex();

void CreateSaleTempIndex();
void CreateSaleMastIndex();
void CreateRepRecIndex();
void CreateReceiptIndex();
void CreateTempPayTypeIndex();

void CreateGradeIndex();
void CreatePayTypeIndex();
void CreatePumpConfigIndex();
void CreateTankConfIndex();
void CreateTotaliseIndex();

void CreateAttendIndex();
void CreateStockIndex();
void CreateStoGrpIndex();
void CreateDebtMastIndex();
void CreateDebtVechIndex();
void CreateDebtTransIndex();
void CreateCreditorsIndex();

}  // namespace qem::tables
