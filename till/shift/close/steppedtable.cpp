#include "till/shift/close/steppedtable.h"

#include <algorithm>
#include <exception>

namespace qem::till::shift::close {

SteppedTable::SteppedTable(ShiftCloseRun& run, std::string_view alias, std::string_view name)
    : run_(run), table_(alias, name)
{
    table_.open();
    run_.screen.resetStepBar(std::max(table_.recordCount(), 1));
}

SteppedTable::~SteppedTable()
{
    try {
        table_.close();
    } catch (const std::exception&) {
        // Closing after a failure: the failure is what the section reports.
    }
}

void SteppedTable::forEachRow(const std::function<void(db::Table&)>& visit, int limit)
{
    int taken = 0;
    for (table_.first(); !table_.eof() && (limit < 0 || taken < limit); table_.next(), ++taken) {
        visit(table_);
        run_.screen.stepStepBar(1);
    }
}

void SteppedTable::forEachTakenRow(const std::function<bool(db::Table&)>& visit)
{
    for (table_.first(); !table_.eof(); table_.next()) {
        bool taken = false;
        try {
            taken = visit(table_);
        } catch (const std::exception&) {
            // The row cannot be read; the section goes on with the next one.
        }
        if (taken)
            run_.screen.stepStepBar(1);
    }
}

void SteppedTable::forEachReadableRow(const std::function<void(db::Table&)>& visit)
{
    forEachRow([&](db::Table& row) {
        try {
            visit(row);
        } catch (const std::exception&) {
            // The row cannot be read; the section goes on with the next one.
        }
    });
}

void guarded(const std::function<void()>& work, const std::function<void()>& afterFailure)
{
    try {
        work();
    } catch (const std::exception&) {
        if (afterFailure)
            afterFailure();
    }
}

}  // namespace qem::till::shift::close
