#pragma once
// The log-in's view of PermData `Attend`: the station's look-up of a person, closing each table
// with the till's lock-file clean-up, and the till's own uses of it.

#include "common/tablemodel/tablemodel.h"
#include "domain/staff/attendanttable.h"
#include "domain/staff/rights.h"
#include "platform/log/apperrorlog.h"
#include "till/core/settings/tillsettings.h"

#include <string_view>
#include <vector>

namespace qem::till::accounts {

class Attendants : public domain::staff::AttendantTable {
public:
    // Both must outlive this object.
    Attendants(const core::settings::TillSettings& settings, const log::AppErrorLog& appErrorLog);

    // Every row into `rows`, in the order of `AttendantNo`. Throws the engine's errors.
    void list(tablemodel::TableModel& rows) const;

    // Every row that may work and holds `right`. Throws the engine's errors.
    std::vector<domain::staff::AttendantRecord> holding(domain::staff::Right right) const;

    // TMainScreen.AssignUserRights: found, `rights` takes the row's One..Nineteen and the
    // result is its Status; not found, false with `rights` unchanged. A table failure is
    // written to AppError.log and answers false.
    bool AssignUserRights(std::string_view name, domain::staff::RightFlags& rights) const;

private:
    const log::AppErrorLog* appErrorLog_;
};

}  // namespace qem::till::accounts
