#pragma once
// The log-in's view of PermData `Attend`: a person's stored password, enable switch and rights.

#include "common/tablemodel/tablemodel.h"
#include "platform/db/table.h"
#include "platform/log/apperrorlog.h"
#include "till/accounts/rights.h"
#include "till/core/settings/tillsettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::accounts {

struct AttendantRecord {
    std::int64_t number = 0;
    std::string name;
    std::string password;  // as stored: a salted hash
    bool status = false;   // the person may work at the till
    RightFlags rights;
};

// The nineteen right flags of the `Attend` row a table stands on.
RightFlags rightsOfRow(db::Table& row);

class Attendants {
public:
    // Both must outlive this object.
    Attendants(const core::settings::TillSettings& settings, const log::AppErrorLog& appErrorLog);

    // The row whose `AttendantName` is `name` as the `AttName` index compares it (exactly).
    // Throws the engine's errors.
    std::optional<AttendantRecord> find(std::string_view name) const;

    // Every row, in the order of `AttendantNo`. Throws the engine's errors.
    std::vector<AttendantRecord> all() const;

    // Every row into `rows`, in the order of `AttendantNo`. Throws the engine's errors.
    void list(tablemodel::TableModel& rows) const;

    // Every row that may work and holds `right`. Throws the engine's errors.
    std::vector<AttendantRecord> holding(Right right) const;

    // TMainScreen.AssignUserRights: found, `rights` takes the row's One..Nineteen and the
    // result is its Status; not found, false with `rights` unchanged. A table failure is
    // written to AppError.log and answers false.
    bool AssignUserRights(std::string_view name, RightFlags& rights) const;

private:
    const core::settings::TillSettings* settings_;
    const log::AppErrorLog* appErrorLog_;
};

}  // namespace qem::till::accounts
