#include "till/shift/cash/slipprinter.h"

#include "till/core/tillsettingsfile.h"

namespace qem::till::shift::cash {

core::PrintJob slipJob(const settings::QemPosKey<std::string>& printer, std::string title)
{
    core::PrintJob job = printJobFor(core::DropPrinterSlot, std::move(title));
    job.printerName = core::printerBeforeOn(core::tillSettingsFile().read(printer));
    return job;
}

}  // namespace qem::till::shift::cash
