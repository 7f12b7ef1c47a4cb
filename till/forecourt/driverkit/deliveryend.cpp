#include "till/forecourt/driverkit/deliveryend.h"

#include "till/forecourt/pumpfile.h"

namespace qem {

Task<bool> handOverFinishedDelivery(DriverContext& context, int pump,
                                    std::function<Task<std::optional<PumpSaleData>>()> readFromPump)
{
    {
        PumpFile file(pump);
        if (file.read(pumpkeys::SaleOK, true) || !file.read(pumpkeys::IdleToDisp))
            co_return false;
        // The file, not memory, says whether the pump's sale was read: it survives a restart.
        const bool alreadyRead = file.read(pumpkeys::Step(1));
        if (!alreadyRead) {
            const auto sale = co_await readFromPump();
            if (!sale)
                co_return false;
            PumpFile(pump).storeSaleData(sale->money, sale->liter, sale->ppl);
        }
    }
    context.pumps[pump].SaleStepDone[1] = true;

    if (!context.sales.ReadPumpSale(pump))
        co_return false;
    co_await context.sales.CommitSale(pump);
    co_return true;
}

}  // namespace qem
