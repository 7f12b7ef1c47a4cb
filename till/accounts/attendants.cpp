/*
 * Answers the till's questions about attendants on top of the look-ups it inherits: the whole
 * list, those holding a right, and one person's rights by name. AssignUserRights turns a failure
 * into a logged false, while the other two let exceptions through to the caller.
 */
#include "till/accounts/attendants.h"

#include "till/core/settings/lockcleanup.h"

#include <exception>

namespace qem::till::accounts {

using domain::staff::AttendantRecord;

Attendants::Attendants(const core::settings::TillSettings& settings, const log::AppErrorLog& appErrorLog)
    : AttendantTable([&settings] { DeleteTempDataLocks(settings); }), appErrorLog_(&appErrorLog)
{
}

void Attendants::list(tablemodel::TableModel& rows) const
{
    auto attend = openInNumberOrder();
    rows.load(*attend);
}

std::vector<AttendantRecord> Attendants::holding(domain::staff::Right right) const
{
    std::vector<AttendantRecord> rows = all();
    std::erase_if(rows, [right](const AttendantRecord& row) { return !row.status || !row.rights.has(right); });
    return rows;
}

bool Attendants::AssignUserRights(std::string_view name, domain::staff::RightFlags& rights) const
{
    try {
        const auto record = find(name);
        if (!record)
            return false;
        // Copied before the status is considered, so a disabled attendant gives false with
        // `rights` already replaced; only the result says whether he may work.
        rights = record->rights;
        return record->status;
    } catch (const std::exception& error) {
        try {
            appErrorLog_->WriteAppErrorLog(error, "TMainScreen.AssignUserRights,tblAttendRights");
        } catch (const log::LogError&) {
            // The answer stays false whether or not the failure could be recorded.
        }
        return false;
    }
}

}  // namespace qem::till::accounts
