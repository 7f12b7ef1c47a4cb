/*
 * Checks the conditions that stand between a menu action and its window. Purchases and stock take
 * exclude each other through the rows in their work tables, InvTemp and StTake; account windows
 * need both chosen values in the session; an import is followed by a reload of the shift ranges.
 * The windows are replaced by openers that note a name in opened, so each test reads there what
 * was let through and in which order. The last tests cover the registration of the entries and the
 * path of the error log.
 */
#include "backoffice/core/entrysteps.h"

#include "backoffice/core/tests/warehouserows.h"
#include "platform/clock/manualclock.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "tables/create.h"
#include "tables/files.h"
#include "testing/prompts/scriptedprompter.h"
#include "testing/station/tempstation.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qem::backoffice::core {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kPurchasesRefused = "Stock Purchases Procedure Cannot Begin While\n\rStock Take Are in Progress";
constexpr const char* kStockTakeRefused = "Stock Take Procedure Cannot Begin While\n\rStock Purchases Are in Progress";

class EntryStepsTest : public testing::station::StationTest {
protected:
    // Folders and aliases come first, because the tables are reached through them.
    void SetUp() override
    {
        tables::CreateMivoBackDirectories("C:");
        tables::CreateMivoBackAlias("C:");
        tables::createFolder(tables::Folder::PermData);
        tables::createTable(tables::Folder::PermData, "StoWH");
    }

    // A work table with `rows` rows; only its row count matters here.
    static void workTable(std::string_view name, int rows)
    {
        // Calling this again for the same name starts the table afresh, which the tests use to
        // empty it. The auto-increment key lets rows be posted without setting a value.
        db::Database work = db::Database::fromAlias("MivoBack");
        work.createTable({std::string(name), 1, {{"Number", db::FieldKind::AutoInc}}, {"Number"}, {}});
        db::Table table(work, name);
        table.open();
        for (int row = 0; row < rows; ++row) {
            table.append();
            table.post();
        }
        table.close();
    }

    // The opener keeps a pointer to the fixture and must not outlive the test.
    Opener opens(std::string name)
    {
        return [this, name = std::move(name)] { opened.push_back(name); };
    }

    testing::prompts::ScriptedPrompter prompter;
    BackOfficeSession session;
    std::vector<std::string> opened;
};

TEST_F(EntryStepsTest, PurchasesAndStockTakeOpenWhileTheOtherHasNoWork)
{
    // Neither work table exists yet: both count as empty.
    OpenPurchases(prompter, opens("purchases"));
    OpenStockTake(prompter, opens("stock take"));
    // The tables now exist but hold no rows, which must count the same as their absence.
    workTable("StTake", 0);
    workTable("InvTemp", 0);
    OpenPurchases(prompter, opens("purchases"));
    OpenStockTake(prompter, opens("stock take"));
    // No window registered yet: nothing opens and nothing is said.
    OpenPurchases(prompter, {});
    EXPECT_THAT(opened, ElementsAre("purchases", "stock take", "purchases", "stock take"));
}

TEST_F(EntryStepsTest, WorkInProgressOnOneSideRefusesTheOther)
{
    struct Case {
        const char* busyTable;
        const char* refusal;
        const char* stillOpens;
    };
    // With a row in StTake, purchases are refused with a warning and the stock take still opens;
    // with a row in InvTemp it is the other way round. A side's own work never blocks its own
    // window.
    for (const Case& c : {Case{"StTake", kPurchasesRefused, "stock take"},
                          Case{"InvTemp", kStockTakeRefused, "purchases"}}) {
        SCOPED_TRACE(c.busyTable);
        // Both tables are emptied first, or the row left by the previous case would refuse the
        // side that should open.
        workTable("StTake", 0);
        workTable("InvTemp", 0);
        workTable(c.busyTable, 1);
        opened.clear();
        prompter.expectWarning(c.refusal);
        OpenPurchases(prompter, opens("purchases"));
        OpenStockTake(prompter, opens("stock take"));
        prompter.verify();
        EXPECT_THAT(opened, ElementsAre(c.stillOpens));
    }
}

TEST_F(EntryStepsTest, TheAccountWindowOpensOnlyWhenBothChosenValuesAreSet)
{
    // Of the four combinations only the last has both values, so one opening is expected. The
    // chooser runs inside the call and leaves its choice in the session, where the check finds it.
    const std::pair<std::string, std::string> choices[] = {{"", ""}, {"Transport Co", ""}, {"", "1001"},
                                                           {"Transport Co", "1001"}};
    for (const auto& [name, number] : choices)
        OpenForChosenAccount(
            session,
            [&] {
                session.ChosenValue1 = name;
                session.ChosenValue2 = number;
            },
            opens("vehicles of " + name + " " + number));
    EXPECT_THAT(opened, ElementsAre("vehicles of Transport Co 1001"));
}

TEST_F(EntryStepsTest, TheShiftRangesReloadAfterTheImportAlsoWhenItFails)
{
    // One minute before the new year, so that the failing import below can cross into 2027 while
    // it runs.
    clock::ManualClock clock(clock::makeLocalDateTime({2026, 12, 31, 23, 59, 0, 0}));
    session.ActivePeriod = 7;
    std::vector<std::pair<int, int>> reloads;
    const auto reload = [&](int period, int year) { reloads.emplace_back(period, year); };

    ImportShifts(session, clock, opens("import"), reload);
    // The failure must reach the caller, but not before the reload has run.
    EXPECT_THROW(ImportShifts(
                     session, clock,
                     [&] {
                         clock.advance(std::chrono::minutes(2));  // the import runs into the new year
                         throw std::runtime_error("import failed");
                     },
                     reload),
                 std::runtime_error);
    EXPECT_THAT(opened, ElementsAre("import"));
    // The second reload also gets 2026, although the clock stood at 00:01 on 1 January 2027 by
    // then: the year is taken before the import begins.
    EXPECT_THAT(reloads, ElementsAre(std::pair(7, 2026), std::pair(7, 2026)));
}

TEST_F(EntryStepsTest, OnlyTheEntriesWhoseWindowsAreGivenAreRegistered)
{
    clock::ManualClock clock;
    OpenerRegistry openers;
    EntryWindows windows;
    windows.purchases = opens("purchases");
    windows.vehicles = opens("vehicles");
    RegisterEntrySteps(openers, {session, prompter, clock}, windows);
    EXPECT_TRUE(openers.has(Action::AddStockPurchase));
    EXPECT_FALSE(openers.has(Action::StockTake));
    EXPECT_FALSE(openers.has(Action::AddEditVehicle));  // its account chooser is missing
    EXPECT_FALSE(openers.has(Action::ImportShifts));

    windows.chooseAccount = [&] {
        session.ChosenValue1 = "Transport Co";
        session.ChosenValue2 = "1001";
    };
    // Registering again on the same registry adds the entry that has now become possible. The
    // drivers stay out, as the chooser alone is not enough without their window.
    RegisterEntrySteps(openers, {session, prompter, clock}, windows);
    EXPECT_TRUE(openers.has(Action::AddEditVehicle));
    EXPECT_FALSE(openers.has(Action::AddEditDrivers));
    // The place is tested as well as the action, so that just the picture runs and one opening is
    // expected.
    for (const MenuEntry& entry : MainWindowEntries())
        if (entry.action == Action::AddEditVehicle && entry.place == Place::Picture)
            openers.run(entry);
    EXPECT_THAT(opened, ElementsAre("vehicles"));
}

TEST_F(EntryStepsTest, TheErrorLogLiesUnderTheBackOfficeRoot)
{
    session.BackOfficeRoot = "C:";
    EXPECT_EQ(ErrorLogFile(session), station.path("C:\\MivoBack\\Error.Log"));
}

}  // namespace
}  // namespace qem::backoffice::core
