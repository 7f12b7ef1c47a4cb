#include "till/forecourt/host/deliveryend.h"

#include "till/forecourt/pumpfile.h"

namespace qem {

bool handOverFinishedDelivery(DriverContext& context, int pump,
                              const std::function<std::optional<PumpSaleData>()>& readFromPump)
{
    PumpFile file(pump);
    if (file.read(pumpkeys::SaleOK, true) || !file.read(pumpkeys::IdleToDisp))
        return false;

    auto& state = context.pumps[pump];
    // The file, not memory, says whether the pump's sale was read: it survives a restart.
    if (!file.read(pumpkeys::Step(1))) {
        const auto sale = readFromPump();
        if (!sale)
            return false;
        file.storeSaleData(sale->money, sale->liter, sale->ppl);
    }
    state.SaleStepDone[1] = true;

    if (!context.sales.ReadPumpSale(pump))
        return false;
    context.sales.CommitSale(pump);
    return true;
}

}  // namespace qem
