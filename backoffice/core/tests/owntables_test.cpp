// The back office's own table creators on a fresh office station: shapes, which tables they keep
// and which they empty, and their error boxes.

#include "backoffice/core/owntables.h"

#include "platform/db/aliases.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "tables/files.h"
#include "tables/names.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <string>

namespace qem::backoffice::core {
namespace {

using Creator = void (OwnTables::*)();

// One creator with the alias and table it should produce and the number of fields expected there.
struct Made {
    Creator create;
    const char* alias;
    const char* table;
    int fields;
};

// The rows run in order on one station, so some creators meet a table that is already there.
// RecreateStockClosing finds the StockCl just made above it, and CreateOilSalesTemp must turn an
// 11-field Temp into one of 7 fields.
const Made kCreators[] = {
    {&OwnTables::CreateBackOfficeDebTrans, "MivoBack", "DebTrans", 46},
    {&OwnTables::CreateStockClosing, "MivoBack", "StockCl", 14},
    {&OwnTables::RecreateStockClosing, "MivoBack", "StockCl", 14},
    {&OwnTables::CreateStTemp, "MivoBack", "StTemp", 20},
    {&OwnTables::CreateAttendantSalesTemp, "Temp", "Temp", 11},
    {&OwnTables::CreateOilSalesTemp, "Temp", "Temp", 7},
    {&OwnTables::CreateTempOils, "Temp", "TempOils", 8},
    {&OwnTables::CreateStockPer, "MivoBack", "StockPer", 13},
    {&OwnTables::CreateStockAdj, "MivoBack", "StockAdj", 16},
    {&OwnTables::CreateCredMast, "MivoBack", "CredMast", 15},
    {&OwnTables::CreateInvTemp, "MivoBack", "InvTemp", 36},
    {&OwnTables::CreateInvHist, "MivoBack", "InvHist", 37},
    {&OwnTables::CreateDInvHist, "MivoBack", "DInvHist", 18},
    {&OwnTables::CreateDInvTemp, "MivoBack", "DInvTemp", 18},
    {&OwnTables::CreateFInvHist, "MivoBack", "FInvHist", 14},
    {&OwnTables::CreateFInvTemp, "MivoBack", "FInvTemp", 14},
    {&OwnTables::CreateGrnTemp, "MivoBack", "GrnTemp", 11},
    {&OwnTables::CreateDebtTranTemp, "MivoBack", "DebtTranTemp", 8},
    {&OwnTables::CreateStoAdd, "MivoBack", "StoAdd", 18},
    {&OwnTables::CreateStockTemp, "MivoBack", "StockTemp", 17},
    {&OwnTables::CreateLabels, "MivoBack", "Labels", 5},
    {&OwnTables::CreateStOpen, "MivoBack", "StOpen", 15},
    {&OwnTables::CreateStTake, "MivoBack", "StTake", 9},
};

class OwnTablesTest : public qem::testing::station::StationTest {
protected:
    // The creators reach their tables through the MivoBack and Temp aliases, so both must be in
    // place before a test calls one.
    OwnTablesTest()
    {
        tables::CreateMivoBackDirectories("C:");
        tables::CreateMivoBackAlias("C:");
        tables::CreateMivoTempAlias("C:");
    }

    // Opens a cursor of its own and closes it before returning, so no open table stands in the way
    // of the next creator call.
    static int rowCount(const char* alias, const char* table)
    {
        db::Table cursor(alias, table);
        cursor.open();
        const int rows = cursor.recordCount();
        cursor.close();
        return rows;
    }

    // Adds one row with a single field set to 7. The value does not matter to the tests, which
    // count rows; the field just has to take an integer.
    static void appendRow(const char* alias, const char* table, db::FieldName field)
    {
        db::Table cursor(alias, table);
        cursor.open();
        cursor.append();
        cursor.fieldByName(field).setValue(db::Value::integer(7));
        cursor.post();
        cursor.close();
    }

    // Must be declared before own, which is built with a reference to it.
    qem::testing::prompts::ScriptedPrompter prompter;
    OwnTables own{prompter};
};

TEST_F(OwnTablesTest, EachMakesItsTableWithItsFieldCount)
{
    for (const auto& made : kCreators) {
        SCOPED_TRACE(made.table);
        (own.*made.create)();
        const auto database = db::Database::fromAlias(made.alias);
        ASSERT_TRUE(database.tableExists(made.table));
        EXPECT_EQ(database.layout(made.table).fieldCount(), made.fields);
    }
}

// Those that test first keep a table and its rows; the others leave it empty, however often
// they run.
TEST_F(OwnTablesTest, KeepOrEmptyAnExistingTableAsTheirRuleSays)
{
    // rowsAfter is 1 for a creator that keeps an existing table and 0 for one that makes it anew.
    struct Filled {
        Creator create;
        const char* table;
        db::FieldName field;
        int rowsAfter;
    };
    for (const auto& filled : {
             Filled{&OwnTables::CreateBackOfficeDebTrans, "DebTrans", field::DebTrans::AccNum, 1},
             Filled{&OwnTables::CreateStockClosing, "StockCl", field::StockCl::Plunumber, 1},
             Filled{&OwnTables::RecreateStockClosing, "StockCl", field::StockCl::Plunumber, 0},
             Filled{&OwnTables::CreateCredMast, "CredMast", field::CredMast::AccNum, 1},
             Filled{&OwnTables::CreateLabels, "Labels", field::Labels::Plunumber, 1},
             Filled{&OwnTables::CreateStTemp, "StTemp", field::StTemp::Plunumber, 0},
             Filled{&OwnTables::CreateStockTemp, "StockTemp", field::StockTemp::Plunumber, 0},
             Filled{&OwnTables::CreateStOpen, "StOpen", field::StOpen::Plunumber, 0},
             Filled{&OwnTables::CreateInvHist, "InvHist", field::InvHist::PluCode, 0},
             Filled{&OwnTables::CreateStTake, "StTake", field::StTake::Plunumber, 0},
         }) {
        SCOPED_TRACE(filled.table);
        (own.*filled.create)();
        // The row goes in after the first run, which makes sure that the table exists. Two more
        // runs follow: a keeping creator still shows 1 row, an emptying one 0.
        appendRow("MivoBack", filled.table, filled.field);

        (own.*filled.create)();
        (own.*filled.create)();

        EXPECT_EQ(rowCount("MivoBack", filled.table), filled.rowsAfter);
    }
}

// The attendant reports share Temp.db: each makes it anew in its own shape.
TEST_F(OwnTablesTest, TempTakesTheShapeOfTheLastReportThatMadeIt)
{
    // The handle is taken once, while the layout is read again after each creator to see the
    // current shape.
    const auto temp = db::Database::fromAlias("Temp");
    own.CreateAttendantSalesTemp();
    // Gives the next creator a row to lose, so the count of 0 below proves that the table was
    // replaced.
    appendRow("Temp", "Temp", field::Temp::Quantity);
    EXPECT_EQ(temp.layout("Temp").fieldCount(), 11);

    own.CreateOilSalesTemp();

    const auto shopItems = temp.layout("Temp");
    EXPECT_EQ(shopItems.fieldCount(), 7);
    // Stops the test before front() is called on an empty key list.
    ASSERT_EQ(shopItems.primaryKey.size(), 1u);
    EXPECT_TRUE(tables::sameName(shopItems.primaryKey.front(), field::Temp::PLUCode));
    EXPECT_EQ(rowCount("Temp", "Temp"), 0);

    // Going back from 7 to 11 fields shows that the change of shape works in both directions.
    own.CreateAttendantSalesTemp();
    EXPECT_EQ(temp.layout("Temp").fieldCount(), 11);
}

// A creator shows its own message and returns; the caller goes on.
TEST_F(OwnTablesTest, WithoutItsFoldersAliasACreatorShowsItsMessageAndReturns)
{
    // Pairs a creator with the alias it depends on and the exact text of its error box.
    struct Failing {
        Creator create;
        const char* alias;
        const char* message;
    };
    for (const auto& failing : {
             Failing{&OwnTables::CreateBackOfficeDebTrans, "MivoBack", "Error Creating Table"},
             Failing{&OwnTables::CreateLabels, "MivoBack", "Error Creating Labels.db"},
             Failing{&OwnTables::RecreateStockClosing, "MivoBack", "Error Creating StockCl.db"},
             Failing{&OwnTables::CreateInvTemp, "MivoBack", "Error Creating Table"},
             Failing{&OwnTables::CreateStTemp, "MivoBack", "Error Creating StTemp.db"},
             Failing{&OwnTables::CreateOilSalesTemp, "Temp", "Error Creating Temp.db"},
             Failing{&OwnTables::CreateTempOils, "Temp", "Error Creating TempOils.db"},
         }) {
        SCOPED_TRACE(failing.message);
        // The folder has to be read while the alias still exists; it is needed to restore the
        // alias at the end of the round.
        const std::string folder = db::aliasFolderText(failing.alias);
        db::deleteAlias(failing.alias);
        // The expected box is announced before the call, since the prompter is asked during it.
        prompter.expectError(failing.message);

        EXPECT_NO_THROW((own.*failing.create)());

        // Checked in each round, so a box that never came is reported under the creator that owed
        // it.
        prompter.verify();
        // The next round needs the alias again: the first five cases all remove MivoBack, and each
        // has to read its folder first.
        db::addAlias(failing.alias, folder);
    }
}

}  // namespace
}  // namespace qem::backoffice::core
