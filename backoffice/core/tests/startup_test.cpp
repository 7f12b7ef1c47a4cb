/*
 * Runs the back office's start-up on a copy of the demo station and checks what it leaves behind:
 * folders, aliases, tables, stored settings and the session. The fixture's start() drives the
 * splash and main window steps in their order, with recording views, a scripted prompter and a
 * launcher that launches nothing. Tests change the station's settings or tables first, call
 * start(), then read the recorders, the session and the disk. The session and recorders outlive a
 * single start(), so a test that starts twice sees what the first run left in them.
 */
#include "backoffice/core/startup.h"

#include "backoffice/core/company.h"
#include "backoffice/stock/movementledger.h"
#include "common/settings/mivobackini.h"
#include "platform/clock/manualclock.h"
#include "platform/db/aliases.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "testing/demo/demostationcopy.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tablerows.h"
#include "testing/station/tempstation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qem::backoffice::core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace k = settings::mivoback::Main;

// Keeps the last caption and company name and the whole sequence of step texts; the progress bar
// and repaint calls are ignored.
class RecordingSplash final : public SplashView {
public:
    std::string caption, company;
    std::vector<std::string> steps;
    void setCaption(std::string_view text) override { caption = text; }
    void setCompany(std::string_view text) override { company = text; }
    void setStepText(std::string_view text) override { steps.emplace_back(text); }
    void setBarMaximum(int) override {}
    void advanceBar(int) override {}
    void repaint() override {}
};

// Each flag begins at the opposite of what the tests expect, so a call that never came shows up:
// `satelliteMenu` starts true and turns false when start-up hides the menu.
class RecordingMainWindow final : public MainWindowView {
public:
    std::string caption;
    bool slavePicturesHidden = false;
    bool satelliteMenu = true;
    void setCaption(std::string_view text) override { caption = text; }
    void hideSlavePictures() override { slavePicturesHidden = true; }
    void showSatelliteMenu(bool shown) override { satelliteMenu = shown; }
};

// Notes the path it is asked to open and runs nothing, so the station's batch file is never
// executed by a test.
class RecordingLauncher final : public launch::ProgramLauncher {
public:
    std::vector<std::string> opened;
    void open(std::string_view stationPath) override { opened.emplace_back(stationPath); }
};

// The demo station (its back office logs in, has one warehouse, four grades, period 1) with the
// back office started on it.
class BackOfficeStartTest : public testing::station::StationTest {
protected:
    void SetUp() override { testing::demo::copyDemoStation(station.root(), "demo"); }

    // Runs the splash's creation, the main window's creation and the splash's activation; the
    // result is whether the program goes on.
    bool start()
    {
        // A new start object is built on each call, but it works on the fixture's own session and
        // views. Of the callbacks, the log-in counts its calls and gives the scripted answer, and
        // the last one creates the missing stock movement tables for a warehouse; the three
        // between are left empty.
        BackOfficeStart start(session, splash, mainWindow, {prompter, clock, launcher, ui::noProgress()},
                              {[this] {
                                   ++logIns;
                                   return logInAnswer;
                               },
                               {},
                               {},
                               {},
                               [this](int warehouse) { stock::CreateMissingStMove(warehouse, prompter); }});
        start.SplashCreate();
        // The order matters: the splash is created before the main window, and activation follows
        // only if the main window's creation says to go on, which a refused log-in prevents.
        const bool goesOn = start.MainWindowCreate();
        if (goesOn)
            start.SplashActivate();
        // Read after activation, and also when activation was skipped. A start can return true and
        // still be marked to end here, so tests of failed starts check both values.
        endsAtActivation = start.endsAtFirstActivation();
        return goesOn;
    }

    static bool tableExists(std::string_view alias, std::string_view table)
    {
        return db::Database::fromAlias(alias).tableExists(table);
    }

    bool folderExists(std::string_view stationPath) const
    {
        return std::filesystem::is_directory(station.path(stationPath));
    }

    // Adds rows numbered on from the present record count, which presumes the existing rows are
    // numbered from 1 without gaps. With the demo's one warehouse, a count of 9 gives numbers 2 to
    // 10; a count of 0 adds nothing.
    static void addWarehouses(int count)
    {
        db::Table warehouses("PermData", "StoWH");
        warehouses.open();
        for (int number = warehouses.recordCount() + 1; count > 0; ++number, --count) {
            warehouses.append();
            warehouses.fieldByName(field::StoWH::Number).setAsInteger(number);
            warehouses.fieldByName(field::StoWH::Name).setAsString("WH" + std::to_string(number));
            warehouses.post();
        }
        warehouses.close();
    }

    BackOfficeSession session;
    RecordingSplash splash;
    RecordingMainWindow mainWindow;
    testing::prompts::ScriptedPrompter prompter;
    clock::ManualClock clock;
    RecordingLauncher launcher;
    // Set to false by a test to play a refused log-in.
    bool logInAnswer = true;
    // Adds up over repeated start() calls, so a test that starts twice resets it in between.
    int logIns = 0;
    bool endsAtActivation = false;
};

TEST_F(BackOfficeStartTest, TheDemoStationStartsWithItsFoldersTablesAndSession)
{
    ASSERT_TRUE(start());

    EXPECT_FALSE(endsAtActivation);
    EXPECT_EQ(logIns, 1);
    // The clean-up batch file is handed to the launcher once per start, by its station path.
    EXPECT_THAT(launcher.opened, ElementsAre("C:\\MivoBack\\DelBLCK.Bat"));
    EXPECT_EQ(settings::MivoBackIniFile().read(k::Ver), "20090622");
    EXPECT_EQ(splash.company, "Demo Fuel Station");
    EXPECT_EQ(session.BackOfficeRoot, "C:");
    EXPECT_EQ(session.ActivePeriod, 1);
    EXPECT_EQ(session.CompanyName, "Demo Fuel Station");
    EXPECT_EQ(mainWindow.caption, "MivoBack Ver. -> 20090622   File Ver. Info ->            Active Period  1");
    EXPECT_FALSE(mainWindow.satelliteMenu);
    for (const char* folder : {"C:\\MivoBack\\Data", "C:\\MivoBack\\Temp", "C:\\MivoBack\\Age"})
        EXPECT_TRUE(folderExists(folder)) << folder;
    for (const char* alias : {"MivoBack", "Temp", "MivoAge"})
        EXPECT_TRUE(db::aliasExists(alias)) << alias;
    for (const char* table : {"DebTrans", "StockCl", "StTemp", "StockAdj", "StoAdd", "CredMast", "InvTemp", "InvHist",
                              "FInvHist", "FInvTemp", "DInvHist", "DInvTemp", "StockTemp", "Labels", "StOpen",
                              "Tracker", "Import", "Sales", "SalesFC", "SalesFC1", "SalesPOS1", "SalesPOS10", "Journal",
                              "Recon", "StTake", "DebGroup", "OpenPay", "DebtDet", "DebtCons", "StMove"})
        EXPECT_TRUE(tableExists("MivoBack", table)) << table;
    // A single warehouse uses the table without a number, so StMove1 must not appear.
    EXPECT_FALSE(tableExists("MivoBack", "StMove1"));
    EXPECT_GT(testing::station::tableRowCount("MivoBack", "StMove"), 0);
    // The movement table gets one row for each row of the stock table.
    EXPECT_EQ(testing::station::tableRowCount("MivoBack", "StMove"),
              testing::station::tableRowCount("PermData", "Stock"));
    for (const char* table : {"StoTrans", "PayTemp", "DebtAge"})
        EXPECT_TRUE(tableExists("PermData", table)) << table;
    EXPECT_EQ(session.GradeName[0].empty(), false);
}

TEST_F(BackOfficeStartTest, StockMovementTablesFollowTheWarehousesAndShopTillFoldersTheirNumber)
{
    // A movement table's suffix is the warehouse number less one: 10 warehouses give StMove and
    // StMove1 to StMove9. Till folders begin at Pos2, so 4 tills give Pos2, Pos3 and Pos4, and 0
    // or 1 give none.
    const struct {
        int warehouses;
        int numberPos;
        std::vector<std::string> movementTables;
        std::vector<std::string> tillFolders;
    } cases[] = {
        {1, 0, {}, {}},
        {2, 1, {"StMove1"}, {}},
        {10, 4, {"StMove9", "StMove5", "StMove1"}, {"Pos4", "Pos3", "Pos2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.warehouses);
        testing::station::TempStation fresh;
        testing::demo::copyDemoStation(fresh.root(), "demo");
        // The demo copy already holds one warehouse, so one fewer is added than the case names.
        addWarehouses(c.warehouses - 1);
        settings::MivoBackIniFile().write(k::NumberPos, c.numberPos);
        ASSERT_TRUE(start());
        for (const auto& table : c.movementTables)
            EXPECT_TRUE(tableExists("MivoBack", table)) << table;
        // The first suffix past the end: with 2 warehouses StMove1 exists and StMove2 must not.
        EXPECT_EQ(tableExists("MivoBack", "StMove" + std::to_string(c.warehouses)), false);
        for (const auto& folder : c.tillFolders)
            EXPECT_TRUE(folderExists("C:\\MivoBack\\" + folder)) << folder;
        EXPECT_FALSE(folderExists("C:\\MivoBack\\Pos1"));
        EXPECT_EQ(folderExists("C:\\MivoBack\\Pos5"), false);
    }
}

TEST_F(BackOfficeStartTest, ASecondSeatMakesNoArchiveOrTillFoldersAndHidesThePanelsOfficeWork)
{
    settings::MivoBackIniFile ini;
    // Three tills would normally bring Pos2 and Pos3; the slave setting has to suppress them,
    // along with the Age folder and its alias.
    ini.write(k::BOSlave, true);
    ini.write(k::NumberPos, 3);

    ASSERT_TRUE(start());

    EXPECT_TRUE(mainWindow.slavePicturesHidden);
    EXPECT_FALSE(db::aliasExists("MivoAge"));
    EXPECT_FALSE(folderExists("C:\\MivoBack\\Age"));
    EXPECT_FALSE(folderExists("C:\\MivoBack\\Pos3"));
    // Skipping those folders is not a failure, so the start still counts as complete.
    EXPECT_TRUE(session.StartUpComplete);
}

TEST_F(BackOfficeStartTest, PeriodZeroIsStoredAsOne)
{
    editCompany([](row::Company& company) { company.Period = 0; });

    ASSERT_TRUE(start());

    // The correction has to reach both the session and the Company table, so the table is reopened
    // and read as well.
    EXPECT_EQ(session.ActivePeriod, 1);
    db::Table company("PermData", "Company");
    company.open();
    EXPECT_EQ(company.fieldByName(field::Company::Period).asInteger(), 1);
}

TEST_F(BackOfficeStartTest, AnUnreadableCompanyTableEndsTheProgramAtTheFirstActivation)
{
    // The table goes before the start, and the exact error text is announced to the prompter
    // beforehand.
    db::Database::fromAlias("PermData").deleteTable("Company");
    prompter.expectError("Network Error. Please check Network or PermData Path.\n\rUnable to open Company.DB table");

    // The main window's creation still says to go on; the failure shows in the end mark below, and
    // the log-in is never asked.
    EXPECT_TRUE(start());

    EXPECT_TRUE(endsAtActivation);
    EXPECT_EQ(logIns, 0);
}

TEST_F(BackOfficeStartTest, StockTempIsEmptiedAtEveryStartWhileLabelsKeepTheirRows)
{
    ASSERT_TRUE(start());
    // One row with the same number goes into each table, so the second start's different treatment
    // of them can be seen.
    for (const auto& [table, plu] : {std::pair{"StockTemp", field::StockTemp::Plunumber},
                                     std::pair{"Labels", field::Labels::Plunumber}}) {
        db::Table rows("MivoBack", table);
        rows.open();
        rows.append();
        rows.fieldByName(plu).setAsFloat(101);
        rows.post();
        rows.close();
    }

    // The second start runs on the same station and finds the rows added above: StockTemp drops to
    // 0 rows while Labels keeps its 1.
    ASSERT_TRUE(start());

    EXPECT_EQ(testing::station::tableRowCount("MivoBack", "StockTemp"), 0);
    EXPECT_EQ(testing::station::tableRowCount("MivoBack", "Labels"), 1);
}

TEST_F(BackOfficeStartTest, GradesPastTheLastRowRepeatIt)
{
    db::Table grades("ConfigData", "Grade");
    grades.open();
    // Cuts the table from the end down to three rows, so the last grade sits at index 2.
    while (grades.recordCount() > 3) {
        grades.last();
        grades.deleteRecord();
    }
    // The deletions leave the cursor elsewhere, so it goes back to the top before the names are
    // collected.
    grades.first();
    std::vector<std::string> names;
    for (; !grades.eof(); grades.next())
        names.push_back(grades.fieldByName(field::Grade::GradeName).asString());
    grades.close();

    ASSERT_TRUE(start());

    // Index 2 is the last real row. Indexes 5 and 9 lie past it and must repeat its name, and its
    // cost goes with it.
    EXPECT_EQ(session.GradeName[2], names[2]);
    EXPECT_EQ(session.GradeName[5], names[2]);
    EXPECT_EQ(session.GradeNameList[9], names[2]);
    EXPECT_EQ(session.GradeCost[5], session.GradeCost[2]);
}

TEST_F(BackOfficeStartTest, ARefusedLogInEndsTheProgramAndNoIniAsksForNone)
{
    // The answer stays false for the second start too, so that start returning true shows the
    // log-in was not consulted at all.
    logInAnswer = false;
    EXPECT_FALSE(start());
    EXPECT_EQ(logIns, 1);

    // Without the settings file the start goes on with defaults: root "C:", no slave or satellite
    // mode, printers "0" and report style 1.
    std::filesystem::remove(station.path("MivoBack.Ini"));
    logIns = 0;
    EXPECT_TRUE(start());
    EXPECT_EQ(logIns, 0);
    EXPECT_EQ(session.BackOfficeRoot, "C:");
    EXPECT_FALSE(session.SlaveBackOffice);
    EXPECT_FALSE(session.SatelliteEnabled);
    EXPECT_EQ(session.LabelPrinter, "0");
    EXPECT_EQ(session.PreviewPrinter, "0");
    EXPECT_EQ(session.ReportPrinterStyle, 1);
    EXPECT_EQ(session.StatementTopAdvance, 0);
}

TEST_F(BackOfficeStartTest, TheRootMayBeAnotherDriveButNeverARelativePath)
{
    station.mapDrive('F');
    // The F: drive is mapped first, since the start has to create folders below this root.
    settings::MivoBackIniFile().write(k::MivoBackPath, "F:\\Station");
    ASSERT_TRUE(start());
    EXPECT_TRUE(folderExists("F:\\Station\\MivoBack\\Data"));
    EXPECT_TRUE(tableExists("MivoBack", "DebTrans"));

    // A relative root is reported with its file, key and value. As with the missing Company table,
    // the start returns true but is marked to end at activation.
    settings::MivoBackIniFile().write(k::MivoBackPath, "..\\x");
    prompter.expectErrorStartingWith("MivoBack.Ini [Main] MivoBackPath \"..\\x\"");
    EXPECT_TRUE(start());
    EXPECT_TRUE(endsAtActivation);
}

}  // namespace
}  // namespace qem::backoffice::core
