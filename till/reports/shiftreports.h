#pragma once
// The reports on shifts and pump sales: the stored report of a closed shift, litres and money per
// pump and hose or per grade over a range of shifts (the pump history), and the deliveries of one
// shift, from the open shift's tables or from the copy in a closed shift's folder.

#include "domain/printing/reportlines.h"
#include "platform/clock/localdatetime.h"
#include "platform/db/database.h"
#include "till/reports/reportrange.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qem::till::reports {

// A shift the reports cannot read: no such number, a shift not closed yet, no folder or file.
class NoSuchShift : public domain::printing::ReportRefusal {
public:
    // "Shift Number " + the shift as typed + " does not exist!"
    explicit NoSuchShift(std::string_view typedShift);
};

// The shift a typed text names: only a positive whole number written in digits names one, so a
// typed text never reaches beyond the shifts' folder. Throws NoSuchShift.
int shiftNumberOf(std::string_view typedShift);

// The lines of C:\QemPos\Shifts\<shift>.Sft as stored, the shift as typed. Throws NoSuchShift.
domain::printing::ReportLines storedShiftReport(std::string_view typedShift);

// "LITERS & MONEY PER MONTH": the history's litres and money per pump and hose of pumps 1 to
// `pumpCount` for the shifts of the range.
domain::printing::ReportLines litresPerPump(const ReportRange& range, int pumpCount);

// The grade name of a pump's hose.
using GradeOfHose = std::function<std::string(int pump, int hose)>;

// "Sales Per Grade": the history's litres and money per grade (the first six of Grade) for the
// shifts of the range.
domain::printing::ReportLines salesPerGrade(const ReportRange& range, const GradeOfHose& gradeOf);

// Where the deliveries of a shift are: the open shift's TempData, or the folder of a closed
// shift. Throws NoSuchShift for a shift above the open one (it has none yet) or without a folder.
db::Database shiftDeliveries(int shift, int currentShift);

// "Pump Transaction Listing": every delivery of the shift whose tables are in `folder`.
domain::printing::ReportLines pumpTransactions(int shift, const db::Database& folder, clock::LocalDateTime now);

}  // namespace qem::till::reports
