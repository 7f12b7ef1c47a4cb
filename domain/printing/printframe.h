#pragma once
// The frame every printed report and slip of the till shares: the lines go to the printer as one
// raw job under the report's title, the paper is fed, and the slot's printer gets its cut code.
// The back office's line-printer reports print through it too, as jobs that end with nothing.
// The printer's name and the feed count come from section [Printers] of the till's settings.
//
// Every printed line passes through print(), the one place where text meets the printer: it goes in
// the station's character set (the regional code page), as the station's printers read it, or as
// UTF-8 to a job through the printer driver, which draws the text itself.

#include "common/printer/rawprinter.h"
#include "common/settings/qemposini.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::domain::printing {

// A printer of the till: its slot (1 "Receipt", 2 "Report", 3 "Shift", 4 "Drop"), the [Printers]
// key naming it, and the key of its feed count with the count its reader takes when it is missing.
struct PrinterSlot {
    int slot;
    const qem::settings::QemPosKey<std::string>& printer;
    const qem::settings::QemPosKey<int>& feeds;
    int defaultFeeds;
};

inline constexpr PrinterSlot ReceiptPrinterSlot{1, qem::settings::qempos::Printers::Receipt,
                                                qem::settings::qempos::Printers::Line1,
                                                qem::settings::qempos::Printers::Line1.def};
inline constexpr PrinterSlot ReportPrinterSlot{2, qem::settings::qempos::Printers::Report,
                                               qem::settings::qempos::Printers::Line2,
                                               qem::settings::qempos::Printers::Line2.def};
inline constexpr PrinterSlot DropPrinterSlot{4, qem::settings::qempos::Printers::Drop,
                                             qem::settings::qempos::Printers::Line4,
                                             qem::settings::qempos::Printers::Line4.def};

// How the lines are written: as the programs hold texts, or as bytes read back from a file the
// station wrote (a stored shift report), which are in its character set already.
enum class LineText { Utf8, StationBytes };

// What follows the lines: the paper fed and the slot's cut code, the feed alone (a sheet torn off
// by hand), or nothing (a line of a running record).
enum class JobEnd { FeedAndCut, FeedOnly, Nothing };

struct PrintJob {
    // The till's slot whose cut code ends the job; none for a job that ends without a cut.
    std::optional<PrinterSlot> printer;
    std::string printerName;  // empty: the system's default printer
    std::string title;
    int feeds = 1;  // below one, one line is still fed
    LineText text = LineText::Utf8;
    JobEnd end = JobEnd::FeedAndCut;
    // A raw spooler job or text through the printer driver; none keeps what the printer has.
    std::optional<printer::TSpoolType> spoolType = std::nullopt;
};

// The printer a [Printers] entry names where the entry may carry its port after " on ": the text
// before the first " on ".
std::string printerBeforeOn(std::string_view entry);

// The job for a slot as the settings name its printer and feed count now.
PrintJob printJobFor(const PrinterSlot& printer, std::string title);

// What the cashier is told when a report did not print; `what` names it ("The shift report").
std::string notPrintedWarning(std::string_view what);

// Sends a slot's cut code after its job: the till drives its cutters through its slip printer.
class PaperCutter {
public:
    virtual ~PaperCutter() = default;
    // Cuts the paper after a slip or report when the slot's printer has a cutter to drive.
    virtual void SendPrinterCodes(int slot, const qem::settings::QemPosKey<std::string>& printer) = 0;
};

class PrintFrame {
public:
    // Both must outlive the frame: `printer` prints the lines, `cutter` sends the cut code.
    PrintFrame(printer::TRAWPrinter& printer, PaperCutter& cutter);
    // A frame without a cutter, for jobs that end without a cut.
    explicit PrintFrame(printer::TRAWPrinter& printer);

    // True when the spooler took the whole job; the lines after a refused one are dropped. A
    // printer that cannot be opened takes nothing and says nothing; the cut code is sent in any
    // case. Throws CharsetError, printing nothing, when the station's code page is unknown;
    // std::logic_error, printing nothing, for a job ending in a cut without a slot or cutter; and
    // the printer's PrinterIoError of a job through the driver, after dropping that job.
    bool print(const PrintJob& job, const std::vector<std::string>& lines);

private:
    bool printLines(const PrintJob& job, const std::vector<std::string>& bytes);

    printer::TRAWPrinter& printer_;
    PaperCutter* cutter_ = nullptr;
};

}  // namespace qem::domain::printing
