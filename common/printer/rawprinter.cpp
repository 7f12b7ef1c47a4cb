/*
 * Runs a print job as a climb through the states Closed, PrinterOpen, DocumentStarted and
 * PageStarted, and back down again. BeginDoc climbs as far as the spooler lets it; EndDoc and
 * Abort descend and release the printer handle. Jobs in file mode skip the middle states and go to
 * the graphics printer. The mode is copied to jobType_ when a job starts, so changing SpoolType
 * midway does not redirect the job in progress.
 */
#include "common/printer/rawprinter.h"

namespace qem::printer {

namespace {

constexpr std::string_view rawDataType = "RAW";
constexpr std::string_view rawLineEnd = "\x0A\x0D";  // LF then CR, as the slip printers expect
constexpr std::string_view textLineEnd = "\r\n";

}  // namespace

TRAWPrinter::TRAWPrinter(RawSpooler& spooler, TextPrinter* graphicsPrinter)
    : spooler_(spooler), graphicsPrinter_(graphicsPrinter)
{
}

TRAWPrinter::~TRAWPrinter()
{
    // An unfinished job is dropped rather than printed. An exception leaving a destructor would
    // end the program, hence the catch.
    if (state_ != JobState::Closed) {
        try {
            Abort();
        } catch (const PrinterIoError&) {
            // Nothing left to tell: the component goes away with its job.
        }
    }
}

bool TRAWPrinter::BeginDoc()
{
    if (state_ == JobState::PageStarted)
        return true;
    // Only from Closed: a raw job that stopped partway goes on as a raw job, whatever SpoolType
    // says by now.
    if (SpoolType == TSpoolType::stFile && state_ == JobState::Closed) {
        if (!graphicsPrinter_)
            throw PrinterIoError("no graphics printer to print on");
        // Comes before the state change, so when it throws the component is still Closed.
        graphicsPrinter_->open();
        jobType_ = TSpoolType::stFile;
        state_ = JobState::PageStarted;
        return true;
    }
    return beginRawDoc();
}

bool TRAWPrinter::beginRawDoc()
{
    // Each step runs only from the state before it, so a repeated call resumes where the last one
    // failed. If startPage() failed, the state is DocumentStarted and the next call tries the page
    // alone.
    if (state_ == JobState::Closed) {
        jobType_ = TSpoolType::stPrinter;
        // The name found is kept in PrinterName, so later jobs use it without asking again.
        if (PrinterName.empty())
            GetDefaultPrinter();
        if (!PrinterName.empty())
            printer_ = spooler_.openPrinter(PrinterName);
        if (printer_)
            state_ = JobState::PrinterOpen;
    }
    if (state_ == JobState::PrinterOpen && printer_->startDocument(DocumentTitle, rawDataType))
        state_ = JobState::DocumentStarted;
    if (state_ == JobState::DocumentStarted && printer_->startPage())
        state_ = JobState::PageStarted;
    return state_ == JobState::PageStarted;
}

bool TRAWPrinter::EndDoc()
{
    if (jobType_ == TSpoolType::stFile && state_ != JobState::Closed) {
        // Set before close(), which may throw; the component is then ready for a new job.
        state_ = JobState::Closed;
        graphicsPrinter_->close();
        return true;
    }
    return endRawDoc();
}

bool TRAWPrinter::endRawDoc()
{
    // A step that fails keeps its state and makes the result false, so EndDoc can be called again.
    if (state_ == JobState::PageStarted && printer_->endPage())
        state_ = JobState::DocumentStarted;
    if (state_ == JobState::DocumentStarted && printer_->endDocument())
        state_ = JobState::PrinterOpen;
    if (state_ == JobState::PrinterOpen) {
        printer_.reset();
        state_ = JobState::Closed;
    }
    return state_ == JobState::Closed;
}

bool TRAWPrinter::Abort()
{
    if (jobType_ == TSpoolType::stFile && state_ != JobState::Closed) {
        state_ = JobState::Closed;
        graphicsPrinter_->abort();
        return true;
    }
    // Relies on the order of the JobState values: only a started document has anything to abort.
    if (state_ > JobState::PrinterOpen && printer_->abort())
        state_ = JobState::PrinterOpen;
    if (state_ == JobState::PrinterOpen) {
        printer_.reset();
        state_ = JobState::Closed;
    }
    return state_ == JobState::Closed;
}

bool TRAWPrinter::Write(std::string_view text)
{
    if (jobType_ == TSpoolType::stFile && state_ == JobState::PageStarted) {
        graphicsPrinter_->write(text);
        return true;
    }
    return WriteBuffer(text.data(), text.size()) == text.size();
}

bool TRAWPrinter::WriteLn(std::string_view text)
{
    std::string line(text);
    line += jobType_ == TSpoolType::stFile && state_ == JobState::PageStarted ? textLineEnd : rawLineEnd;
    return Write(line);
}

void TRAWPrinter::NewLine()
{
    Write("\x0A");
}

void TRAWPrinter::NewPage()
{
    Write("\x0C");
}

std::size_t TRAWPrinter::WriteBuffer(const char* buffer, std::size_t count)
{
    // In a file job the page is open but printer_ is null, so the mode has to be checked too.
    if (state_ != JobState::PageStarted || jobType_ != TSpoolType::stPrinter)
        return 0;
    return printer_->write(buffer, count);
}

bool TRAWPrinter::GetDefaultPrinter()
{
    PrinterName = printerNameFromEntry(spooler_.defaultPrinterEntry());
    return !PrinterName.empty();
}

std::string printerNameFromEntry(std::string_view entry)
{
    const auto first = entry.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    entry.remove_prefix(first);
    // Without a comma the whole rest is the name. "  Star,drv,port" gives "Star".
    return std::string(entry.substr(0, entry.find(',')));
}

}  // namespace qem::printer
