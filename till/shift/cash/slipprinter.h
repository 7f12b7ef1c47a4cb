#pragma once
// Printing a cash office slip on the main screen's slip printer: its lines, the [Printers] Line4
// feeds (at least one), and then the cut of printer slot 4, "Drop".

#include "common/printer/rawprinter.h"
#include "common/settings/qemposini.h"
#include "till/core/drawerandcutter.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::till::cash {

// The printer slot whose cutter and drawer serve the cash office: slot 4, "Drop".
inline constexpr int kDropSlot = 4;

struct Slip {
    const QemPosKey<std::string>& printer;  // the [Printers] key naming the printer
    std::string title;
    std::vector<std::string> lines;
};

// The printer a [Printers] entry names: any text from the first " on " is the port's.
std::string slipPrinterName(std::string_view entry);

// The bytes a slip's line is sent as: the station's character set, as the printer takes it.
std::string slipText(std::string_view line);

// True when the whole slip reached the spooler; a job left unfinished is dropped.
bool printSlip(TRAWPrinter& printer, DrawerAndCutter& drawer, const Slip& slip);

}  // namespace qem::till::cash
