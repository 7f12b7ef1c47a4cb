/*
 * Tests PumpDisplay against a real `Display` table and real pump files supplied by the
 * StackStation fixture. The tests put rows or stored statuses in place, call the display, and then
 * read the tile states, the shared pumps counts and the two captured logs. No widgets are
 * involved, since the tiles' state can be read directly.
 */
#include "till/forecourt/ui/pumpdisplay.h"

#include "domain/pumpfile/pumpfile.h"
#include "platform/db/database.h"
#include "platform/text/regionalsettings.h"
#include "till/forecourt/ui/tests/stackstation.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace qem::till::forecourt::testing {
namespace {

using PumpDisplayTest = StackStation;

TEST_F(PumpDisplayTest, StackCountsEveryPumpFromDisplayAndSkipsStrayPumps)
{
    PumpDisplay display(environment(4));
    stackSale(2, "10.00");
    stackSale(2, "12.50");
    stackSale(4, "5.00");
    // Pumps 0 and 33 lie just outside the valid range on either side, so both bounds of the row
    // filter are tested.
    stackSale(0, "1.00");
    stackSale(33, "1.00");
    EXPECT_EQ(display.GetCurrentStack(2), 2);
    EXPECT_EQ(pumps[1].PumpStackCount, 0);
    // Pump 4 was counted by the call for pump 2, which shows that one call renews all pumps.
    EXPECT_EQ(pumps[4].PumpStackCount, 1);
    EXPECT_EQ(display.GetCurrentStack(33), 0);
}

// Pump 30 lies above the PumpCount of 4. If only pumps 1 to 4 were zeroed, the second call would
// return 2.
TEST_F(PumpDisplayTest, RecountOfAPumpAbovePumpCountDoesNotAddUp)
{
    PumpDisplay display(environment(4));
    stackSale(30, "1.00");
    display.GetCurrentStack(1);
    EXPECT_EQ(display.GetCurrentStack(30), 1);
}

TEST_F(PumpDisplayTest, UnreadableStackIsLoggedAndShowsNothing)
{
    PumpDisplay display(environment(4));
    // A leftover count that has to be gone afterwards: the counts are zeroed before the read
    // fails, so the result is 0 and not 5.
    pumps[3].PumpStackCount = 5;
    qem::db::Database::fromAlias("DispData").deleteTable("Display");
    EXPECT_EQ(display.GetCurrentStack(3), 0);
    EXPECT_TRUE(display.readSaleLists()[3].empty());
    // Each failed read writes one entry under its own procedure name, in the order of the calls.
    EXPECT_EQ(appErrorLog, (std::vector<std::string>{"TMainScreen.GetCurrentStack,tabStack",
                                                     "TMainScreen.DSCollapsePanel1CanResize,tabDisplay"}));
}

TEST_F(PumpDisplayTest, IndicatorShowsWhileAPumpHasStackedSalesAndHidesOnceRungUp)
{
    // The indicator's text is the currency symbol of the regional settings, so it is pinned here
    // to make the result independent of the machine.
    const text::ScopedRegionalSettings regional(text::RegionalSettings{.currencySymbol = "$"});
    PumpDisplay display(environment(4));
    stackSale(3, "10.00");
    stackSale(3, "11.00");
    display.RefreshStackStates();
    EXPECT_TRUE(display.tiles().state(3).indicatorVisible);
    EXPECT_EQ(display.tiles().state(3).indicatorText, "$");
    EXPECT_EQ(display.tiles().state(3).indicatorColor, clRed);
    EXPECT_FALSE(display.tiles().state(1).indicatorVisible);

    clearStack();
    // The indicator goes out only through a new refresh, which finds no rows and sends "UnStack"
    // to the pumps.
    display.RefreshStackStates();
    for (int pump = 1; pump <= 4; ++pump)
        EXPECT_FALSE(display.tiles().state(pump).indicatorVisible) << pump;
    EXPECT_TRUE(errorLog.empty());
}

TEST_F(PumpDisplayTest, FailuresAreLoggedWithTheirCodes)
{
    PumpDisplay display(environment(4));
    // Pump 40 is beyond the 32 pumps; the failure must stay inside ShowStackState and leave one
    // log line.
    display.ShowStackState("Stack", "Red", 40);
    EXPECT_EQ(errorLog, std::vector<std::string>{"Code - 501 - Outstanding Sale"});

    errorLog.clear();
    // The tiles call OnTileChanged while a status is being shown, so a throw in it stands for a
    // widget that fails to draw.
    display.tiles().OnTileChanged = [](int) { throw std::runtime_error("no picture"); };
    display.ShowPumpStatus("Call", "", 1);
    EXPECT_EQ(errorLog, std::vector<std::string>{"Code - 500 - Update Display"});

    errorLog.clear();
    // The throwing callback is still set. The empty log thus shows that neither "Dispensing" nor
    // an "Idle" for pump 33 reports a tile change.
    display.ShowPumpStatus("Dispensing", "", 1);
    display.ShowPumpStatus("Idle", "", 33);
    EXPECT_TRUE(errorLog.empty());
}

TEST_F(PumpDisplayTest, StoredStatusesStartTheTilesOfCountedPumpsOnly)
{
    domain::pumpfile::PumpFile(1).write(domain::pumpfile::pumpkeys::Status, "Money");
    domain::pumpfile::PumpFile(2).write(domain::pumpfile::pumpkeys::Status, "Error");
    // Pump 3 has a valid stored status, so its tile stays hidden only because the PumpCount of 2
    // ends the loop before it.
    domain::pumpfile::PumpFile(3).write(domain::pumpfile::pumpkeys::Status, "Idle");
    PumpDisplay display(environment(2));
    display.ShowStoredPumpStatus();
    EXPECT_EQ(display.tiles().state(1).picture, "Money.bmp");
    EXPECT_EQ(display.tiles().state(1).caption, "");
    EXPECT_EQ(display.tiles().state(2).picture, "error.bmp");
    EXPECT_FALSE(display.tiles().state(3).shown);
}

TEST_F(PumpDisplayTest, IdleReleasesThePumpsDepotTagReading)
{
    PumpDisplay display(environment(4));
    std::vector<int> released;
    display.OnPumpIdle = [&](int pump) { released.push_back(pump); };
    display.ShowPumpStatus("Call", "", 2);
    display.ShowPumpStatus("Idle", "", 2);
    // An "Idle" for pump 0 must not reach the callback, and neither must the "Call" before it, so
    // pump 2 is released exactly once.
    display.ShowPumpStatus("Idle", "", 0);
    EXPECT_EQ(released, std::vector<int>{2});
}

TEST_F(PumpDisplayTest, Timer3RefreshesOnlyOnTheMainForecourtTillWithMulipalPumpPos)
{
    // Runs all four combinations of the flags. The timer depends on the first flag alone, whereas
    // its tick needs both before it refreshes.
    for (const bool mulipal : {false, true}) {
        for (const bool mainTill : {false, true}) {
            PumpDisplayEnvironment env = environment(4);
            env.MulipalPumpPosEnabled = mulipal;
            env.MainForecourtTill = mainTill;
            // A new display in each pass starts with its indicators hidden, so a lit one can only
            // come from this pass's tick.
            PumpDisplay display(env);
            clearStack();
            stackSale(1, "3.00");
            display.Timer3Timer();
            EXPECT_EQ(display.Timer3Enabled(), mulipal);
            EXPECT_EQ(display.tiles().state(1).indicatorVisible, mulipal && mainTill) << mulipal << mainTill;
        }
    }
}

TEST_F(PumpDisplayTest, SaleListsShowMoneyAsPlainNumberAndTheAttendant)
{
    PumpDisplay display(environment(4));
    stackSale(2, "224.90", "JOHN");
    stackSale(2, "20.00", "MARY");
    // Pump 40 has no list to go to; without the range check in the reader this row would make the
    // whole read fail.
    stackSale(40, "1.00", "NOBODY");
    const StackedSaleLines lines = display.readSaleLists();
    // Trailing zeros are dropped, so 224.90 reads "224.9" and 20.00 reads "20". The lines keep the
    // order of the table.
    EXPECT_EQ(lines[2], (std::vector<std::string>{"224.9 JOHN", "20 MARY"}));
    EXPECT_TRUE(lines[1].empty());
}

}  // namespace
}  // namespace qem::till::forecourt::testing
