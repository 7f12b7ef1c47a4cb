#pragma once
// PermData `Attend` as the log-in reads it: a person's stored password, enable switch and rights.

#include "domain/staff/openedtable.h"
#include "domain/staff/rights.h"
#include "platform/db/table.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::domain::staff {

struct AttendantRecord {
    std::int64_t number = 0;
    std::string name;
    std::string password;  // as stored: a salted hash
    bool status = false;   // the person may work
    RightFlags rights;
};

// The nineteen right flags of the `Attend` row a table stands on.
RightFlags rightsOfRow(db::Table& row);

// Each look-up opens `Attend` for itself and closes it before it returns; `afterClose` runs
// at each close (the till deletes its shared folders' lock files there).
class AttendantTable {
public:
    explicit AttendantTable(std::function<void()> afterClose);

    // The row whose `AttendantName` is `name` as the `AttName` index compares it (exactly).
    // Throws the engine's errors.
    std::optional<AttendantRecord> find(std::string_view name) const;

    // Every row, in the order of `AttendantNo`. Throws the engine's errors.
    std::vector<AttendantRecord> all() const;

    // `Attend` open in the order of `AttendantNo`, for a grid of its rows. Throws the engine's
    // errors.
    OpenedTable openInNumberOrder() const;

private:
    std::function<void()> afterClose_;
};

}  // namespace qem::domain::staff
