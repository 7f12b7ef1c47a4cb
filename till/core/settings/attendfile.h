#pragma once
// Keeps the attendant table healthy across shift closes: clears the attendants' shift totals,
// and restores the table from the shift backup sets when it no longer opens with its indexes.

#include "platform/log/errorlog.h"
#include "till/core/settings/tillsettings.h"

#include <string_view>
#include <vector>

namespace qem::till::core::settings {

class AttendantFile {
public:
    // Both must outlive this object; the settings are read at each call.
    AttendantFile(const TillSettings& settings, const log::ErrorLog& log);

    // True when Attend opens on its primary index and on AttName and TagNum; every index is
    // tried, and each failure writes its line to Error.Log.
    bool TestAttendFile() const;

    // Sets SaleTotal, CarTotal and LiterTotal of every attendant to 0. A table failure ends the
    // clearing silently, leaving the remaining rows as they were.
    void ClearAttendantTotals() const;
    // The same clearing for a caller that runs it inside its own transaction: a failure is thrown.
    void clearShiftTotals() const;

    // When the test fails, restores Attend from the backup sets, newest first, until it passes.
    void CheckAttendFile() const;

    // Replaces the table in PermData with the copy in backup slot `slot`. The live table is
    // left alone unless that copy exists and opens, so a missing or broken set loses nothing.
    bool RestoreTableFiles(std::string_view table, int slot) const;

private:
    void note(std::string_view line) const;
    void testAround(std::string_view when) const;

    const TillSettings* settings_;
    const log::ErrorLog* log_;
};

// The backup slots the restore tries for a [BackUpNu] Count of `count`: the backup window moves
// Count onto a slot only once the set in it is complete, so the newest set is slot Count itself,
// and the ones before it (1 wraps to 7) are older.
std::vector<int> restoreSlotsNewestFirst(int count);

}  // namespace qem::till::core::settings
