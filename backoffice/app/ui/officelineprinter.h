#pragma once
// The main window's one line printer, shared by its line-printer reports so that a spool type a
// job does not set stays as the last job left it: raw jobs go through CUPS, text through the
// driver is drawn on the queue or PDF file the job's printer names (printer::graphics::selectPrinter).

#include "common/printer/cupsspooler.h"
#include "common/printer/rawprinter.h"
#include "common/printer/textprinter.h"

#include <memory>
#include <string_view>

namespace qem::backoffice::app {

class OfficeLinePrinter final : private printer::TextPrinter {
public:
    OfficeLinePrinter();
    ~OfficeLinePrinter() override;
    OfficeLinePrinter(const OfficeLinePrinter&) = delete;
    OfficeLinePrinter& operator=(const OfficeLinePrinter&) = delete;

    printer::TRAWPrinter& component() { return raw_; }

private:
    struct DriverJob;

    // A job through the driver; open() throws PrinterIoError for a printer CUPS does not know.
    void open() override;
    void write(std::string_view text) override;
    void close() override;
    void abort() override;

    printer::CupsSpooler spooler_;
    std::unique_ptr<DriverJob> driverJob_;
    printer::TRAWPrinter raw_;
};

}  // namespace qem::backoffice::app
