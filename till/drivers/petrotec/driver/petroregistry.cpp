#include "till/drivers/petrotec/driver/petroregistry.h"

#include "till/drivers/petrotec/linetiming.h"

namespace qem::petrotec {

PetroTecFamily::PetroTecFamily(DriverContext& context) : multiplexer_(context, readPetroTecSettings()) {}

std::optional<PumpPolling> PetroTecFamily::polling(int protocolCode)
{
    if (protocolCode != PetroTecCode)
        return std::nullopt;
    PumpPolling polling;
    polling.driver = &multiplexer_;
    polling.connectBeforePoll = false;
    polling.pauseAfterPoll = wait::AfterPoll;
    return polling;
}

bool PetroTecFamily::openInterface(const InterfaceOpening& opening)
{
    if (opening.kind != "PetroTec Multiplexer")
        return false;
    multiplexer_.Connect(opening.port);
    return true;
}

void registerPetroTecDrivers(DriverRegistry& registry)
{
    registry.addFamily([](DriverContext& context) { return std::make_unique<PetroTecFamily>(context); });
}

}  // namespace qem::petrotec
