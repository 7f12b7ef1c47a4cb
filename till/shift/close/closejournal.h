#pragma once
// The record of a shift close that has committed but not yet done every step that lies outside
// the tables: it is written in the close's transaction, each file step marks itself done, and the
// last step removes it together with the company record's update. A till that dies in between
// finds it at its next start and finishes the close from there.
//
// Before its transaction the close marks itself begun (a row of the shift without its new shift);
// the transaction turns the mark into the record. A mark found at a start is a close that died
// before its commit.

#include "platform/db/database.h"
#include "till/shift/close/shiftcloserun.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qem::till::shift::close {

enum class FileStep : std::uint32_t {
    ReportFiled = 1,
    ShiftNumberWritten = 2,
    SettingsWritten = 4,
    TraceFiled = 8,
    TraceEmptied = 16,
    OldShiftRemoved = 32,
};

struct PendingClose {
    int Shift = 0;     // the shift closed
    int NewShift = 0;  // the shift it started
    std::string TillName;
    std::vector<std::string> Report;  // this close's part of the report
    std::uintmax_t ReportOffset = 0;  // the report file's size before this close
    bool PrintReport = false;
    std::vector<SettingAfterCommit> Settings;
    std::uint32_t Done = 0;

    bool done(FileStep step) const { return (Done & static_cast<std::uint32_t>(step)) != 0; }
};

namespace closejournal {

db::Database folder();
// Commits the mark of a close of `shift` begun, outside any close's transaction.
void markBegun(int shift, const std::string& tillName);
// The shift of a close marked begun that never committed, if any.
std::optional<int> begun();
// Removes the mark of a close of `shift` that did not commit; a committed record stays.
void forgetBegun(int shift);
// Inside the caller's transaction, which must include folder(); the mark becomes the record.
void record(const PendingClose& close);
// The committed close left to finish, if any.
std::optional<PendingClose> pending();
void markDone(int shift, FileStep step);
// Inside the caller's transaction.
void remove(int shift);

}  // namespace closejournal
}  // namespace qem::till::shift::close
