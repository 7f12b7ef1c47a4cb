// The field counts that the folder checks of the till, the configuration program and the back
// office expect, written down as those checks state them; every layout must match.

#include "tables/catalogue.h"

#include <gtest/gtest.h>

#include <string>

namespace qem::tables {
namespace {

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

// The shared stock-movement tables as the back office's own check expects them.
constexpr ExpectedCount kBackOfficeCheck[] = {
    {Folder::MivoBack, "StMove.db", 25},  {Folder::MivoBack, "StMove1.db", 25}, {Folder::MivoBack, "StMove2.db", 25},
    {Folder::MivoBack, "StMove3.db", 25}, {Folder::MivoBack, "StMove4.db", 25}, {Folder::MivoBack, "StMove5.db", 25},
    {Folder::MivoBack, "StMove6.db", 25}, {Folder::MivoBack, "StMove7.db", 25}, {Folder::MivoBack, "StMove8.db", 25},
};

template <std::size_t N>
void expectCounts(const ExpectedCount (&expected)[N])
{
    for (const auto& table : expected) {
        SCOPED_TRACE(std::string(aliasName(table.folder)) + " " + table.table);
        const auto count = expectedFieldCount(table.folder, table.table);
        ASSERT_TRUE(count.has_value()) << "no layout";
        EXPECT_EQ(*count, table.fields);
    }
}

TEST(FieldCounts, EveryLayoutMatchesTheTillStartUpCheck)
{
    expectCounts(kTillStartUpCheck);
}

TEST(FieldCounts, EveryLayoutMatchesTheUpgradePageCheck)
{
    expectCounts(kUpgradePageCheck);
}

TEST(FieldCounts, StockMovementLayoutsMatchTheBackOfficeCheck)
{
    expectCounts(kBackOfficeCheck);
}

}  // namespace
}  // namespace qem::tables
