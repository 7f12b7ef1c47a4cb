// The folder, alias, table and index creators against a real table engine on a fresh station.

#include "platform/db/aliases.h"
#include "platform/db/database.h"
#include "platform/db/datafolders.h"
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "tables/catalogue.h"
#include "tables/files.h"
#include "tables/index.h"
#include "tables/names.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace qem::tables {
namespace {

using Creator = void (*)();

// Pairs a creator with the place where its result must be found. Table names are matched without
// regard to case, so CreateWarehouse can be listed with StoWh and its upgrade with StoWH.
struct CreatorCase {
    Creator create;
    Folder folder;
    const char* table;
};

// The till's start-up creators, the tables QemConfig creates when missing, and the upgrade
// creators, each with the table it must leave behind.
const CreatorCase kTableCreators[] = {
    {CreateDisplay, Folder::DispData, "Display"},
    {CreateDummyDisp, Folder::DispData, "DummyDisp"},
    {CreatePumpHist, Folder::History, "PumpHist"},
    {CreateSundryHistory, Folder::History, "SunHist"},
    {CreateTempAutoAtt, Folder::TempData, "AutoAtt"},
    {CreateAutoSale, Folder::TempData, "Autosale"},
    {CreatePumpSale, Folder::TempData, "Pumpsale"},
    {CreateCashPay, Folder::TempData, "CashPay"},
    {CreateRepRec, Folder::TempData, "RepRec"},
    {CreateSaleMast, Folder::TempData, "SaleMast"},
    {CreateSaleTemp, Folder::TempData, "SaleTemp"},
    {CreateLogin, Folder::TempData, "Login"},
    {CreateDropFile, Folder::TempData, "Droplog"},
    {CreateLinkFile, Folder::TempData, "Link"},
    {CreateEnd, Folder::TempData, "Void"},
    {CreateSaleVoid, Folder::TempData, "SaleVoid"},
    {CreateSpecialSundry, Folder::TempData, "SpecSun"},
    {CreateSpecialSundry1, Folder::TempData, "SpecSun1"},
    {CreateSundryDetails, Folder::TempData, "Sundry"},
    {CreateDebtRep, Folder::TempData, "DebtRep"},
    {CreateDummyTemp, Folder::TempData, "DummyTemp"},
    {CreatePayTypeTemp, Folder::TempData, "PayType"},
    {CreatePayTypeTempUpgrade, Folder::TempData, "PayType"},
    {CreateStoVal, Folder::TempData, "StoVal"},
    {CreateDebTransTemp, Folder::TempData, "DebTrans"},
    {CreateRefund, Folder::TempData, "Refund"},
    {CreateAttLogTemp, Folder::TempData, "AttLog"},
    {CreateReceipt, Folder::TempData, "Receipt"},
    {CreatePayTemp, Folder::TempData, "PayTemp"},
    {CreatePumpHistTemp, Folder::TempData, "PumpHist"},
    {CreateSundryTempData, Folder::TempData, "SunTemp"},
    {CreateDropType, Folder::TempData, "DropType"},
    {CreateToteLog, Folder::TempData, "ToteLog"},
    {CreateComboSales, Folder::TempData, "CombSale"},
    {CreateTempFile, Folder::TempData, "PumpTemp"},
    {CreateAttendantTempFile, Folder::TempData, "AttTemp"},
    {CreatePumpConfig, Folder::ConfigData, "PumpConf"},
    {CreatePumpConfigUpgrade, Folder::ConfigData, "PumpConf"},
    {CreateTankConfig, Folder::ConfigData, "TankConf"},
    {CreateTankConfigUpgrade, Folder::ConfigData, "TankConf"},
    {CreateGrade, Folder::ConfigData, "Grade"},
    {CreateGradeUpgrade, Folder::ConfigData, "Grade"},
    {CreateTotalisers, Folder::ConfigData, "Totalise"},
    {CreateTotalisersUpgrade, Folder::ConfigData, "Totalise"},
    {CreateToteHist, Folder::ConfigData, "ToteHist"},
    {CreatePayType, Folder::ConfigData, "PayType"},
    {CreatePayTypeCUpgrade, Folder::ConfigData, "PayType"},
    {CreateShift, Folder::ConfigData, "Shifts"},
    {CreateAttendant, Folder::PermData, "Attend"},
    {CreateAttendantUpgrade, Folder::PermData, "Attend"},
    {CreateAttLogPerm, Folder::PermData, "AttLog"},
    {CreateCompany, Folder::PermData, "Company"},
    {CreateStock, Folder::PermData, "Stock"},
    {CreateStock1, Folder::PermData, "Stock1"},
    {CreateStock2, Folder::PermData, "Stock2"},
    {CreateStock3, Folder::PermData, "Stock3"},
    {CreateStock4, Folder::PermData, "Stock4"},
    {CreateStockCom, Folder::PermData, "StockCom"},
    {CreateGroups, Folder::PermData, "StoGrp"},
    {CreateWarehouse, Folder::PermData, "StoWh"},
    {CreateWarehouseUpgrade, Folder::PermData, "StoWH"},
    {CreateStoTrans, Folder::PermData, "StoTrans"},
    {CreateDebtors1, Folder::PermData, "DebtMast"},
    {CreateDebtors2, Folder::PermData, "DebtVech"},
    {CreateDebtors3, Folder::PermData, "Debtrans"},
    {CreateDebTransHist, Folder::PermData, "DebTranH"},
    {CreateDebtors3H, Folder::PermData, "DebTranH"},
    {CreateDebTemp, Folder::PermData, "DebTemp"},
    {CreateDebtAge, Folder::PermData, "DebtAge"},
    {CreateDebtDet, Folder::PermData, "DebtDet"},
    {CreateCreditors1, Folder::PermData, "CredMast"},
    {CreateDrivers, Folder::PermData, "Drivers"},
    {CreateCOD, Folder::PermData, "COD"},
    {CreateCODMast, Folder::PermData, "CODMast"},
    {CreateCODMastUpgrade, Folder::PermData, "CODMast"},
    {CreateCODVehicle, Folder::PermData, "CODVech"},
    {CreateDebtorsZUB, Folder::PermData, "DebMAZUB"},
    {CreateZubVehicle, Folder::PermData, "ZUBREK"},
    {CreatePayTempPerm, Folder::PermData, "PayTemp"},
    {CreateDummyPerm, Folder::PermData, "DummyPerm"},
    {CreateTracker, Folder::MivoBack, "Tracker"},
    {CreateImport, Folder::MivoBack, "Import"},
    {CreateSales, Folder::MivoBack, "Sales"},
    {CreateSalesFC, Folder::MivoBack, "SalesFC"},
    {CreateSalesFC1, Folder::MivoBack, "SalesFC1"},
    {CreateSalesPOS1, Folder::MivoBack, "SalesPOS1"},
    {CreateSalesPos2, Folder::MivoBack, "SalesPOS2"},
    {CreateSalesPos3, Folder::MivoBack, "SalesPOS3"},
    {CreateSalesPos4, Folder::MivoBack, "SalesPOS4"},
    {CreateSalesPos5, Folder::MivoBack, "SalesPOS5"},
    {CreateSalesPos6, Folder::MivoBack, "SalesPOS6"},
    {CreateSalesPos7, Folder::MivoBack, "SalesPOS7"},
    {CreateSalesPos8, Folder::MivoBack, "SalesPOS8"},
    {CreateSalesPos9, Folder::MivoBack, "SalesPOS9"},
    {CreateSalesPos10, Folder::MivoBack, "SalesPOS10"},
    {CreateStockJournal, Folder::MivoBack, "Journal"},
    {CreateRecon, Folder::MivoBack, "Recon"},
    {CreateTempRecon, Folder::MivoBack, "TempRecon"},
    {CreateDebGroup, Folder::MivoBack, "DebGroup"},
    {CreateOpenPay, Folder::MivoBack, "OpenPay"},
    {CreateDebtDetB, Folder::MivoBack, "DebtDet"},
    {CreateConsumptDetB, Folder::MivoBack, "DebtCons"},
    {CreateTZone, Folder::Temp, "TZone"},
    {CreateTime, Folder::Temp, "Time"},
};

// Labels a failure with the alias as well, since names such as PayType and DebtDet are listed for
// two folders.
std::string describe(Folder folder, std::string_view table)
{
    return std::string(aliasName(folder)) + " " + std::string(table);
}

// Goes through the alias and not a path, so the helpers below look into whatever folder the alias
// under test points at.
db::Database databaseOf(Folder folder)
{
    return db::Database::fromAlias(aliasName(folder));
}

// Uses a cursor of its own and closes it again, so none is left open when a creator makes the
// table anew.
int rowCount(Folder folder, std::string_view table)
{
    db::Table cursor(databaseOf(folder), table);
    cursor.open();
    const int rows = cursor.recordCount();
    cursor.close();
    return rows;
}

// Sets one field and leaves the others as append made them, which is enough for tests that just
// count rows.
void appendRow(Folder folder, std::string_view table, std::string_view field, const db::Value& value)
{
    db::Table cursor(databaseOf(folder), table);
    cursor.open();
    cursor.append();
    cursor.fieldByName(field).setValue(value);
    cursor.post();
    cursor.close();
}

// Table creators find their folder through its alias and fail without it, so the table tests run
// this first.
void createAllFolders()
{
    CreateTillDataFolders();
    // Drive C: stands for the station's temporary root, as the pair of "C:" and station.root()
    // further down shows.
    CreateMivoBackDirectories("C:");
    CreateMivoBackAlias("C:");
    CreateMivoTempAlias("C:");
}

void expectAliasAt(Folder folder, const std::filesystem::path& expected)
{
    // The ASSERT ends this helper before aliasFolder is asked for a missing alias; the calling
    // test still goes on.
    ASSERT_TRUE(db::aliasExists(aliasName(folder))) << aliasName(folder);
    // equivalent compares the folders on disk, so differences in spelling, separators or drive
    // mapping do not matter, but the folders must exist.
    EXPECT_TRUE(std::filesystem::equivalent(db::aliasFolder(aliasName(folder)), expected)) << aliasName(folder);
}

// Compares fields by position, so two swapped fields fail even though both names are present. Of
// the primary key just the number of fields is compared, and of the indexes just that each
// expected name is there; additional indexes pass.
void expectSameShape(const db::TableLayout& made, const db::TableLayout& expected)
{
    // Has to stop here on a difference, because the loop uses one count to index both field lists.
    ASSERT_EQ(made.fieldCount(), expected.fieldCount());
    for (int i = 0; i < made.fieldCount(); ++i) {
        const auto& field = made.fields[static_cast<std::size_t>(i)];
        const auto& want = expected.fields[static_cast<std::size_t>(i)];
        EXPECT_TRUE(sameName(field.name, want.name)) << field.name << " at " << i << ", expected " << want.name;
        EXPECT_EQ(field.kind, want.kind) << field.name;
        if (want.kind == db::FieldKind::Alpha) {
            EXPECT_EQ(field.size, want.size) << field.name;
        }
    }
    EXPECT_EQ(made.primaryKey.size(), expected.primaryKey.size());
    for (const auto& index : expected.indexes)
        EXPECT_TRUE(std::ranges::any_of(made.indexes, [&](const db::IndexDef& i) { return sameName(i.name, index.name); }))
            << "index " << index.name;
}

// Has no set-up of its own, unlike TableCreators: each test makes the folders and aliases it
// needs, since making them is what is tested.
class FolderCreators : public qem::testing::station::StationTest {};

TEST_F(FolderCreators, MakeTheTillFoldersAndTheirAliases)
{
    createAllFolders();
    for (const auto& [folder, path] : {std::pair{Folder::PermData, "C:\\QemPos\\PermData"},
                                       std::pair{Folder::TempData, "C:\\QemPos\\TempData"},
                                       std::pair{Folder::DispData, "C:\\QemPos\\DispData"},
                                       std::pair{Folder::ConfigData, "C:\\QemPos\\ConfigData"},
                                       std::pair{Folder::History, "C:\\QemPos\\History"}}) {
        SCOPED_TRACE(path);
        // station.path turns the till's C: path into the real folder below the station, which the
        // file system functions can look up.
        EXPECT_TRUE(std::filesystem::is_directory(station.path(path)));
        ASSERT_TRUE(db::aliasExists(aliasName(folder)));
        EXPECT_TRUE(std::filesystem::equivalent(db::aliasFolder(aliasName(folder)), station.path(path)));
    }
}

TEST_F(FolderCreators, RunAgainKeepTheTablesAndTheirRows)
{
    createAllFolders();
    CreateCompany();
    appendRow(Folder::PermData, "Company", "Name", "Demo Site");
    CreateImport();
    appendRow(Folder::MivoBack, "Import", "Shift", 7);

    // The second run meets existing folders and aliases. One table in a till folder and one in the
    // back office show that both groups keep their rows.
    createAllFolders();

    EXPECT_EQ(rowCount(Folder::PermData, "Company"), 1);
    EXPECT_EQ(rowCount(Folder::MivoBack, "Import"), 1);
}

// The back office's root is drive C: on the office computer, or a folder of another drive.
TEST_F(FolderCreators, MakeTheBackOfficeFoldersAndTheirAliasesUnderItsRoot)
{
    // mapDrive returns the local folder that stands for F:, so the root on that drive is looked
    // for as Station below it.
    const auto stationDrive = station.mapDrive('F');
    for (const auto& [root, local] : {std::pair{"C:", station.root()}, std::pair{"F:\\Station", stationDrive / "Station"}}) {
        SCOPED_TRACE(root);
        // The creators leave an existing alias where it points, so without these deletions the
        // second pass would still find both aliases under C:.
        db::deleteAlias("MivoBack");
        db::deleteAlias("Temp");

        CreateMivoBackDirectories(root);
        CreateMivoBackAlias(root);
        CreateMivoTempAlias(root);

        for (const char* folder : {"MivoBack", "MivoBack/Data", "MivoBack/Temp"})
            EXPECT_TRUE(std::filesystem::is_directory(local / folder)) << folder;
        expectAliasAt(Folder::MivoBack, local / "MivoBack" / "Data");
        expectAliasAt(Folder::Temp, local / "MivoBack" / "Temp");
        // One table is made through each alias, Journal in MivoBack and Time in Temp, to show that
        // both folders can be used. A failure surfaces as an exception.
        CreateStockJournal();
        CreateTime();
    }
}

TEST_F(FolderCreators, MakeTheSecondForecourtsConfigurationAliasAtItsFolder)
{
    const auto secondTill = station.mapDrive('G');

    // This creator takes the whole folder path with its trailing separator, not a root as the
    // back-office ones do. Just the drive was mapped before, so the directory check shows that it
    // makes the folder too.
    CreateConfigadataFC1Alias("G:\\QemPos\\ConfigData\\");

    EXPECT_TRUE(std::filesystem::is_directory(secondTill / "QemPos" / "ConfigData"));
    expectAliasAt(Folder::ConfigDataFC1, secondTill / "QemPos" / "ConfigData");
}

// An alias set up by hand elsewhere stays where it points, with its tables and rows.
TEST_F(FolderCreators, LeaveAnExistingBackOfficeAliasAndItsData)
{
    const auto elsewhere = station.mapDrive('F');
    // Alias and folder are set up by hand before any creator runs, so CreateImport puts its table
    // on F:.
    db::addAlias("MivoBack", "F:\\Office\\Data\\");
    db::DataFolders::create(db::DataFolders::locate("F:\\Office\\Data\\"));
    CreateImport();
    appendRow(Folder::MivoBack, "Import", "Shift", 7);

    // The folders are still made under C:, as the last check states, while the alias keeps
    // pointing at F: and the row stays reachable.
    CreateMivoBackDirectories("C:");
    CreateMivoBackAlias("C:");

    expectAliasAt(Folder::MivoBack, elsewhere / "Office" / "Data");
    EXPECT_EQ(rowCount(Folder::MivoBack, "Import"), 1);
    EXPECT_TRUE(std::filesystem::is_directory(station.path("C:\\MivoBack\\Data")));
}

// A second till's PermData alias points at the main till's folder on purpose.
TEST_F(FolderCreators, LeaveAnAliasThatPointsElsewhere)
{
    const auto mainTill = station.mapDrive('F');
    db::addAlias("PermData", "F:\\QemPos\\PermData\\");

    // The alias exists but its folder does not. The creator must follow the alias and make the
    // folder on F:, without leaving another under C:.
    CreatePermData();

    EXPECT_TRUE(std::filesystem::is_directory(mainTill / "QemPos" / "PermData"));
    EXPECT_TRUE(std::filesystem::equivalent(db::aliasFolder("PermData"), mainTill / "QemPos" / "PermData"));
    EXPECT_FALSE(std::filesystem::exists(station.path("C:\\QemPos\\PermData")));
}

// Gives each test the folders and aliases that table creators depend on. The fixture is built anew
// per test, so tables do not carry over.
class TableCreators : public qem::testing::station::StationTest {
protected:
    void SetUp() override { createAllFolders(); }
};

TEST_F(TableCreators, EachLeavesItsTableInItsCatalogueLayout)
{
    // The creators run in list order on one station, so an upgrade creator meets the table its
    // plain counterpart left: CreatePumpConfigUpgrade follows CreatePumpConfig and must still end
    // with the catalogue's layout.
    for (const auto& creator : kTableCreators) {
        SCOPED_TRACE(describe(creator.folder, creator.table));
        creator.create();
        const auto database = databaseOf(creator.folder);
        // A missing table ends the test here, and the creators after it in the list are not tried.
        ASSERT_TRUE(database.tableExists(creator.table));
        expectSameShape(database.layout(creator.table), layoutOf(creator.folder, creator.table));
    }
}

TEST_F(TableCreators, ReCreatingATableEmptiesIt)
{
    struct Filled {
        CreatorCase creator;
        // Has to name a field that takes text, since "x" is written to it.
        const char* field;
    };
    // One table from each of four folders, with an upgrade creator among them.
    for (const auto& [creator, field] : {Filled{{CreateSaleTemp, Folder::TempData, "SaleTemp"}, "Description"},
                                         Filled{{CreateAttendantUpgrade, Folder::PermData, "Attend"}, "AttendantName"},
                                         Filled{{CreateDisplay, Folder::DispData, "Display"}, "Attendant"},
                                         Filled{{CreateRecon, Folder::MivoBack, "Recon"}, "Unit"}}) {
        SCOPED_TRACE(creator.table);
        creator.create();
        appendRow(creator.folder, creator.table, field, "x");
        // Proves that the row arrived; otherwise the final count of 0 could pass without anything
        // having been emptied.
        ASSERT_EQ(rowCount(creator.folder, creator.table), 1);

        creator.create();

        EXPECT_EQ(rowCount(creator.folder, creator.table), 0);
    }
}

// Programs reach these rows by position: the n-th row must be number n from the start.
TEST_F(TableCreators, ConfigurationTablesStartWithTheirNumberedRows)
{
    struct Seeded {
        Creator create;
        const char* table;
        // The field that holds the row number: NumberHose in Totalise, Number in the other three.
        const char* key;
        int rows;
    };
    for (const auto& seeded : {Seeded{CreatePumpConfig, "PumpConf", "Number", 32},
                               Seeded{CreateTankConfig, "TankConf", "Number", 10},
                               Seeded{CreateGrade, "Grade", "Number", 6},
                               Seeded{CreateTotalisers, "Totalise", "NumberHose", 32}}) {
        SCOPED_TRACE(seeded.table);
        seeded.create();
        db::Table cursor(databaseOf(Folder::ConfigData), seeded.table);
        cursor.open();
        // The count is settled first, so that each pass of the loop has a row to read.
        ASSERT_EQ(cursor.recordCount(), seeded.rows);
        // Steps through the table in its own order without a search, so row n is judged by its
        // position.
        for (int n = 1; n <= seeded.rows; ++n, cursor.next())
            EXPECT_EQ(cursor.fieldByName(seeded.key).asInteger(), n);
        cursor.close();
    }
}

TEST_F(TableCreators, PumpsStartOnTheLoopOfTheirHalf)
{
    CreatePumpConfig();
    db::Table pumps(databaseOf(Folder::ConfigData), "PumpConf");
    pumps.open();
    // The 32 pumps fall into two halves, so 16 and 17 test the border: the last pump on loop 1 and
    // the first on loop 2.
    ASSERT_TRUE(pumps.findKey({16}));
    EXPECT_EQ(pumps.fieldByName("Loop").asInteger(), 1);
    ASSERT_TRUE(pumps.findKey({17}));
    EXPECT_EQ(pumps.fieldByName("Loop").asInteger(), 2);
    EXPECT_EQ(pumps.fieldByName("TotalCurr1").asMoney(), db::MoneyUnits{0});
    // Tells a stored zero from a blank, which the comparison with 0 alone might not.
    EXPECT_FALSE(pumps.fieldByName("TotalCurr1").isNull());
    pumps.close();
}

TEST_F(TableCreators, PayTypeTablesStartWithTheFixedTenders)
{
    // Listed in number order, so tender n is kFixed[n - 1]: number 4 is "Debtor".
    const char* const kFixed[] = {"Cash", "Card", "Cheque", "Debtor", "BankTransfer", "COD Account"};
    for (const auto& [create, folder] : {std::pair<Creator, Folder>{CreatePayTypeTemp, Folder::TempData},
                                         std::pair<Creator, Folder>{CreatePayType, Folder::ConfigData}}) {
        SCOPED_TRACE(aliasName(folder));
        create();
        db::Table payTypes(databaseOf(folder), "PayType");
        payTypes.open();
        ASSERT_GT(payTypes.recordCount(), 4);
        for (int n = 1; n <= 6; ++n, payTypes.next()) {
            EXPECT_EQ(payTypes.fieldByName("Number").asInteger(), n);
            EXPECT_EQ(payTypes.fieldByName("Description").asString(), kFixed[n - 1]);
            // The shift's copy counts from 0; the configured list keeps no totals.
            EXPECT_EQ(payTypes.fieldByName("Amount").isNull(), folder == Folder::ConfigData);
        }
        payTypes.close();
    }
}

TEST_F(TableCreators, FailWithoutTheirFoldersAlias)
{
    // The set-up has made this alias, so its absence is the one difference from a run that
    // succeeds.
    db::deleteAlias("TempData");
    EXPECT_THROW(CreateSaleTemp(), db::NoSuchAlias);
}

// Inherits the folders and aliases from TableCreators; the tests create their tables themselves
// where they need one.
class IndexCreators : public TableCreators {};

TEST_F(IndexCreators, GiveBackALostIndex)
{
    CreateAttendant();
    auto permData = databaseOf(Folder::PermData);
    // Takes away this one index and leaves the table, so that CreateAttendIndex has something to
    // restore.
    permData.deleteIndex("Attend", "TagNum");

    CreateAttendIndex();

    expectSameShape(permData.layout("Attend"), layoutOf(Folder::PermData, "Attend"));
    db::Table attend(permData, "Attend");
    attend.open();
    // The shape check above finds the index by name; selecting it on an open cursor shows that the
    // engine can also use it.
    EXPECT_NO_THROW(attend.setIndexName("TagNum"));
    attend.close();
}

TEST_F(IndexCreators, KeepTheRowsOfTheirTable)
{
    CreateStock();
    appendRow(Folder::PermData, "Stock", "Plunumber", 101);

    // CreateStock has already made the layout's indexes, so this runs on a table that lacks none,
    // and must neither fail nor empty it.
    CreateStockIndex();

    EXPECT_EQ(rowCount(Folder::PermData, "Stock"), 1);
}

TEST_F(IndexCreators, FailForAMissingTable)
{
    // The PermData alias exists but no test step made DebtMast, so the error must be about the
    // table and not the alias.
    EXPECT_THROW(CreateDebtMastIndex(), db::NoSuchTable);
}

}  // namespace
}  // namespace qem::tables
