/*
 * Serves as the text printer that raw_ calls back for jobs through the driver, while raw jobs go
 * to the spooler. A driver job runs open, write, then close or abort, and driverJob_ is set only
 * between those ends.
 */
#include "backoffice/app/ui/officelineprinter.h"

#include "common/printer/graphics/printerselection.h"
#include "common/printer/graphics/qttextprinter.h"

#include <QPrinter>

#include <string>

namespace qem::backoffice::app {

// `text` draws on `printer`, so it is declared second and destroyed first.
struct OfficeLinePrinter::DriverJob {
    QPrinter printer;
    printer::graphics::QtTextPrinter text{printer};
};

OfficeLinePrinter::OfficeLinePrinter() : raw_(spooler_, this) {}

// Defined here because the unique_ptr needs the complete DriverJob to delete it.
OfficeLinePrinter::~OfficeLinePrinter() = default;

void OfficeLinePrinter::open()
{
    auto job = std::make_unique<DriverJob>();
    if (!printer::graphics::selectPrinter(job->printer, raw_.PrinterName))
        throw printer::PrinterIoError("the printer \"" + raw_.PrinterName + "\" is not known");
    job->printer.setDocName(QString::fromStdString(raw_.DocumentTitle));
    job->text.open();
    // The job is kept only once everything has worked; a throw above leaves driverJob_ as it was.
    driverJob_ = std::move(job);
}

void OfficeLinePrinter::write(std::string_view text)
{
    driverJob_->text.write(text);
}

void OfficeLinePrinter::close()
{
    // Moving the job out first leaves driverJob_ null even if closing throws.
    const auto job = std::move(driverJob_);
    job->text.close();
}

void OfficeLinePrinter::abort()
{
    // Abort may come without an open job, unlike write and close, which need one.
    if (!driverJob_)
        return;
    const auto job = std::move(driverJob_);
    job->text.abort();
}

}  // namespace qem::backoffice::app
