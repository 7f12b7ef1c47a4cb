/*
 * Stores one person as a row of Attend, through a table opened and closed within the call, so the
 * code under test opens Attend for itself. All nineteen rights are written, the false ones too.
 */
#include "domain/staff/tests/attendrows.h"

#include "platform/db/table.h"
#include "tables/attendrights.h"
#include "tables/fieldnames.h"

namespace qem::domain::staff::testing {

void appendAttendant(const AttendantRecord& person)
{
    namespace f = field::Attend;
    db::Table attend("PermData", "Attend");
    attend.open();
    attend.append();
    attend.fieldByName(f::AttendantNo).setAsInteger(person.number);
    attend.fieldByName(f::AttendantName).setAsString(person.name);
    attend.fieldByName(f::Password).setAsString(person.password);
    attend.fieldByName(f::Status).setAsBoolean(person.status);
    // Named apart from the product's right fields, so that a test sees their order.
    for (int n = 1; n <= kRightCount; ++n)
        attend.fieldByName(tables::kAttendRights[n - 1]).setAsBoolean(person.rights.has(static_cast<Right>(n)));
    // The field values set above belong to the appended row, which post stores before the table is
    // closed.
    attend.post();
    attend.close();
}

}  // namespace qem::domain::staff::testing
