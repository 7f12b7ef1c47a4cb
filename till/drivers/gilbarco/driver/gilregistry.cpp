#include "till/drivers/gilbarco/driver/gilregistry.h"

namespace qem::gilbarco {

void registerGilbarcoDrivers(DriverRegistry& registry, GilbarcoLinks links)
{
    registry.addPumpDriver(PumpDriverId::Gilbarco, [links](DriverContext& context) {
        return std::make_unique<TfrmGilProt>(context, links);
    });
    registry.addPumpDriver(PumpDriverId::GilbarcoB, [links](DriverContext& context) {
        return std::make_unique<TfrmGilProtB>(context, links);
    });
}

}  // namespace qem::gilbarco
