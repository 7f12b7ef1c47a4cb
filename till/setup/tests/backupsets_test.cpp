/*
 * Runs whole backups and checks which slot they fill, what lands in the folders and what the
 * backup record says afterwards. The rule behind the tests is that Count names the newest complete
 * set: it moves on only after a backup that succeeded throughout. One test then lets the attendant
 * restore use a set just made, and the last checks the failure messages alone.
 */
#include "till/setup/backupsets.h"

#include "platform/db/datafolders.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "till/core/settings/attendfile.h"
#include "till/setup/tests/setupstation.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace qem::till::setup::testing {
namespace {

namespace fs = std::filesystem;

class BackupSets : public SetupStation {
protected:
    BackupOutcome backUp() { return makeBackupSet(clock, "17", progress); }
    // Takes the text of the whole record file, not just a number, so a case can also leave
    // sections out.
    void setCount(const std::string& record) { station.writeFile(settings::BackupIni::path, record); }
    int count() const { return settings::BackupIniFile().read(settings::backup::BackUpNu::Count, 0); }

    BackupProgress progress;
};

// The slots form a ring of seven: Count 3 leads to slot 4, and Count 7 wraps to slot 1. A record
// without a count is taken as standing on slot 1, so the backup goes to slot 2.
TEST_F(BackupSets, EachBackupLandsInTheSlotAfterCountAndMovesCountOnto)
{
    struct Case {
        const char* record;
        int slot;
    };
    const Case cases[] = {
        {"[BackUpNu]\nCount=3\n", 4},
        {"[BackUpNu]\nCount=7\n", 1},
        {"[1]\nDate=2024/01/01\n", 2},  // no [BackUpNu]: counts as slot 1
        {"", 2},                         // no record at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        setCount(c.record);
        const BackupOutcome outcome = backUp();
        EXPECT_TRUE(outcome.complete());
        EXPECT_EQ(outcome.slot, c.slot);
        EXPECT_EQ(count(), c.slot);
        // Opened after the backup so that it reads what the backup has written.
        const settings::BackupIniFile record;
        EXPECT_EQ(record.read(settings::backup::Slot::Date(c.slot)), "2024/03/05");
        EXPECT_EQ(record.read(settings::backup::Slot::Time(c.slot)), "02:05:09 PM");
        EXPECT_EQ(record.read(settings::backup::Slot::Shift(c.slot)), "17");
        for (const auto word : BackedUpFolders)
            EXPECT_TRUE(db::DataFolders::exists(db::DataFolders::locate(backupSetFolder(word, c.slot)))) << word;
    }
}

// No count is set here, so the backup goes to slot 2, where Gone.Txt already lies. Its survival
// shows that a backup writes over a used slot without emptying it first.
TEST_F(BackupSets, EveryFileIsCopiedAndFilesTheSourceLostStay)
{
    station.writeFile("C:\\QemPos\\TempData\\Sale.Log", "a sale\r\n");
    station.writeFile("C:\\QemPos\\TempData\\Empty.Txt", "");
    station.writeFile("C:\\ShiftBackUp\\TEMPDATA2\\Gone.Txt", "from an older set");
    addRow("TempData", "AttLog", {{field::AttLog::AttendNo, db::Value::text("7")}});

    ASSERT_TRUE(backUp().complete());

    EXPECT_EQ(station.readFile("C:\\ShiftBackUp\\TEMPDATA2\\Sale.Log"), "a sale\r\n");
    EXPECT_TRUE(fs::exists(station.path("C:\\ShiftBackUp\\TEMPDATA2\\Empty.Txt"))) << "empty files are files too";
    EXPECT_EQ(station.readFile("C:\\ShiftBackUp\\TEMPDATA2\\Gone.Txt"), "from an older set");
    // Opening the copy as a table, rather than comparing bytes, shows that the engine can read it
    // with its one row.
    db::Table copy(db::Database::fromFolder("C:\\ShiftBackUp\\TEMPDATA2"), "AttLog");
    copy.open();
    EXPECT_EQ(copy.recordCount(), 1) << "the tables come through the engine";
}

// Count 4 makes slot 5 the target, and a plain file with the folder's name keeps that folder from
// being created. The backup must carry on with the other folders, yet leave the record as if slot
// 5 had not been tried.
TEST_F(BackupSets, ASetThatCannotBeMadeWholeLeavesCountOnTheLastWholeSet)
{
    setCount("[BackUpNu]\nCount=4\n");
    // A file in the way of slot 5's TEMPDATA folder.
    station.writeFile("C:\\ShiftBackUp\\TEMPDATA5", "in the way");

    const BackupOutcome outcome = backUp();

    EXPECT_FALSE(outcome.complete());
    EXPECT_EQ(outcome.missingFolders, std::vector<std::string>{"TEMPDATA"});
    EXPECT_TRUE(db::DataFolders::exists(db::DataFolders::locate("C:\\ShiftBackUp\\CONFIGDATA5")))
        << "the others still follow";
    EXPECT_EQ(count(), 4);
    // A section for slot 5 would describe a set that is not whole.
    EXPECT_FALSE(ini::IniFile(settings::BackupIni::path).sectionExists(settings::backup::Slot::Date(5).section));
    EXPECT_EQ(backupFailureMessages(outcome),
              (std::vector<std::string>{"Backup Directory invalid",
                                        "Backup set 5 is not complete. The last complete set stays the newest."}));
}

// Ties two parts together that must agree on slot numbers: the backup writes slot 7 and Count, and
// the restore has to find the attendants from them.
TEST_F(BackupSets, TheAttendantRestoreFindsTheSetJustMade)
{
    setCount("[BackUpNu]\nCount=6\n");
    ASSERT_TRUE(backUp().complete());
    ASSERT_EQ(count(), 7);

    // Attend loses its tag index, and its rows with it.
    auto layout = db::Database::fromAlias("PermData").layout("Attend");
    // The layout comes from the live table, so the rebuilt one differs only in lacking this index.
    std::erase_if(layout.indexes, [](const db::IndexDef& index) { return index.name == "TagNum"; });
    db::Database::fromAlias("PermData").createTable(layout);

    core::settings::AttendantFile attendants(settings, errorLog);
    attendants.CheckAttendFile();

    EXPECT_TRUE(attendants.TestAttendFile());
    EXPECT_EQ(column("PermData", "Attend", field::Attend::AttendantName),
              (std::vector<std::string>{"MANAGER", "JOHN", "MARY", "PETER"}));
}

// The outcome is filled by hand, so no file is touched. Failed files are joined into one message,
// and the closing message about the incomplete set follows it.
TEST_F(BackupSets, FailuresAreToldFileByFile)
{
    BackupOutcome outcome;
    outcome.slot = 3;
    outcome.failedFiles = {"PERMDATA\\Tables", "TEMPDATA\\Sale.Log"};
    EXPECT_EQ(backupFailureMessages(outcome),
              (std::vector<std::string>{
                  "These files could not be copied into backup set 3:\n\rPERMDATA\\Tables\n\rTEMPDATA\\Sale.Log",
                  "Backup set 3 is not complete. The last complete set stays the newest."}));
}

}  // namespace
}  // namespace qem::till::setup::testing
