/*
 * Covers the two start-up routines that look over the till's data folders. CheckDataTables creates
 * missing working tables and reports missing permanent or configuration ones in boxes, while
 * checkFieldCounts compares the tables it finds with expected field counts and returns a padded
 * text line for a mismatch. Both learn the till's name from the settings in the context, so a test
 * sets TillId before calling them. The tests start from bare folders or a damaged demo station and
 * compare the exact lines and boxes.
 */
#include "till/app/tablechecks.h"

#include "platform/clock/manualclock.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "tables/catalogue.h"
#include "tables/create.h"
#include "testing/prompts/scriptedprompter.h"
#include "till/app/tests/tillstation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

namespace qem::till::app {
namespace {

using tables::Folder;

// The configuration tables that a bare station lacks, in the order in which their boxes are
// scripted.
const std::vector<std::string> MissingConfigData = {"PumpConf", "TankConf", "Totalise", "ToteHist",
                                                    "Grade",    "PayType",  "Shifts"};

std::string missingText(const std::string& table) { return table + ".db Does not exist. Please run QEMCONFIG. "; }

class TableChecks : public qem::testing::station::StationTest {
protected:
    TableCheckContext context() { return {settings, prompter, errorLog}; }

    core::settings::TillSettings settings;
    qem::testing::prompts::ScriptedPrompter prompter;
    clock::ManualClock clock;
    log::ErrorLog errorLog{clock};
};

// A shop till on an empty station gets boxes for the configuration tables but none for permanent
// ones, and its working tables are created without asking.
TEST_F(TableChecks, FreshStationGetsEveryWorkingTableInItsCheckedLayout)
{
    settings.TillId = "POS 2 - D";
    for (const auto& table : MissingConfigData)
        prompter.expectInformation(missingText(table));

    CheckDataTables(context());

    const char* const created[] = {"AutoAtt",  "Autosale", "Pumpsale", "CashPay",  "RepRec",   "SaleMast",
                                   "SaleTemp", "Login",    "Droplog",  "Link",     "Void",     "SaleVoid",
                                   "SpecSun",  "SpecSun1", "Sundry",   "DebtRep",  "DummyTemp", "PayType",
                                   "StoVal",   "DebTrans", "Refund",   "AttLog",   "Receipt",  "PayTemp",
                                   "PumpHist", "SunTemp",  "DropType", "ToteLog",  "CombSale"};
    // Guards the list itself, so a name dropped from it by accident does not quietly shrink the
    // test.
    ASSERT_EQ(std::size(created), 29u);
    const auto tempData = db::Database::fromAlias("TempData");
    for (const char* table : created) {
        SCOPED_TRACE(table);
        // Ends the test if the table is missing, because the next line reads its layout.
        ASSERT_TRUE(tempData.tableExists(table));
        // Takes the expected count from the catalogue, so a layout and its count cannot drift
        // apart unnoticed.
        EXPECT_EQ(tempData.layout(table).fieldCount(), tables::expectedFieldCount(Folder::TempData, table));
    }
    EXPECT_TRUE(db::Database::fromAlias("DispData").tableExists("Display"));
    EXPECT_TRUE(db::Database::fromAlias("History").tableExists("PumpHist"));
    EXPECT_TRUE(db::Database::fromAlias("History").tableExists("SunHist"));
    // Tables that the till has just created must pass its own field check, or every new station
    // would be asked to upgrade.
    EXPECT_TRUE(checkFieldCounts(FieldCheck::TempData, context()).empty());
    EXPECT_EQ(station.readFile("C:\\QemPos\\Error.Log"), "");
}

// One posted row is the marker: a table created afresh would have the same layout but no rows, so
// only the record count shows that the old one was kept.
TEST_F(TableChecks, ExistingWorkingTableIsKept)
{
    settings.TillId = "POS 2 - D";
    testing::makeTillFolders();
    tables::createTable(Folder::TempData, "SaleTemp");
    db::Table saleTemp("TempData", "SaleTemp");
    saleTemp.open();
    saleTemp.append();
    saleTemp.post();
    // Closed while the check runs and opened again afterwards, so the count is taken after
    // CheckDataTables has finished.
    saleTemp.close();
    for (const auto& table : MissingConfigData)
        prompter.expectInformation(missingText(table));

    CheckDataTables(context());

    saleTemp.open();
    EXPECT_EQ(saleTemp.recordCount(), 1);
}

// The permanent tables are asked after on the main forecourt till only; configuration tables
// on every till.
TEST_F(TableChecks, MissingTablesAreReportedByTillName)
{
    struct Case {
        const char* till;
        bool reportsCompany;
    };
    for (const Case& c : {Case{"FC  1 - A", true}, Case{"FC  2 - B", false}}) {
        SCOPED_TRACE(c.till);
        // A separate station for each pass, because the tables deleted below must be there again
        // for the next till.
        qem::testing::station::TempStation own;
        testing::layOutDemoStation(own);
        db::Database::fromAlias("PermData").deleteTable("Company");
        db::Database::fromAlias("ConfigData").deleteTable("PumpConf");
        settings.TillId = c.till;
        // Company is deleted in both passes, so the silence on the second till comes from its name
        // and not from finding the table.
        if (c.reportsCompany)
            prompter.expectInformation("Company.db Does not exist. Please run QEMCONFIG. ");
        prompter.expectInformation("PumpConf.db Does not exist. Please run QEMCONFIG. ");

        CheckDataTables(context());
        prompter.verify();
    }
}

// The first forecourt till runs all four checks, the second only ConfigData and TempData, and the
// shop tills only TempData.
TEST_F(TableChecks, WhichTillsRunWhichFieldCheck)
{
    struct Case {
        const char* till;
        bool config, perm, disp;
    };
    for (const Case& c : {Case{"FC  1 - A", true, true, true}, Case{"FC  2 - B", true, false, false},
                          Case{"POS 1 - C", false, false, false}, Case{"POS 2 - D", false, false, false}}) {
        SCOPED_TRACE(c.till);
        EXPECT_EQ(runsFieldCheck(FieldCheck::ConfigData, c.till), c.config);
        EXPECT_EQ(runsFieldCheck(FieldCheck::PermData, c.till), c.perm);
        EXPECT_EQ(runsFieldCheck(FieldCheck::DispData, c.till), c.disp);
        EXPECT_TRUE(runsFieldCheck(FieldCheck::TempData, c.till));
    }
}

// Where the folder search lists a table, counted from 1, padded as the findings pad it.
std::string listedAt(const char* alias, std::string_view table)
{
    const auto names = db::Database::fromAlias(alias).tableNames();
    // Matches the exact spelling, so callers must pass the name as the folder lists it. A name
    // that is not found would give one more than the number of tables.
    const auto at = std::find(names.begin(), names.end(), table);
    std::string position = std::to_string(at - names.begin() + 1);
    // Pads to six characters: position 12 becomes "12" and four spaces. This holds for positions
    // of up to six digits.
    return position + std::string(6 - position.size(), ' ');
}

// A table in an older layout: the folder's first field only.
void replaceWithOneField(const char* alias, const char* table)
{
    // Creating a table under an existing name replaces it, so the demo's full layout is gone
    // afterwards.
    db::Database::fromAlias(alias).createTable({table, 1, {{"Old", db::FieldKind::Long}}, {}, {}});
}

// A finding is the position in six characters, the file name padded to sixteen, then the message,
// which therefore starts at character 22. Spaces are part of the comparison: an expected count is
// followed by one, while the found count in Attend's line is not.
TEST_F(TableChecks, FindingsNameThePositionTheFileAndTheExpectedCount)
{
    testing::layOutDemoStation(station);
    settings.TillId = "FC  1 - A";
    replaceWithOneField("ConfigData", "PumpConf");
    replaceWithOneField("PermData", "Attend");
    replaceWithOneField("PermData", "STOGRP");

    EXPECT_EQ(checkFieldCounts(FieldCheck::ConfigData, context()),
              std::vector<std::string>{listedAt("ConfigData", "PumpConf") +
                                       "PumpConf.db     Write FieldCount :=  33 "});

    // Attend's line names the count found, not the one expected; a name in capitals is still
    // the group table.
    EXPECT_EQ(checkFieldCounts(FieldCheck::PermData, context()),
              (std::vector<std::string>{listedAt("PermData", "Attend") + "Attend.db       Write FieldCount :=   1",
                                        listedAt("PermData", "STOGRP") + "STOGRP.db       Write FieldCount :=  2 "}));
}

// The counts the start-up check stands for, as the station's other programs expect them; the
// check must name exactly these whatever the layouts say.
struct TableDCount {
    FieldCheck check;
    const char* alias;
    const char* table;
    // The count the finding must name, which is the expected one and not the one found on disk.
    int fields;
};

// The folder is part of the key: DebTrans has 44 fields in PermData but 38 in TempData. Attend is
// left out because its finding gives the count found, which the test below checks on its own.
constexpr TableDCount TableD[] = {
    {FieldCheck::ConfigData, "ConfigData", "Grade", 11},    {FieldCheck::ConfigData, "ConfigData", "PayType", 8},
    {FieldCheck::ConfigData, "ConfigData", "PumpConf", 33}, {FieldCheck::ConfigData, "ConfigData", "TankConf", 8},
    {FieldCheck::ConfigData, "ConfigData", "Totalise", 49}, {FieldCheck::ConfigData, "ConfigData", "ToteHist", 9},
    {FieldCheck::PermData, "PermData", "Stock", 19},        {FieldCheck::PermData, "PermData", "Stock1", 19},
    {FieldCheck::PermData, "PermData", "Stock2", 19},       {FieldCheck::PermData, "PermData", "Stock3", 19},
    {FieldCheck::PermData, "PermData", "Stock4", 19},       {FieldCheck::PermData, "PermData", "Stogrp", 2},
    {FieldCheck::PermData, "PermData", "DebtMast", 55},     {FieldCheck::PermData, "PermData", "DebtVech", 13},
    {FieldCheck::PermData, "PermData", "DebTrans", 44},     {FieldCheck::PermData, "PermData", "CredMast", 21},
    {FieldCheck::PermData, "PermData", "Company", 64},      {FieldCheck::PermData, "PermData", "StoWH", 2},
    {FieldCheck::PermData, "PermData", "DummyPerm", 1},     {FieldCheck::PermData, "PermData", "DebTemp", 3},
    {FieldCheck::PermData, "PermData", "SmartC", 19},       {FieldCheck::PermData, "PermData", "DebtDet", 28},
    {FieldCheck::PermData, "PermData", "StoTrans", 19},     {FieldCheck::PermData, "PermData", "DebtAge", 17},
    {FieldCheck::PermData, "PermData", "AttLog", 8},        {FieldCheck::PermData, "PermData", "CODMast", 10},
    {FieldCheck::DispData, "DispData", "Display", 30},      {FieldCheck::TempData, "TempData", "Attlog", 8},
    {FieldCheck::TempData, "TempData", "AutoSale", 21},     {FieldCheck::TempData, "TempData", "CashPay", 8},
    {FieldCheck::TempData, "TempData", "DebTrans", 38},     {FieldCheck::TempData, "TempData", "DebtRep", 18},
    {FieldCheck::TempData, "TempData", "DropLog", 8},       {FieldCheck::TempData, "TempData", "DropType", 44},
    {FieldCheck::TempData, "TempData", "Link", 5},          {FieldCheck::TempData, "TempData", "Login", 8},
    {FieldCheck::TempData, "TempData", "PayTemp", 9},       {FieldCheck::TempData, "TempData", "PumpHist", 14},
    {FieldCheck::TempData, "TempData", "PumpSale", 17},     {FieldCheck::TempData, "TempData", "Receipt", 18},
    {FieldCheck::TempData, "TempData", "Refund", 10},       {FieldCheck::TempData, "TempData", "SaleMast", 42},
    {FieldCheck::TempData, "TempData", "SaleTemp", 37},     {FieldCheck::TempData, "TempData", "SaleVoid", 10},
    {FieldCheck::TempData, "TempData", "SpecSun", 4},       {FieldCheck::TempData, "TempData", "SpecSun1", 4},
    {FieldCheck::TempData, "TempData", "StoVal", 5},        {FieldCheck::TempData, "TempData", "Sundry", 4},
    {FieldCheck::TempData, "TempData", "SunTemp", 6},       {FieldCheck::TempData, "TempData", "Void", 11},
    {FieldCheck::TempData, "TempData", "RepRec", 16},       {FieldCheck::TempData, "TempData", "PayType", 8},
};

std::string lowered(std::string text)
{
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Gives every checked table a wrong layout at once, so each must produce a finding, and then
// compares the count named there with the list above.
TEST_F(TableChecks, EveryCheckedTableIsComparedWithItsStartUpCount)
{
    testing::layOutDemoStation(station);
    settings.TillId = "FC  1 - A";
    // Seven fields: a count no table of the check expects. The found name keeps the layout's spelling.
    const std::vector<db::FieldDef> sevenFields = {
        {"F1", db::FieldKind::Long}, {"F2", db::FieldKind::Long}, {"F3", db::FieldKind::Long},
        {"F4", db::FieldKind::Long}, {"F5", db::FieldKind::Long}, {"F6", db::FieldKind::Long},
        {"F7", db::FieldKind::Long}};
    // Goes through every folder before any check runs; the tables keep the list's spelling, which
    // may differ from the one the check uses.
    for (const TableDCount& entry : TableD)
        db::Database::fromAlias(entry.alias).createTable({entry.table, 1, sevenFields, {}, {}});
    db::Database::fromAlias("PermData").createTable({"Attend", 1, sevenFields, {}, {}});

    for (const FieldCheck check : AllFieldChecks) {
        // A new map for each check, because PayType and DebTrans occur in two folders and would
        // overwrite each other.
        std::map<std::string, std::string> findingOf;  // lower-case file name: the finding's text
        // Takes the line apart by its fixed columns: the name runs from character 6 to the next
        // space and the message starts at 22. Lower-casing the name makes the lookup independent
        // of spelling.
        for (const std::string& line : checkFieldCounts(check, context()))
            findingOf[lowered(line.substr(6, line.find(' ', 6) - 6))] = line.substr(22);
        for (const TableDCount& entry : TableD) {
            if (entry.check != check)
                continue;
            SCOPED_TRACE(std::string(entry.alias) + " " + entry.table);
            // A table without a finding yields an empty string from the map, so a missed table
            // fails here too.
            EXPECT_EQ(findingOf[lowered(std::string(entry.table) + ".db")],
                      "Write FieldCount :=  " + std::to_string(entry.fields) + " ");
        }
        if (check == FieldCheck::PermData) {
            // Seven is the count the table was given above, which shows that this line reports
            // what was found.
            EXPECT_EQ(findingOf["attend.db"], "Write FieldCount :=   7");
        }
    }
}

// The layout is left intact, so the line comes from the number of rows alone. The second forecourt
// till is enough, since it runs the ConfigData check.
TEST_F(TableChecks, ConfigPayTypeOfFourRowsAsksForItsDeletion)
{
    testing::layOutDemoStation(station);
    settings.TillId = "FC  2 - B";
    db::Table payType("ConfigData", "PayType");
    payType.open();
    // Deletes down to exactly four rows, however many more the demo table starts with.
    while (payType.recordCount() > 4)
        payType.deleteRecord();
    payType.close();

    EXPECT_EQ(checkFieldCounts(FieldCheck::ConfigData, context()),
              std::vector<std::string>{
                  listedAt("ConfigData", "PayType") +
                  "PayType.db      Wrong RecordCount !!!!!   PLEASE DELETE PAYTYPE IN CONFIGDATA."});
}

// A table the check does not list is passed over even with a wrong layout. Missing tables give no
// line here either; reporting those is left to CheckDataTables.
TEST_F(TableChecks, TablesTheCheckDoesNotNameAndEmptyFoldersGiveNoLines)
{
    testing::makeTillFolders();
    settings.TillId = "FC  1 - A";
    replaceWithOneField("TempData", "ToteLog");  // held, but not among the checked tables
    replaceWithOneField("TempData", "Labels");   // not a till table at all

    for (auto check : AllFieldChecks)
        EXPECT_TRUE(checkFieldCounts(check, context()).empty());
}

// PumpConf with one field gives a finding on the first forecourt till, so the empty lists here
// show that a shop till skips the check and not that the tables pass it.
TEST_F(TableChecks, TillsThatDoNotRunACheckListNothing)
{
    testing::makeTillFolders();
    replaceWithOneField("ConfigData", "PumpConf");
    replaceWithOneField("DispData", "Display");
    settings.TillId = "POS 1 - C";

    EXPECT_TRUE(checkFieldCounts(FieldCheck::ConfigData, context()).empty());
    EXPECT_TRUE(checkFieldCounts(FieldCheck::DispData, context()).empty());
}

}  // namespace
}  // namespace qem::till::app
