#pragma once
// TRAWPrinter: sends plain text, with the printer's own control bytes embedded, straight to a
// named printer as a raw spooler job, so character set, spacing, cut and drawer kick are the
// printer's own. With SpoolType stFile the same text goes to the graphics printer instead.
//
// Every job: set PrinterName (and SpoolType, DocumentTitle), BeginDoc, writes, EndDoc. A job that
// cannot start leaves the printer in the state it reached; writes then send nothing and return
// false, and EndDoc unwinds from there.

#include "common/printer/rawspooler.h"
#include "common/printer/textprinter.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace qem::printer {

enum class TSpoolType { stPrinter, stFile };

class TRAWPrinter {
public:
    enum class JobState { Closed = 0, PrinterOpen = 1, DocumentStarted = 2, PageStarted = 3 };

    // The spooler and the graphics printer must outlive the component; without a graphics
    // printer, a stFile job fails with PrinterIoError.
    explicit TRAWPrinter(RawSpooler& spooler, TextPrinter* graphicsPrinter = nullptr);
    ~TRAWPrinter();
    TRAWPrinter(const TRAWPrinter&) = delete;
    TRAWPrinter& operator=(const TRAWPrinter&) = delete;

    std::string DocumentTitle;
    std::string PrinterName;  // empty: the default printer, looked up at the next BeginDoc
    TSpoolType SpoolType = TSpoolType::stPrinter;

    // True when a page is open. A second call while one is open changes nothing.
    bool BeginDoc();
    // True when the job is closed.
    bool EndDoc();
    // Drops the job; true when it is closed.
    bool Abort();

    // The bytes exactly as given, zero bytes included; true when all were taken.
    bool Write(std::string_view text);
    // The text, then LF CR (raw) or a text line (stFile).
    bool WriteLn(std::string_view text);
    void NewLine();
    void NewPage();
    // The number of bytes the spooler took; 0 while no raw page is open.
    std::size_t WriteBuffer(const char* buffer, std::size_t count);

    // Sets PrinterName to the default printer's name; true when there is one.
    bool GetDefaultPrinter();

    JobState jobState() const { return state_; }

private:
    bool beginRawDoc();
    bool endRawDoc();

    RawSpooler& spooler_;
    TextPrinter* graphicsPrinter_;
    std::unique_ptr<RawPrinterHandle> printer_;
    JobState state_ = JobState::Closed;
    TSpoolType jobType_ = TSpoolType::stPrinter;  // the mode of the job in progress
};

// The name part of a default printer entry: leading blanks dropped, text before the first comma.
std::string printerNameFromEntry(std::string_view entry);

}  // namespace qem::printer
