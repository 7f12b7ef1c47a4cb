#pragma once
// A report as the lines it prints, and the walk over a table that the reports share.

#include "platform/clock/localdatetime.h"
#include "platform/db/table.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace qem::domain::printing {

using ReportLines = std::vector<std::string>;

// A report that refuses to print, with the message that tells why.
class ReportRefusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Calls `visit` on every row of the table in the table's order, then closes it. Throws the
// engine's errors when the table cannot be opened or a row cannot be read.
void forEachRow(db::Table& table, const std::function<void(db::Table&)>& visit);

// Appends `more` to `lines`.
void append(ReportLines& lines, const ReportLines& more);

// Today's date and the time, two blanks between.
std::string printedAtLine(clock::LocalDateTime now);

}  // namespace qem::domain::printing
