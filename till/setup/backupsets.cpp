/*
 * Copies three data folders of the till into a numbered slot under C:\ShiftBackUp and notes date,
 * time and shift of the set in the backup ini file. The slot follows the recorded count and goes
 * round to 1 after the last. Problems are gathered in a BackupOutcome while the other folders are
 * still tried. The count is moved on only for a complete set, so after a failed run the next one
 * picks the same slot again.
 */
#include "till/setup/backupsets.h"

#include "platform/paths/paths.h"
#include "platform/text/dateformat.h"
#include "till/setup/foldercopy.h"

#include <exception>
#include <filesystem>
#include <system_error>

namespace qem::till::setup {

namespace {

namespace fs = std::filesystem;

// The word names the source folder, starts the slot folder's name and marks the folder in the
// outcome; busy and done are the progress texts shown before and after its copy.
struct FolderTexts {
    std::string_view word;
    std::string_view busy;
    std::string_view done;
};

constexpr FolderTexts FolderStages[] = {
    {"PERMDATA", "Do Permdata Backup Plase Wait.", "Permdata Backup Complete."},
    {"TEMPDATA", "Do TEMPDATA Backup Plase Wait.", "TEMPDATA Backup Complete."},
    {"CONFIGDATA", "Do CONFIGDATA Backup Plase Wait.", "CONFIGDATA Backup Complete."},
};

std::string sourceFolder(std::string_view word) { return "C:\\QemPos\\" + std::string(word); }

// Gives false for a file system error as well as for an exception, so the caller has one case to
// handle. A folder left from an earlier round is no error, which lets slots be used again.
bool makeSlotFolder(const std::string& folder)
{
    try {
        std::error_code error;
        fs::create_directories(paths::resolve(folder), error);
        return !error && fs::is_directory(paths::resolve(folder), error);
    } catch (const std::exception&) {
        return false;
    }
}

// Steps a to c of one folder word: count, slot folder, copy.
void backUpFolder(const FolderTexts& folder, int slot, BackupProgress& progress, BackupOutcome& outcome)
{
    progress.action("Calculating File Count");
    fs::path source;
    std::vector<std::string> entries;
    try {
        source = paths::resolve(sourceFolder(folder.word));
        // Read before the copy, because the number of entries sets the length of the progress
        // display.
        entries = dataFolderEntries(source);
    } catch (const std::exception&) {
        // A data folder that cannot be reached has nothing to copy; the set is then not whole.
        outcome.failedFiles.push_back(std::string(folder.word));
        return;
    }
    progress.action("Create Backup Folder");
    const std::string target = backupSetFolder(folder.word, slot);
    if (!makeSlotFolder(target)) {
        outcome.missingFolders.push_back(std::string(folder.word));
        return;
    }
    progress.action("Copy Backup Files Please Wait");
    progress.begin(folder.busy, static_cast<int>(entries.size()));
    // copyDataFolder returns the names it could not copy; the folder word goes in front, since the
    // same name may occur in more than one folder.
    for (const auto& name : copyDataFolder(source, paths::resolve(target), progress))
        outcome.failedFiles.push_back(std::string(folder.word) + "\\" + name);
}

}  // namespace

int readBackupCount() { return settings::BackupIniFile().read(settings::backup::BackUpNu::Count); }

// A count of 1 gives slot 2 as long as there are more slots than one; a count equal to
// BackupSlotCount, or one outside the range such as 0, gives slot 1.
int nextBackupSlot(int count) { return count >= 1 && count < BackupSlotCount ? count + 1 : 1; }

std::string backupSetFolder(std::string_view folderWord, int slot)
{
    // PERMDATA and slot 2 give C:\ShiftBackUp\PERMDATA2.
    return "C:\\ShiftBackUp\\" + std::string(folderWord) + std::to_string(slot);
}

BackupOutcome makeBackupSet(const clock::Clock& clock, std::string_view shiftLabel, BackupProgress& progress)
{
    BackupOutcome outcome;
    int count = 1;
    try {
        count = readBackupCount();
    } catch (const std::exception&) {
        // An unreadable record counts as the first slot, as a missing one does.
    }
    outcome.slot = nextBackupSlot(count);
    for (const FolderTexts& folder : FolderStages) {
        progress.stage(folder.busy);
        backUpFolder(folder, outcome.slot, progress, outcome);
        progress.stage(folder.done);
        // The stage text is blanked between folders but not after the last one, whose closing text
        // stays on display.
        if (folder.word != FolderStages[std::size(FolderStages) - 1].word)
            progress.stage("");
    }
    // Returns before the ini file is touched, so the count still names the earlier set.
    if (!outcome.complete())
        return outcome;
    // The clock is read once, so date and time belong to the same moment even around midnight.
    const auto now = clock.now();
    settings::BackupIniFile record;
    record.write(settings::backup::Slot::Date(outcome.slot), text::dateToStr(now));
    record.write(settings::backup::Slot::Time(outcome.slot), text::timeToStr(now));
    record.write(settings::backup::Slot::Shift(outcome.slot), shiftLabel);
    // Last: only now does the slot hold a whole set that the restorers may take.
    record.write(settings::backup::BackUpNu::Count, outcome.slot);
    return outcome;
}

std::vector<std::string> backupFailureMessages(const BackupOutcome& outcome)
{
    // One message for each missing folder, with the same text: two missing folders give it twice.
    std::vector<std::string> messages(outcome.missingFolders.size(), "Backup Directory invalid");
    // The failed files share a single message, one to a line, instead of one message each.
    if (!outcome.failedFiles.empty()) {
        std::string text = "These files could not be copied into backup set " + std::to_string(outcome.slot) + ":";
        for (const auto& file : outcome.failedFiles)
            text += "\n\r" + file;
        messages.push_back(text);
    }
    if (!outcome.complete())
        messages.push_back("Backup set " + std::to_string(outcome.slot) +
                           " is not complete. The last complete set stays the newest.");
    return messages;
}

}  // namespace qem::till::setup
