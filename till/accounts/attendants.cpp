#include "till/accounts/attendants.h"

#include "till/accounts/openedtable.h"
#include "till/accounts/rightfields.h"
#include "till/core/settings/lockcleanup.h"

#include <exception>

namespace qem::till::accounts {
namespace {

constexpr std::string_view kPermData = "PermData";
constexpr std::string_view kAttend = "Attend";

AttendantRecord readRow(db::Table& table)
{
    AttendantRecord record;
    record.number = table.fieldByName(field::Attend::AttendantNo).asInteger();
    record.name = table.fieldByName(field::Attend::AttendantName).asString();
    record.password = table.fieldByName(field::Attend::Password).asString();
    record.status = table.fieldByName(field::Attend::Status).asBoolean();
    record.rights = rightsOfRow(table);
    return record;
}

}  // namespace

RightFlags rightsOfRow(db::Table& row)
{
    RightFlags rights;
    for (int n = 1; n <= kRightCount; ++n)
        rights.set(static_cast<Right>(n), row.fieldByName(RightFields[n - 1]).asBoolean());
    return rights;
}

Attendants::Attendants(const core::settings::TillSettings& settings, const log::AppErrorLog& appErrorLog)
    : settings_(&settings), appErrorLog_(&appErrorLog)
{
}

std::optional<AttendantRecord> Attendants::find(std::string_view name) const
{
    OpenedTable attend(kPermData, kAttend, "AttName", [this] { DeleteTempDataLocks(*settings_); });
    if (!attend->findKey({std::string(name)}))
        return std::nullopt;
    return readRow(*attend);
}

std::vector<AttendantRecord> Attendants::all() const
{
    OpenedTable attend(kPermData, kAttend, "", [this] { DeleteTempDataLocks(*settings_); });
    std::vector<AttendantRecord> rows;
    for (; !attend->eof(); attend->next())
        rows.push_back(readRow(*attend));
    return rows;
}

void Attendants::list(tablemodel::TableModel& rows) const
{
    OpenedTable attend(kPermData, kAttend, "", [this] { DeleteTempDataLocks(*settings_); });
    rows.load(*attend);
}

std::vector<AttendantRecord> Attendants::holding(Right right) const
{
    std::vector<AttendantRecord> rows = all();
    std::erase_if(rows, [right](const AttendantRecord& row) { return !row.status || !row.rights.has(right); });
    return rows;
}

bool Attendants::AssignUserRights(std::string_view name, RightFlags& rights) const
{
    try {
        const auto record = find(name);
        if (!record)
            return false;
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
