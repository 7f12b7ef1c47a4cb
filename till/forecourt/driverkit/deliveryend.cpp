/*
 * Takes a finished delivery from the pump to the posting, with the pump's file recording how far
 * it got. handOverFinishedDelivery checks that file first and then joins captureAndPostDelivery,
 * which a driver may also call directly.
 */
#include "till/forecourt/driverkit/deliveryend.h"

#include "domain/pumpfile/pumpfile.h"
#include "till/forecourt/driverkit/pumpfilewrite.h"

namespace qem::till::forecourt::driverkit {

pacing::Task<bool> handOverFinishedDelivery(DriverContext& context, int pump, SaleFromPump readFromPump)
{
    const domain::pumpfile::PumpFileContents stored = domain::pumpfile::PumpFile(pump).contents();
    if (stored.read(domain::pumpfile::pumpkeys::SaleOK, true) || !stored.read(domain::pumpfile::pumpkeys::IdleToDisp))
        co_return false;
    co_return co_await captureAndPostDelivery(context, pump, std::move(readFromPump));
}

pacing::Task<bool> captureAndPostDelivery(DriverContext& context, int pump, SaleFromPump readFromPump)
{
    // The file, not memory, says whether the pump's sale was read: it survives a restart.
    if (!domain::pumpfile::PumpFile(pump).read(domain::pumpfile::pumpkeys::Step(1))) {
        const auto sale = co_await readFromPump();
        if (!sale)
            co_return false;
        // Awaited before SaleStepDone is set, so memory does not claim a sale that the file has
        // yet to hold.
        co_await writePumpFile(
            context.pacer, pump,
            domain::pumpfile::saleDataChanges(sale->money, sale->liter, sale->ppl).append(sale->alongside));
    }
    context.pumps[pump].SaleStepDone[1] = true;

    // On false the stored step stays, so the next poll retries the load without asking the pump
    // again.
    if (!context.sales.ReadPumpSale(pump))
        co_return false;
    co_await context.sales.CommitSale(pump);
    co_return true;
}

}  // namespace qem::till::forecourt::driverkit
