/*
 * Runs AttendantFile on a temporary station and judges it by the rows left in PermData's Attend
 * table and by the messages in Error.Log. The fixture starts with two attendants, ANNA and BEN; a
 * test then damages or deletes the live table and may write backup sets of its own. Attendant
 * names show where the final table came from: LIVE marks the damaged one, SLOT and a number mark a
 * restored set. Backup.Ini, where a test writes it, sets the slot at which the restore begins.
 */
#include "tables/fieldnames.h"
#include "till/core/settings/attendfile.h"

#include "platform/clock/manualclock.h"
#include "platform/db/database.h"
#include "platform/db/table.h"
#include "tables/catalogue.h"
#include "tables/files.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace qem::till::core::settings {
namespace {

constexpr const char* kErrorLog = "C:\\QemPos\\Error.Log";

db::TableLayout attendLayout() { return tables::layoutOf(tables::Folder::PermData, "Attend"); }

// Attend as the damage leaves it: the index named is gone from the table.
db::TableLayout attendWithout(std::string_view index)
{
    auto layout = attendLayout();
    std::erase_if(layout.indexes, [&](const db::IndexDef& i) { return i.name == index; });
    return layout;
}

// Appends one attendant and puts the same total into all three total fields. The number also ends
// the tag, so attendant 1 gets 00A1B2C3D4E1 and no two numbers share a tag.
void addAttendant(const db::Database& folder, int number, const std::string& name, std::int64_t total = 0)
{
    namespace f = field::Attend;
    db::Table t(folder, "Attend");
    t.open();
    t.append();
    t.fieldByName(f::AttendantNo).setAsInteger(number);
    t.fieldByName(f::AttendantName).setAsString(name);
    t.fieldByName(f::TagNumber).setAsString("00A1B2C3D4E" + std::to_string(number));
    t.fieldByName(f::SaleTotal).setAsInteger(total);
    t.fieldByName(f::CarTotal).setAsInteger(total);
    t.fieldByName(f::LiterTotal).setAsInteger(total);
    t.post();
    t.close();
}

// Returns one field of every row as text, in the order the table delivers them; a table without
// rows gives an empty vector.
std::vector<std::string> column(const db::Database& folder, db::FieldName field)
{
    db::Table t(folder, "Attend");
    t.open();
    std::vector<std::string> values;
    for (; !t.eof(); t.next()) values.push_back(t.fieldByName(field).asString());
    return values;
}

class AttendantFileTest : public testing::station::StationTest {
protected:
    // The totals 120 and 80 are not zero, so the clearing test cannot pass on a table that nobody
    // touched.
    void SetUp() override
    {
        tables::CreatePermData();
        tables::CreateAttendant();
        addAttendant(permData(), 1, "ANNA", 120);
        addAttendant(permData(), 2, "BEN", 80);
    }

    static db::Database permData() { return db::Database::fromAlias("PermData"); }

    // Recreating the table drops ANNA and BEN, which leaves LIVE as its only row. A test that
    // still finds LIVE knows that no restore replaced the table.
    void damage(std::string_view missingIndex)
    {
        permData().createTable(attendWithout(missingIndex));
        addAttendant(permData(), 9, "LIVE");
    }

    // A backup set in slot `slot` whose single attendant is named after it.
    void writeBackup(int slot, const db::TableLayout& layout)
    {
        // Slot 2 becomes C:\ShiftBackUp\PERMDATA2. station.path turns that into a real path for
        // std::filesystem, while fromFolder takes the till's own spelling.
        const std::string folder = "C:\\ShiftBackUp\\PERMDATA" + std::to_string(slot);
        std::filesystem::create_directories(station.path(folder));
        auto backup = db::Database::fromFolder(folder);
        backup.createTable(layout);
        addAttendant(backup, 1, "SLOT" + std::to_string(slot));
    }

    void setBackupCount(int count) { station.writeFile("C:\\QemPos\\Backup.Ini", "[BackUpNu]\r\nCount=" + std::to_string(count) + "\r\n"); }

    std::vector<std::string> logLines() const { return station.logMessages(kErrorLog); }

    // Counts messages equal to the whole text, not those that merely contain it, so a Passed or
    // Failed line is not mistaken for the line it extends.
    std::size_t logCount(std::string_view message) const
    {
        const auto lines = logLines();
        return static_cast<std::size_t>(std::ranges::count(lines, std::string(message)));
    }

    // Declaration order matters: the log is built on the clock, and attendant on settings and log.
    // As attendant keeps pointers to both, a test can change settings after construction and the
    // next call sees it.
    clock::ManualClock clock;
    log::ErrorLog log{clock};
    TillSettings settings;
    AttendantFile attendant{settings, log};
};

TEST_F(AttendantFileTest, HealthyTablePassesSilently)
{
    EXPECT_TRUE(attendant.TestAttendFile());
    EXPECT_EQ(station.readFile(kErrorLog), "");
}

TEST_F(AttendantFileTest, EachIndexThatFailsIsLoggedAndAllAreTried)
{
    struct Case {
        const char* damage;
        std::vector<std::string> lines;
    };
    // A missing secondary index fails alone, while a missing table fails all three openings, which
    // shows that the first failure does not end the test.
    const Case cases[] = {
        {"AttName", {"Error on AttName index"}},
        {"TagNum", {"Error on TagNum index"}},
        {"table", {"Error on main index", "Error on AttName index", "Error on TagNum index"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        // The log grows from call to call, so it is removed to leave only this case's lines. The
        // table needs no such step: the TagNum case rebuilds it from the full layout, with AttName
        // back in place.
        std::filesystem::remove(station.path(kErrorLog));
        if (std::string_view(c.damage) == "table")
            permData().deleteTable("Attend");
        else
            permData().createTable(attendWithout(c.damage));
        EXPECT_FALSE(attendant.TestAttendFile());
        EXPECT_EQ(logLines(), c.lines);
    }
}

TEST_F(AttendantFileTest, ClearingZeroesEveryAttendantsTotalsOnly)
{
    attendant.ClearAttendantTotals();
    for (const db::FieldName total : {field::Attend::SaleTotal, field::Attend::CarTotal, field::Attend::LiterTotal}) {
        SCOPED_TRACE(total.name);
        EXPECT_EQ(column(permData(), total), (std::vector<std::string>{"0", "0"}));
    }
    EXPECT_EQ(column(permData(), field::Attend::AttendantName), (std::vector<std::string>{"ANNA", "BEN"}));
    EXPECT_EQ(station.readFile(kErrorLog), "");
}

// A healthy table adds two lines for each test, an announcement and a result; comparing the whole
// log also fixes their order around the clearing.
TEST_F(AttendantFileTest, CheckAttSwitchTestsTheTableAroundTheClearing)
{
    settings.CheckAttFile = true;
    attendant.ClearAttendantTotals();
    EXPECT_EQ(logLines(), (std::vector<std::string>{
                              "Test Att file Before ClearAttFile",
                              "Test Att file Before ClearAttFile Passed",
                              "Test Att file After ClearAttFile",
                              "Test Att file After ClearAttFile Passed",
                          }));
}

// Only the Failed lines are counted here, because each failing test also logs the indexes that
// would not open.
TEST_F(AttendantFileTest, ClearingAMissingTableIsSilentAndTheTestsSayFailed)
{
    permData().deleteTable("Attend");
    settings.CheckAttFile = true;
    EXPECT_NO_THROW(attendant.ClearAttendantTotals());
    EXPECT_EQ(logCount("Test Att file Before ClearAttFile Failed"), 1u);
    EXPECT_EQ(logCount("Test Att file After ClearAttFile Failed"), 1u);
}

// Count 2 gives 2 and 1, then wraps to 7 and 6. Counts outside 1 to 7, such as 0 and 9, start at
// 7.
TEST_F(AttendantFileTest, RestoreTriesTheNewestSetFirstAndGoesBackFour)
{
    struct Case {
        int count;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {1, {1, 7, 6, 5}},
        {2, {2, 1, 7, 6}},
        {3, {3, 2, 1, 7}},
        {7, {7, 6, 5, 4}},
        // A count the backup window never writes still names real slots.
        {0, {7, 6, 5, 4}},
        {9, {7, 6, 5, 4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(restoreSlotsNewestFirst(c.count), c.slots);
    }
}

// An unwanted restore would find nothing in slot 2, go on to slot 1 and leave SLOT1 in place of
// the two names.
TEST_F(AttendantFileTest, HealthyTableIsNotRestored)
{
    writeBackup(1, attendLayout());
    setBackupCount(2);
    attendant.CheckAttendFile();
    EXPECT_EQ(column(permData(), field::Attend::AttendantName), (std::vector<std::string>{"ANNA", "BEN"}));
    EXPECT_EQ(logCount("Restore Att File"), 0u);
}

// Both sets are complete, so SLOT2 can only come from the order in which they are tried.
TEST_F(AttendantFileTest, DamagedTableComesBackFromTheNewestSet)
{
    writeBackup(1, attendLayout());
    writeBackup(2, attendLayout());
    setBackupCount(2);
    damage("TagNum");
    attendant.CheckAttendFile();
    EXPECT_EQ(column(permData(), field::Attend::AttendantName), (std::vector<std::string>{"SLOT2"}));
    EXPECT_TRUE(attendant.TestAttendFile());
}

TEST_F(AttendantFileTest, MissingAndBrokenSetsArePassedOverToAnOlderOne)
{
    // Slot 2 was never written, slot 1 holds a copy without its AttName index, slot 7 is good.
    writeBackup(1, attendWithout("AttName"));
    writeBackup(7, attendLayout());
    setBackupCount(2);
    damage("TagNum");
    attendant.CheckAttendFile();
    EXPECT_EQ(column(permData(), field::Attend::AttendantName), (std::vector<std::string>{"SLOT7"}));
    // The message appears once for each slot tried: 2, 1 and 7 make three, and the search ends
    // before slot 6.
    EXPECT_EQ(logCount("Restore Att File"), 3u);
}

// Count 4 leads through slots 4, 3, 2 and 1. None was written, so four attempts are logged and the
// damaged table still holds its row.
TEST_F(AttendantFileTest, WithoutAUsableSetTheLiveTableIsKept)
{
    setBackupCount(4);
    damage("AttName");
    attendant.CheckAttendFile();
    EXPECT_EQ(logCount("Restore Att File"), 4u);
    EXPECT_EQ(column(permData(), field::Attend::AttendantName), (std::vector<std::string>{"LIVE"}));
}

// Without Backup.Ini the count acts as 1. Slot 7 is filled as well because a count of 0 would
// start there and bring back SLOT7.
TEST_F(AttendantFileTest, MissingBackupRecordStartsAtSlotOne)
{
    writeBackup(1, attendLayout());
    writeBackup(7, attendLayout());
    damage("TagNum");
    attendant.CheckAttendFile();
    EXPECT_EQ(column(permData(), field::Attend::AttendantName), (std::vector<std::string>{"SLOT1"}));
}

}  // namespace
}  // namespace qem::till::core::settings
