/*
 * Ties one multiplexer driver to the host: the same object is handed out for polling and has its
 * line opened through the interface, so both must go through one family instance.
 */
#include "till/drivers/petrotec/driver/petroregistry.h"

#include "till/drivers/petrotec/linetiming.h"

namespace qem::till::drivers::petrotec {

PetroTecFamily::PetroTecFamily(forecourt::driverkit::DriverContext& context)
    : multiplexer_(context, readPetroTecSettings())
{
}

std::optional<forecourt::driverkit::PumpPolling> PetroTecFamily::polling(int protocolCode)
{
    if (protocolCode != PetroTecCode)
        return std::nullopt;
    forecourt::driverkit::PumpPolling polling;
    // Points into this family, which must outlive the polling.
    polling.driver = &multiplexer_;
    polling.connectBeforePoll = false;
    polling.pauseAfterPoll = wait::AfterPoll;
    return polling;
}

bool PetroTecFamily::openInterface(const forecourt::driverkit::InterfaceOpening& opening)
{
    if (opening.kind != "PetroTec Multiplexer")
        return false;
    multiplexer_.Connect(opening.port);
    // Says the kind was recognised, not that the port opened.
    return true;
}

void registerPetroTecDrivers(forecourt::driverkit::DriverRegistry& registry)
{
    registry.addFamily(
        [](forecourt::driverkit::DriverContext& context) { return std::make_unique<PetroTecFamily>(context); });
}

}  // namespace qem::till::drivers::petrotec
