/*
 * Looks after the staff table: tests that it opens on its indexes, zeroes the shift totals and
 * restores the table from a backup slot when the test fails. CheckAttendFile tries the slots from
 * newest to oldest and tests again after each copy. Failures are logged or swallowed, so that a
 * damaged table does not stop the caller's work.
 */
#include "till/core/settings/attendfile.h"

#include "common/settings/backupini.h"
#include "platform/db/datafolders.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "tables/fieldnames.h"
#include "till/core/settings/lockcleanup.h"

#include <array>
#include <exception>
#include <string>

namespace qem::till::core::settings {
namespace {

constexpr std::string_view kPermDataAlias = "PermData";
constexpr std::string_view kAttendTable = "Attend";
constexpr std::string_view kBackupSlotPrefix = "C:\\ShiftBackUp\\PERMDATA";
constexpr int kBackupSlots = qem::settings::backup::Slot::count;
constexpr int kRestoreAttempts = 4;

struct IndexCheck {
    std::string_view index;  // empty: the primary index
    std::string_view failure;
};

constexpr std::array<IndexCheck, 3> kAttendIndexes{{
    {"", "Error on main index"},
    {"AttName", "Error on AttName index"},
    {"TagNum", "Error on TagNum index"},
}};

// Also called while another error is being handled, where a second exception from close would
// replace the first.
void closeQuietly(db::Table& table)
{
    try {
        table.close();
    } catch (const std::exception&) {
        // Closing is the last step; there is nothing left to undo.
    }
}

bool opensOnIndex(const db::Database& folder, std::string_view table, std::string_view index)
{
    db::Table t(folder, table);
    try {
        t.setIndexName(index);
        t.open();
    } catch (const std::exception&) {
        closeQuietly(t);
        return false;
    }
    closeQuietly(t);
    return true;
}

bool opensOnEveryIndex(const db::Database& folder, std::string_view table)
{
    try {
        if (!folder.tableExists(table))
            return false;
        const auto layout = folder.layout(table);
        // The primary index is tried by its empty name, and then those the layout lists.
        if (!opensOnIndex(folder, table, ""))
            return false;
        for (const auto& index : layout.indexes)
            if (!opensOnIndex(folder, table, index.name))
                return false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The slots form a ring: before slot 1 comes the last one.
int priorSlot(int slot)
{
    return slot <= 1 ? kBackupSlots : slot - 1;
}

}  // namespace

// With a count of 2 the order is 2, 1, the last slot, then the one before it.
std::vector<int> restoreSlotsNewestFirst(int count)
{
    // A count that names no slot tells nothing of the newest set: start from the last slot.
    int slot = count >= 1 && count <= kBackupSlots ? count : kBackupSlots;
    std::vector<int> slots{slot};
    while (static_cast<int>(slots.size()) < kRestoreAttempts) {
        slot = priorSlot(slot);
        slots.push_back(slot);
    }
    return slots;
}

// Keeps the addresses of both arguments, so they must outlive this object.
AttendantFile::AttendantFile(const TillSettings& settings, const log::ErrorLog& log) : settings_(&settings), log_(&log)
{
}

void AttendantFile::note(std::string_view line) const
{
    try {
        log_->WriteErrorLog(line);
    } catch (const log::LogError&) {
        // The safeguard must run even when the log cannot be written.
    }
}

// Goes on after a failure, so the log names all the indexes that do not open.
bool AttendantFile::TestAttendFile() const
{
    bool passed = true;
    for (const auto& check : kAttendIndexes) {
        bool opened = false;
        try {
            opened = opensOnIndex(db::Database::fromAlias(kPermDataAlias), kAttendTable, check.index);
        } catch (const std::exception&) {
            // The folder itself cannot be reached: this index fails like the others.
        }
        if (!opened) {
            note(check.failure);
            passed = false;
        }
    }
    return passed;
}

void AttendantFile::testAround(std::string_view when) const
{
    const std::string title = "Test Att file " + std::string(when) + " ClearAttFile";
    note(title);
    note(title + (TestAttendFile() ? " Passed" : " Failed"));
}

void AttendantFile::ClearAttendantTotals() const
{
    if (settings_->CheckAttFile)
        testAround("Before");
    try {
        // Rows are posted one by one, so those done before a failure stay at zero.
        clearShiftTotals();
    } catch (const std::exception&) {
        // The rows not reached keep their totals; the shift close goes on.
    }
    if (settings_->CheckAttFile)
        testAround("After");
}

void AttendantFile::clearShiftTotals() const
{
    db::Table attend(kPermDataAlias, kAttendTable);
    // Set before opening, so the lock cleanup follows the close on the failure path as well.
    attend.setAfterClose([this] { DeletePermDataLocks(*settings_); });
    try {
        attend.open();
        for (attend.first(); !attend.eof(); attend.next()) {
            attend.edit();
            attend.fieldByName(field::Attend::SaleTotal).setAsInteger(0);
            attend.fieldByName(field::Attend::CarTotal).setAsInteger(0);
            attend.fieldByName(field::Attend::LiterTotal).setAsInteger(0);
            attend.post();
        }
    } catch (const std::exception&) {
        closeQuietly(attend);
        throw;
    }
    closeQuietly(attend);
}

void AttendantFile::CheckAttendFile() const
{
    // Read before the test; if the record is unreadable, the search starts at slot 1 and wraps to
    // the last slot.
    int count = 1;
    try {
        count = qem::settings::BackupIniFile().read(qem::settings::backup::BackUpNu::Count);
    } catch (const ini::IniError&) {
        // Without the backup record the first slot is as good a start as any.
    }
    if (TestAttendFile())
        return;
    // A copy that succeeds but fails the test leads on to the next slot. When the attempts run
    // out, the last copy made stays in place.
    for (const int slot : restoreSlotsNewestFirst(count))
        if (RestoreTableFiles(kAttendTable, slot) && TestAttendFile())
            return;
}

bool AttendantFile::RestoreTableFiles(std::string_view table, int slot) const
{
    note("Restore Att File");
    try {
        const auto slotTables = db::DataFolders::locate(std::string(kBackupSlotPrefix) + std::to_string(slot));
        if (!db::DataFolders::exists(slotTables))
            return false;
        const auto backup = db::Database::at(slotTables);
        // The backup is checked before the copy, so a slot that does not open cannot overwrite the
        // table in PermData.
        if (!opensOnEveryIndex(backup, table))
            return false;
        backup.copyTable(table, db::Database::fromAlias(kPermDataAlias));
        return true;
    } catch (const std::exception&) {
        // A slot that was never written, or a PermData that takes no table, restores nothing.
        return false;
    }
}

}  // namespace qem::till::core::settings
