/*
 * Runs the start-up housekeeping, which deletes leftover Paradox lock files and rebuilds table
 * indexes, on files planted in a test station. Switches in the settings file turn the steps on,
 * and the till's name decides which folders they touch. The tests then look at what is left on
 * disk and at the boxes shown.
 */
#include "till/app/startupupkeep.h"

#include "testing/prompts/scriptedprompter.h"
#include "till/app/tests/tillstation.h"
#include "till/core/tillsettingsfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace qem::till::app {
namespace {

class StartupUpkeep : public qem::testing::station::StationTest {
protected:
    void switchOn(const settings::QemPosKey<int>& key) { core::tillSettingsFile().write(key, 1); }
    // Maps the till's own C: path to where the test station keeps it before looking on disk.
    bool exists(const char* stationPath) const { return std::filesystem::exists(station.path(stationPath)); }
    void run(const char* till) { runStartupUpkeep(core::tillSettingsFile(), till, prompter); }

    qem::testing::prompts::ScriptedPrompter prompter;
};

// LckPerm switches two deletions: the permanent tables' locks on the main till, the Config
// folder's on every till.
TEST_F(StartupUpkeep, LockFilesGoByTillName)
{
    struct Case {
        const char* till;
        bool permLocksGo;
    };
    for (const Case& c : {Case{"FC  1 - A", true}, Case{"FC  2 - B", false}}) {
        SCOPED_TRACE(c.till);
        // Planted again in each pass, though the station is shared, because the first pass deletes
        // some of them.
        station.writeFile("C:\\QemPos\\PermData\\PARADOX.LCK", "");
        station.writeFile("C:\\QemPos\\Config\\PDOXUSRS.lck", "");
        station.writeFile("C:\\QemPos\\TempData\\PARADOX.LCK", "");
        station.writeFile("C:\\QemPos\\Config\\Keep.txt", "");
        switchOn(settings::qempos::Startup::LckPerm);

        run(c.till);

        EXPECT_EQ(exists("C:\\QemPos\\PermData\\PARADOX.LCK"), !c.permLocksGo);
        EXPECT_FALSE(exists("C:\\QemPos\\Config\\PDOXUSRS.lck"));
        EXPECT_TRUE(exists("C:\\QemPos\\TempData\\PARADOX.LCK"));  // LckTemp is off
        // Sits beside the lock file in the same folder, so the deletion must pick by name and not
        // empty the folder.
        EXPECT_TRUE(exists("C:\\QemPos\\Config\\Keep.txt"));
    }
}

TEST_F(StartupUpkeep, SwitchedOffStepsDeleteNothing)
{
    station.writeFile("C:\\QemPos\\TempData\\PARADOX.LCK", "");
    station.writeFile("C:\\PDOXUSRS.NET", "");
    // LckTemp is off through an explicit 0. Nothing is set here for the PDOXUSRS.NET file, so it
    // must stay as well.
    core::tillSettingsFile().write(settings::qempos::Startup::LckTemp, 0);

    run("FC  1 - A");

    EXPECT_TRUE(exists("C:\\QemPos\\TempData\\PARADOX.LCK"));
    EXPECT_TRUE(exists("C:\\PDOXUSRS.NET"));
}

// On a station without the tables every rebuild fails: each shows its box and the next follows.
TEST_F(StartupUpkeep, IndexRebuildsByTillNameEachFailingOnItsOwn)
{
    // Makes the folders without any tables, which is what lets every rebuild fail.
    testing::makeTillFolders();
    switchOn(settings::qempos::Startup::IndexFiles);
    station.writeFile("C:\\QemPos\\PermData\\Stock.PX", "");
    station.writeFile("C:\\QemPos\\ConfigData\\Grade.XG0", "");
    station.writeFile("C:\\QemPos\\TempData\\SaleTemp.PX", "");

    // The main till goes through three permanent tables, four configuration tables and then the
    // five shift tables below, so twelve boxes appear in this run.
    for (const char* text : {"Problem with Stock index or table ! ", "Problem with DebtMast index or table ! ",
                             "Problem with DebtVech index or table ! ", "Problem with Grade.db index or table ! ",
                             "Problem with Paytype.db index or table ! ",
                             "Problem with PumpConfig.db index or table ! ", "Problem with Tank.db index or table ! "})
        prompter.expectError(text);
    const char* const tempData[] = {"Problem with PayType index or table ! ", "Problem with Receipt index or table ! ",
                                    "Problem with RepRec index or table ! ", "Problem with Salemast index or table ! ",
                                    "Problem with Saletemp index or table ! "};
    for (const char* text : tempData)
        prompter.expectError(text);
    run("FC  1 - A");
    // Settles the first run's boxes before more are scripted, so one left over cannot be used up
    // by the second run.
    prompter.verify();
    // The old index files are gone although the rebuilds failed, so deleting does not wait for a
    // rebuild to succeed.
    EXPECT_FALSE(exists("C:\\QemPos\\PermData\\Stock.PX"));
    EXPECT_FALSE(exists("C:\\QemPos\\ConfigData\\Grade.XG0"));
    EXPECT_FALSE(exists("C:\\QemPos\\TempData\\SaleTemp.PX"));

    // A shop till rebuilds only its own shift tables' indexes.
    station.writeFile("C:\\QemPos\\PermData\\Stock.PX", "");
    for (const char* text : tempData)
        prompter.expectError(text);
    run("POS 2 - D");
    EXPECT_TRUE(exists("C:\\QemPos\\PermData\\Stock.PX"));
}

}  // namespace
}  // namespace qem::till::app
