#pragma once
// The print of a shift's report on the till's shift printer ([Printers] Shift, the default
// printer when unset): the report file line by line, [Printers] Line3 line feeds (at least one),
// then the printer's cut code. A report that cannot be read shows "Printer Not Set up"; a printer
// that cannot be opened drops the lines without a word, as the raw printer does.

#include "common/printer/rawprinter.h"
#include "platform/ui/prompter.h"

#include <functional>

namespace qem::shift {

inline constexpr const char* PrinterNotSetUp = "Printer Not Set up";

// `SendPrinterCodes` cuts the paper (slot 3, "Shift").
void PrintShiftReport(int shift, TRAWPrinter& RPrint, const std::function<void()>& SendPrinterCodes,
                      ui::Prompter& prompter);

}  // namespace qem::shift
