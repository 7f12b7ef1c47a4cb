#include "till/forecourt/driverkit/deliveryend.h"

#include "till/forecourt/driverkit/pumpfilewrite.h"
#include "till/forecourt/pumpfile.h"

namespace qem::till::forecourt::driverkit {

pacing::Task<bool> handOverFinishedDelivery(DriverContext& context, int pump, SaleFromPump readFromPump)
{
    const PumpFileContents stored = PumpFile(pump).contents();
    if (stored.read(pumpkeys::SaleOK, true) || !stored.read(pumpkeys::IdleToDisp))
        co_return false;
    co_return co_await captureAndPostDelivery(context, pump, std::move(readFromPump));
}

pacing::Task<bool> captureAndPostDelivery(DriverContext& context, int pump, SaleFromPump readFromPump)
{
    // The file, not memory, says whether the pump's sale was read: it survives a restart.
    if (!PumpFile(pump).read(pumpkeys::Step(1))) {
        const auto sale = co_await readFromPump();
        if (!sale)
            co_return false;
        co_await writePumpFile(context.pacer, pump, saleDataChanges(sale->money, sale->liter, sale->ppl).append(sale->alongside));
    }
    context.pumps[pump].SaleStepDone[1] = true;

    if (!context.sales.ReadPumpSale(pump))
        co_return false;
    co_await context.sales.CommitSale(pump);
    co_return true;
}

}  // namespace qem::till::forecourt::driverkit
