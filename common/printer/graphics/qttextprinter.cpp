/*
 * Buffers a job's text and renders it on the QPrinter in a single pass when the job is closed. The
 * job state steers the calls: opening checks the target and empties the buffer, writes append to
 * it, and closing lays the text out as pages and prints them. Aborting empties the buffer and lets
 * the remaining calls of that job pass without effect.
 */
#include "common/printer/graphics/qttextprinter.h"

#include "platform/report/printing.h"
#include "platform/report/textdocument.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace qem::printer::graphics {

namespace {

std::string describe(const QPrinter& printer)
{
    const QString target = printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
    return target.toStdString();
}

// Qt turns a printer it does not know into a PDF printer without a file; that cannot print.
bool canStart(const QPrinter& printer)
{
    const QString file = printer.outputFileName();
    if (file.isEmpty())
        return printer.outputFormat() == QPrinter::NativeFormat && printer.isValid();
    // The file need not exist yet, only its folder. A bare file name gets the working directory as
    // its folder.
    const QFileInfo folder(QFileInfo(file).absolutePath());
    return folder.isDir() && folder.isWritable();
}

// The text goes on the paper the printer is set up for, in the page model's default margins.
report::PageSetup textSetup(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    report::PageSetup setup;
    // Every size except Letter is laid out as A4.
    setup.paper = layout.pageSize().id() == QPageSize::Letter ? report::Paper::Letter : report::Paper::A4;
    setup.orientation = layout.orientation() == QPageLayout::Landscape ? report::Orientation::Landscape
                                                                       : report::Orientation::Portrait;
    return setup;
}

}  // namespace

QtTextPrinter::QtTextPrinter(QPrinter& printer) : printer_(printer) {}

void QtTextPrinter::open()
{
    if (!canStart(printer_))
        throw PrinterIoError("cannot print on " + describe(printer_));
    job_ = Job::Open;
    text_.clear();
}

void QtTextPrinter::write(std::string_view text)
{
    // Dropped without an error, so a caller still in its print loop can run on to close(); a write
    // with no job at all throws below.
    if (job_ == Job::Aborted)
        return;
    if (job_ != Job::Open)
        throw PrinterIoError("no document is open on the printer");
    text_ += text;
}

void QtTextPrinter::close()
{
    const bool drawing = job_ == Job::Open;
    // Reset before drawing, so a draw() that throws leaves no job open.
    job_ = Job::None;
    if (drawing)
        draw();
    text_.clear();
}

void QtTextPrinter::abort()
{
    // With no job open the state stays None, so a later write still throws.
    if (job_ == Job::Open)
        job_ = Job::Aborted;
    text_.clear();
}

void QtTextPrinter::draw()
{
    try {
        report::printPages(report::textDocumentPages(text_, textSetup(printer_)), printer_.docName().toStdString(),
                           printer_);
    } catch (const report::PrintError& error) {
        throw PrinterIoError(error.what());
    }
}

}  // namespace qem::printer::graphics
