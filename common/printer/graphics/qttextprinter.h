#pragma once
// The text of an stFile job drawn on a Qt printer (a CUPS queue or a PDF file) as the pages of a
// text document (platform/report/textdocument.h): a fixed-pitch grid, so the columns the callers
// pad their lines to stay aligned, and the same pages a preview of the text shows.
//
// The job's text is kept until close() and only then drawn, because Qt cannot abort a PDF or
// CUPS print run once started: an aborted job is simply never drawn.

#include "common/printer/textprinter.h"

#include <string>

class QPrinter;

namespace qem::printer::graphics {

class QtTextPrinter : public TextPrinter {
public:
    // The printer must outlive this object.
    explicit QtTextPrinter(QPrinter& printer);

    // Throws PrinterIoError when the printer or the output file's folder is not there.
    void open() override;
    // Text after an abort is dropped.
    void write(std::string_view text) override;
    // Draws the job; throws PrinterIoError when the printer refuses.
    void close() override;
    void abort() override;

private:
    enum class Job { None, Open, Aborted };

    void draw();

    QPrinter& printer_;
    Job job_ = Job::None;
    std::string text_;
};

}  // namespace qem::printer::graphics
