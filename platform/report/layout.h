#pragma once
// Lays a report out on pages over its rows: see report.h for the order of the bands.

#include "platform/clock/localdatetime.h"
#include "platform/report/page.h"
#include "platform/report/report.h"
#include "platform/report/rows.h"
#include "platform/text/regionalsettings.h"

#include <vector>

namespace qem::report {

struct LayoutContext {
    clock::LocalDateTime printedAt;  // what Date and Time items print
    const text::RegionalSettings* settings = nullptr;  // null: the current ones
};

// The report's pages: at least one, even without rows. Walks `rows` from the first row, and each
// item's own data from its first row. ReportError when an item names a field its data lacks.
std::vector<Page> layoutReport(Report& report, RowSource& rows, const LayoutContext& context);

}  // namespace qem::report
