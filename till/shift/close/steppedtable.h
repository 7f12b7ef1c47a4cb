#pragma once
// What every report section shares: a table opened for one section with the close's step bar
// over its rows, and the guard a section runs under.

#include "platform/db/table.h"
#include "till/shift/close/shiftcloserun.h"

#include <functional>
#include <string_view>

namespace qem::till::shift::close {

// A table opened in key order for one section, the step bar over its rows (1 for an empty table);
// closed when the section ends, also after a failure.
class SteppedTable {
public:
    SteppedTable(ShiftCloseRun& run, std::string_view alias, std::string_view name);
    ~SteppedTable();
    SteppedTable(const SteppedTable&) = delete;
    SteppedTable& operator=(const SteppedTable&) = delete;

    // Each row from the first, at most `limit` of them (no limit when negative); the bar steps
    // after each.
    void forEachRow(const std::function<void(db::Table&)>& visit, int limit = -1);
    // Each row from the first; the bar steps only after the rows `visit` takes (returns true for).
    // A row that cannot be read is passed over.
    void forEachTakenRow(const std::function<bool(db::Table&)>& visit);
    // Each row from the first; a row that cannot be read is passed over, with what it wrote.
    void forEachReadableRow(const std::function<void(db::Table&)>& visit);

    db::Table& table() { return table_; }

private:
    ShiftCloseRun& run_;
    db::Table table_;
};

// Runs a section's work under its guard; a failure ends the section, `afterFailure` logs it.
void guarded(const std::function<void()>& work, const std::function<void()>& afterFailure = {});

}  // namespace qem::till::shift::close
