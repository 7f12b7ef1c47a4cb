#pragma once
// The print of a closed shift's report on the till's shift printer ([Printers] Shift, the default
// printer when unset): the report file's lines as the file holds them, [Printers] Line3 line feeds
// (at least one), the printer's cut code, through the till's print frame. A report that cannot be
// read shows "Printer Not Set up"; one the printer did not take is told to the cashier.

#include "domain/printing/printframe.h"
#include "platform/ui/prompter.h"

namespace qem::till::shift::close {

inline constexpr const char* PrinterNotSetUp = "Printer Not Set up";

inline constexpr domain::printing::PrinterSlot ShiftPrinterSlot{
    3, settings::qempos::Printers::Shift, settings::qempos::Printers::Line3, settings::qempos::Printers::Line3.def};

void PrintShiftReport(int shift, domain::printing::PrintFrame& frame, ui::Prompter& prompter);

}  // namespace qem::till::shift::close
