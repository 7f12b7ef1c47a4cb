#pragma once
// The range a report covers, as its dialog leaves it: account, product, attendant or shift
// numbers from RangeFrom to RangeTo, both included, and the accounting period of the statements.
// One object serves every dialog and report of the reports window.

namespace qem::till::reports {

struct ReportRange {
    double RangeFrom = 0;
    double RangeTo = 0;
    int RangePeriod = 1;
    // Set when the report's dialog was accepted.
    bool RangeChosen = false;

    bool contains(double number) const { return RangeFrom <= number && number <= RangeTo; }
};

}  // namespace qem::till::reports
