#pragma once
// What the reports ask of the screen: the range dialogs and the sale log's window. The reports
// window shows them; tests answer in their place.

#include "till/reports/reportrange.h"

#include <optional>
#include <string>

namespace qem::till::reports {

class ReportDialogs {
public:
    virtual ~ReportDialogs() = default;

    // Each range dialog leaves RangeChosen set when it was accepted, the range then holding what
    // its fields showed, and clear when it was cancelled.
    // Accounts and a period ("Select Debtors for printing").
    virtual void SelectDebtors(ReportRange& range) = 0;
    // Product numbers ("Select Sundries for printing").
    virtual void SelectSundries(ReportRange& range) = 0;
    // Attendant numbers ("Select Attendants for printing").
    virtual void SelectAttendants(ReportRange& range) = 0;
    // Shift numbers ("Select Shits"); the range starts at 0 to 0.
    virtual void SelectShifts(ReportRange& range) = 0;
    // The shift dialog asking a single shift ("Shift Nu"): the text typed, nothing when cancelled.
    virtual std::optional<std::string> SelectShiftNumber() = 0;

    // The open shift's sale log, to read only.
    virtual void ShowSaleLog() = 0;
};

}  // namespace qem::till::reports
