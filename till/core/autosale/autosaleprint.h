#pragma once
// The printed records of auto-sale mode, all on the receipt printer ([Printers] Receipt): one line
// per auto sale, the attendants' drop sheet and the shift's log-in slip that heads the printed
// sales. Each builder gives the lines; the printers send them as one raw job.

#include "domain/printing/printframe.h"

#include <string>
#include <vector>

namespace qem::till::core::autosale {

// The time, pump, attendant and money columns of one auto sale (widths 9, 2, 12 and 9, the money
// right-aligned).
std::string autoSaleLine(const std::string& time, const std::string& pump, const std::string& attendant,
                         const std::string& money);

// What the drop sheet's head names.
struct DropSheetHead {
    std::string tillNumber;   // [Main] TillNumber
    std::string shiftNumber;  // as the main screen shows it
    std::string cashierName;  // as the main screen shows it
    std::string date;         // short date format
    std::string time;         // long time format
};

// The sheet for every AutoAtt row in table order: name, sales and drops per attendant, then room
// for the attendant's signature. A table without rows still gives one (blank) row line.
std::vector<std::string> dropSheetLines(const DropSheetHead& head);

// The log-in slip of the shift: every Login row's log-in and log-out.
std::vector<std::string> shiftSlipLines();

// The jobs as the settings name the receipt printer now: the drop sheet goes to the printer
// before " on " and ends with [Printers] Line4 feeds; the line and the slip go as they stand.
domain::printing::PrintJob autoSaleLineJob();
domain::printing::PrintJob dropSheetJob();
domain::printing::PrintJob shiftSlipJob();

}  // namespace qem::till::core::autosale
