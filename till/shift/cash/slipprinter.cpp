#include "till/shift/cash/slipprinter.h"

#include "till/core/tillsettingsfile.h"

namespace qem::till::shift::cash {

domain::printing::PrintJob slipJob(const settings::QemPosKey<std::string>& printer, std::string title)
{
    domain::printing::PrintJob job = printJobFor(domain::printing::DropPrinterSlot, std::move(title));
    // The key's printer replaces the name in the slot's job, so an entry "Slip on LPT1:" prints on
    // "Slip" with the slot's other settings.
    job.printerName = domain::printing::printerBeforeOn(core::tillSettingsFile().read(printer));
    return job;
}

}  // namespace qem::till::shift::cash
