#pragma once
// Text handed to the graphics printer, line by line, instead of a raw spooler job.

#include <stdexcept>
#include <string_view>

namespace qem::printer {

// An input/output failure of the text document; raised to the caller of the printer.
class PrinterIoError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TextPrinter {
public:
    virtual ~TextPrinter() = default;

    // Each throws PrinterIoError when the printer refuses.
    virtual void open() = 0;
    // Text as a text file carries it: CR LF ends a line, FF ends a page.
    virtual void write(std::string_view text) = 0;
    virtual void close() = 0;
    // Drops the document in progress so that nothing more of it prints; nothing without one.
    virtual void abort() = 0;
};

}  // namespace qem::printer
