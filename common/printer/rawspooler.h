#pragma once
// The spooler as TRAWPrinter sees it: a printer is opened, one raw document with one page is
// started on it, bytes are written, and the steps are undone in reverse. Each step reports
// whether it worked so the printer can go on from where a failed start stopped.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace qem::printer {

// An open printer; destroying it closes the printer.
class RawPrinterHandle {
public:
    virtual ~RawPrinterHandle() = default;

    virtual bool startDocument(std::string_view title, std::string_view dataType) = 0;
    virtual bool startPage() = 0;
    // Returns the number of bytes the spooler took.
    virtual std::size_t write(const char* bytes, std::size_t count) = 0;
    virtual bool endPage() = 0;
    virtual bool endDocument() = 0;
    // Drops the started document so that nothing of it prints.
    virtual bool abort() = 0;
};

class RawSpooler {
public:
    virtual ~RawSpooler() = default;

    // Null when the printer is unknown or the spooler cannot be reached.
    virtual std::unique_ptr<RawPrinterHandle> openPrinter(std::string_view name) = 0;
    // The default printer entry ("name" or "name,driver,port"); empty when there is none.
    virtual std::string defaultPrinterEntry() = 0;
};

}  // namespace qem::printer
