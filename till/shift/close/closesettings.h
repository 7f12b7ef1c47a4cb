#pragma once
// What a shift close reads once, before it changes anything: the settings of QemPos.Ini it
// needs and the active period of the company record.

#include <stdexcept>
#include <string>

namespace qem::till::shift::close {

struct ShiftCloseSettings {
    bool Password = false;      // [Main] Password: the cashier is logged out, the log-ins emptied
    bool PrintAtShift = false;  // [Main] PrintAtShift
    std::string TillNumber;     // [Main] TillNumber: the report's unit name, the company field
    std::string CompanyName;    // [Company] Company
    int ActivePeriod = 0;       // Company.Period
};

class CompanyUnreadable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws CompanyUnreadable when the company record cannot be read, IniError when the settings
// file cannot.
ShiftCloseSettings readShiftCloseSettings();

}  // namespace qem::till::shift::close
