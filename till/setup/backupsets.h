#pragma once
// The seven rotating backup sets of a till: C:\ShiftBackUp\PERMDATA<k>, TEMPDATA<k> and
// CONFIGDATA<k> for slot k, and the record Backup.Ini (common/settings/backupini.def), whose
// [BackUpNu] Count names the slot of the newest complete set and whose section [k] tells when set
// k was made.

#include "common/settings/backupini.h"
#include "platform/clock/clock.h"
#include "platform/ui/workprogress.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::setup {

inline constexpr int BackupSlotCount = settings::backup::Slot::count;

// The folder words in the order a backup copies them.
inline constexpr std::array<std::string_view, 3> BackedUpFolders = {"PERMDATA", "TEMPDATA", "CONFIGDATA"};

// [BackUpNu] Count, 1 when the record or the key is missing.
int readBackupCount();
// The slot after `count`: 1 after 7 (and after any number that names no slot).
int nextBackupSlot(int count);
// "C:\ShiftBackUp\TEMPDATA3"
std::string backupSetFolder(std::string_view folderWord, int slot);

// What the backup window shows while a backup runs.
class BackupProgress : public ui::WorkProgress {
public:
    // The stage line ("Do Permdata Backup Plase Wait."), emptied between folders.
    virtual void stage(std::string_view /*text*/) {}
    // The step line ("Copy Backup Files Please Wait").
    virtual void action(std::string_view /*text*/) {}
};

struct BackupOutcome {
    int slot = 0;
    // Folder words whose slot folder could not be made, and "WORD\file" for each file not copied.
    std::vector<std::string> missingFolders;
    std::vector<std::string> failedFiles;

    bool complete() const { return missingFolders.empty() && failedFiles.empty(); }
};

// TfrmBackup's work: copies the three data folders into the slot after Count. Only a complete set
// moves Count on to it, with the set's date, time and `shiftLabel`, so Count always names a set
// that holds all three folders whole. Throws IniError when the record cannot be written.
BackupOutcome makeBackupSet(const clock::Clock& clock, std::string_view shiftLabel, BackupProgress& progress);

// The lines that tell the person at the till what a backup could not do; empty for a complete one.
std::vector<std::string> backupFailureMessages(const BackupOutcome& outcome);

}  // namespace qem::till::setup
