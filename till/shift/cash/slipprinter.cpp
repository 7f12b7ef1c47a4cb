#include "till/shift/cash/slipprinter.h"

#include "till/core/tillsettingsfile.h"

namespace qem::till::cash {

PrintJob slipJob(const QemPosKey<std::string>& printer, std::string title)
{
    PrintJob job = printJobFor(DropPrinterSlot, std::move(title));
    job.printerName = printerBeforeOn(tillSettingsFile().read(printer));
    return job;
}

}  // namespace qem::till::cash
