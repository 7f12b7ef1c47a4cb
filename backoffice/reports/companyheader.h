#pragma once
// The company block that heads the office's reports: the company's name centred at the top, the
// address lines one under another at the left, "Tel Nu." with the telephone, "Vat Reg Nu :" with
// the VAT number, the report's title centred, and the date of printing at the left edge with the
// time at the right.

#include "platform/report/report.h"
#include "platform/report/rows.h"

#include <memory>
#include <string>

namespace qem::backoffice::reports {

// The name of the title's label, for a report that sets its title as it runs.
inline constexpr const char* kTitleItem = "Title";

// A band `width` wide whose fields read `company` (the Company row); it must outlive the report.
report::Band companyHeaderBand(report::RowSource& company, std::string title, int width);

// The site's Company row, as the block reads it. Throws the engine's errors when it cannot be read.
std::unique_ptr<report::RowSource> companyRows();

}  // namespace qem::backoffice::reports
