// The field counts that the folder checks of the till, the configuration program and the back
// office expect, written down as those checks state them; every layout must match.

#include "tables/catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qem::tables {
namespace {

// One row of a check: a folder, a file name with its extension, and the number of fields expected.
// The folder is part of the key, because a name can stand in several folders with different
// counts: DebTrans.db has 44 fields in PermData and 38 in TempData.
struct ExpectedCount {
    Folder folder;
    const char* table;
    int fields;
};

// The till's start-up check.
constexpr ExpectedCount kTillStartUpCheck[] = {
    {Folder::ConfigData, "Grade.db", 11},    {Folder::ConfigData, "PayType.db", 8},
    {Folder::ConfigData, "PumpConf.db", 33}, {Folder::ConfigData, "TankConf.db", 8},
    {Folder::ConfigData, "Totalise.db", 49}, {Folder::ConfigData, "ToteHist.db", 9},

    {Folder::PermData, "Attend.db", 31},     {Folder::PermData, "Stock.db", 19},
    {Folder::PermData, "Stock1.db", 19},     {Folder::PermData, "Stock2.db", 19},
    {Folder::PermData, "Stock3.db", 19},     {Folder::PermData, "Stock4.db", 19},
    {Folder::PermData, "Stogrp.db", 2},      {Folder::PermData, "DebtMast.db", 55},
    {Folder::PermData, "DebtVech.db", 13},   {Folder::PermData, "DebTrans.db", 44},
    {Folder::PermData, "CredMast.db", 21},   {Folder::PermData, "Company.db", 64},
    {Folder::PermData, "StoWH.db", 2},       {Folder::PermData, "DummyPerm.db", 1},
    {Folder::PermData, "DebTemp.db", 3},     {Folder::PermData, "SmartC.db", 19},
    {Folder::PermData, "DebtDet.db", 28},
    {Folder::PermData, "StoTrans.db", 19},   {Folder::PermData, "DebtAge.db", 17},
    {Folder::PermData, "AttLog.db", 8},      {Folder::PermData, "CODMast.db", 10},

    {Folder::DispData, "Display.db", 30},

    {Folder::TempData, "Attlog.db", 8},      {Folder::TempData, "AutoSale.db", 21},
    {Folder::TempData, "CashPay.db", 8},     {Folder::TempData, "DebTrans.db", 38},
    {Folder::TempData, "DebtRep.db", 18},    {Folder::TempData, "DropLog.db", 8},
    {Folder::TempData, "DropType.db", 44},   {Folder::TempData, "Link.db", 5},
    {Folder::TempData, "Login.db", 8},       {Folder::TempData, "PayTemp.db", 9},
    {Folder::TempData, "PumpHist.db", 14},   {Folder::TempData, "PumpSale.db", 17},
    {Folder::TempData, "Receipt.db", 18},    {Folder::TempData, "Refund.db", 10},
    {Folder::TempData, "SaleMast.db", 42},   {Folder::TempData, "SaleTemp.db", 37},
    {Folder::TempData, "SaleVoid.db", 10},   {Folder::TempData, "SpecSun.db", 4},
    {Folder::TempData, "SpecSun1.db", 4},    {Folder::TempData, "StoVal.db", 5},
    {Folder::TempData, "Sundry.db", 4},      {Folder::TempData, "SunTemp.db", 6},
    {Folder::TempData, "Void.db", 11},       {Folder::TempData, "RepRec.db", 16},
    {Folder::TempData, "PayType.db", 8},
};

// What the configuration program's upgrade page adds to the start-up check.
constexpr ExpectedCount kUpgradePageCheck[] = {
    {Folder::PermData, "Drivers.db", 6},
    {Folder::PermData, "PayTemp.db", 9},
    {Folder::ConfigData, "Shifts.db", 1},
};

// The back office's check of its data folder.
constexpr ExpectedCount kBackOfficeCheck[] = {
    {Folder::MivoBack, "Import.db", 14},     {Folder::MivoBack, "Sales.db", 28},
    {Folder::MivoBack, "SalesFC.db", 28},    {Folder::MivoBack, "SalesFC1.db", 28},
    {Folder::MivoBack, "SalesPOS1.db", 28},  {Folder::MivoBack, "SalesPOS2.db", 28},
    {Folder::MivoBack, "SalesPOS3.db", 28},  {Folder::MivoBack, "SalesPOS4.db", 28},
    {Folder::MivoBack, "SalesPOS5.db", 28},  {Folder::MivoBack, "SalesPOS6.db", 28},
    {Folder::MivoBack, "SalesPOS9.db", 28},  {Folder::MivoBack, "SalesPOS10.db", 28},
    {Folder::MivoBack, "Recon.db", 69},      {Folder::MivoBack, "TempRecon.db", 69},
    {Folder::MivoBack, "DebTrans.DB", 46},   {Folder::MivoBack, "FInvHist.db", 14},
    {Folder::MivoBack, "StockCL.db", 14},    {Folder::MivoBack, "StockAdj.db", 16},
    {Folder::MivoBack, "CredMast.db", 15},   {Folder::MivoBack, "StockTemp.db", 17},
    {Folder::MivoBack, "InvTemp.db", 36},    {Folder::MivoBack, "InvHist.db", 37},
    {Folder::MivoBack, "DebtDet.db", 35},    {Folder::MivoBack, "DebtCons.db", 10},
    {Folder::MivoBack, "DInvHist.db", 18},   {Folder::MivoBack, "DInvTemp.db", 18},
    {Folder::MivoBack, "StockPer.db", 13},   {Folder::MivoBack, "StTake.db", 9},
    {Folder::MivoBack, "StoAdd.db", 18},
    {Folder::MivoBack, "StMove.db", 25},  {Folder::MivoBack, "StMove1.db", 25}, {Folder::MivoBack, "StMove2.db", 25},
    {Folder::MivoBack, "StMove3.db", 25}, {Folder::MivoBack, "StMove4.db", 25}, {Folder::MivoBack, "StMove5.db", 25},
    {Folder::MivoBack, "StMove6.db", 25}, {Folder::MivoBack, "StMove7.db", 25}, {Folder::MivoBack, "StMove8.db", 25},
};

// The back office's own work and scratch tables that its check does not judge, as their
// creators make them.
constexpr ExpectedCount kBackOfficeWorkTables[] = {
    {Folder::MivoBack, "StTemp.db", 20},  {Folder::MivoBack, "FInvTemp.db", 14},
    {Folder::MivoBack, "GrnTemp.db", 11}, {Folder::MivoBack, "DebtTranTemp.db", 8},
    {Folder::MivoBack, "Labels.db", 5},   {Folder::MivoBack, "StOpen.db", 15},
    {Folder::Temp, "Temp.db", 11},        {Folder::Temp, "TempOils.db", 8},
};

// Taking the array by reference lets N be deduced, so a row added to a list is checked without a
// length to update. The function must return void, because a failed ASSERT_TRUE leaves it with a
// plain return; the rows after a table without a layout are then not checked in that run.
template <std::size_t N>
void expectCounts(const ExpectedCount (&expected)[N])
{
    for (const auto& table : expected) {
        // Names the folder and the file in a failure from this pass of the loop; a wrong count
        // would otherwise show two numbers and no table name.
        SCOPED_TRACE(std::string(aliasName(table.folder)) + " " + table.table);
        const auto count = expectedFieldCount(table.folder, table.table);
        // Stops before the dereference below, since an empty optional has no count to compare.
        ASSERT_TRUE(count.has_value()) << "no layout";
        // Does not stop the loop, so one run can list several wrong counts.
        EXPECT_EQ(*count, table.fields);
    }
}

// Works from the list to the catalogue only: a layout that has no row in the list is not noticed
// here. A field added to the Grade.db layout, say, makes 12 against the 11 written down and fails
// the test.
TEST(FieldCounts, EveryLayoutMatchesTheTillStartUpCheck)
{
    expectCounts(kTillStartUpCheck);
}

// PayTemp.db is expected in PermData here and in TempData by the start-up check, with 9 fields in
// both; the folder keeps the two lookups apart.
TEST(FieldCounts, EveryLayoutMatchesTheUpgradePageCheck)
{
    expectCounts(kUpgradePageCheck);
}

// Some names repeat those of PermData with other counts, such as DebtDet.db with 35 fields here
// against 28 there, so a MivoBack row cannot be copied from the till's list.
TEST(FieldCounts, EveryLayoutMatchesTheBackOfficeCheck)
{
    expectCounts(kBackOfficeCheck);
}

// Covers two folders, MivoBack and Temp. The 11 fields expected of Temp.db are those of the
// catalogue's shape, which the next test compares with the seven-field one.
TEST(FieldCounts, BackOfficeWorkTablesHaveTheirCreatorsCounts)
{
    expectCounts(kBackOfficeWorkTables);
}

// The attendant shop-item report re-creates Temp.db in a second shape of seven fields, all of
// them fields of the catalogue's shape, so that the field names cover both.
TEST(FieldCounts, TheSecondShapeOfTempIsMadeOfTheFirstsFields)
{
    const auto& shape = shopItemSalesTemp();
    EXPECT_EQ(shape.fieldCount(), 7);
    const auto& catalogued = layoutOf(Folder::Temp, "Temp");
    // Goes from the second shape to the first only, and by name, so the catalogue's shape may have
    // further fields and another field order.
    for (const auto& field : shape.fields) {
        const auto same = std::ranges::find_if(catalogued.fields, [&](const db::FieldDef& f) { return f.name == field.name; });
        // Ends the test at a name the catalogue's shape lacks, because `same` would then be the
        // end iterator and the two lines below would dereference it.
        ASSERT_NE(same, catalogued.fields.end()) << field.name;
        EXPECT_EQ(same->kind, field.kind) << field.name;
        EXPECT_EQ(same->size, field.size) << field.name;
    }
    // Compares the whole key: PLUCode alone, with no second key field.
    EXPECT_EQ(shape.primaryKey, std::vector<std::string>{"PLUCode"});
}

}  // namespace
}  // namespace qem::tables
