/*
 * Reads people from Attend into records that hold their own values and outlive the open table.
 * find and all keep an OpenedTable as a local, so its destructor closes the table on every way
 * out, also when reading throws. openInNumberOrder gives that object to the caller instead, and
 * the table stays open as long as the caller keeps it.
 */
#include "domain/staff/attendanttable.h"

#include "domain/staff/rightfields.h"
#include "tables/fieldnames.h"

#include <utility>

namespace qem::domain::staff {
namespace {

constexpr std::string_view kPermData = "PermData";
constexpr std::string_view kAttend = "Attend";

// The table must already stand on a row; reading does not move it.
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

AttendantTable::AttendantTable(std::function<void()> afterClose) : afterClose_(std::move(afterClose)) {}

std::optional<AttendantRecord> AttendantTable::find(std::string_view name) const
{
    // findKey searches the index the table is open on, hence AttName here and not the primary key.
    OpenedTable attend(kPermData, kAttend, "AttName", afterClose_);
    if (!attend->findKey({std::string(name)}))
        return std::nullopt;
    return readRow(*attend);
}

std::vector<AttendantRecord> AttendantTable::all() const
{
    OpenedTable attend = openInNumberOrder();
    std::vector<AttendantRecord> rows;
    for (; !attend->eof(); attend->next())
        rows.push_back(readRow(*attend));
    return rows;
}

// OpenedTable cannot be copied; returning it directly builds it in the caller's place, so it
// closes once.
OpenedTable AttendantTable::openInNumberOrder() const { return OpenedTable(kPermData, kAttend, "", afterClose_); }

}  // namespace qem::domain::staff
