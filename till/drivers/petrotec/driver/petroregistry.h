#pragma once
// The PetroTec family: the multiplexer driver, the protocol code it polls and the interface kind
// that opens its line.

#include "till/drivers/petrotec/driver/petroprot.h"
#include "till/forecourt/driverkit/driverregistry.h"

namespace qem::till::drivers::petrotec {

// PumpType "PetroTec".
inline constexpr int PetroTecCode = 8;

class PetroTecFamily final : public forecourt::driverkit::DriverFamily {
public:
    // The family's settings are read from the till's settings file now.
    explicit PetroTecFamily(forecourt::driverkit::DriverContext& context);

    // The port is the interface's, opened when the interface is; the host pauses after each poll.
    std::optional<forecourt::driverkit::PumpPolling> polling(int protocolCode) override;
    // "PetroTec Multiplexer" opens the box's line.
    bool openInterface(const forecourt::driverkit::InterfaceOpening& opening) override;

    TFrmPetroTecMuliplexer& multiplexer() { return multiplexer_; }

private:
    TFrmPetroTecMuliplexer multiplexer_;
};

void registerPetroTecDrivers(forecourt::driverkit::DriverRegistry& registry);

}  // namespace qem::till::drivers::petrotec
