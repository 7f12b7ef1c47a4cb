#pragma once
// People for a test station's PermData `Attend`.

#include "domain/staff/attendanttable.h"

namespace qem::domain::staff::testing {

// Appends `person` to `Attend` (the table must exist), its password as given and every right
// it does not hold cleared.
void appendAttendant(const AttendantRecord& person);

}  // namespace qem::domain::staff::testing
