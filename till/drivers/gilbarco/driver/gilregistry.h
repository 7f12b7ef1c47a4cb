#pragma once
// The Gilbarco family: both loops with what they share, the protocol codes they poll and the
// interface kinds they open.

#include "till/drivers/gilbarco/driver/gilprot.h"
#include "till/forecourt/driverkit/driverregistry.h"

namespace qem::till::drivers::gilbarco {

// PumpType "Gilbarco" and "GilbarcoB".
inline constexpr int LoopACode = 3;
inline constexpr int LoopBCode = 13;

class GilbarcoFamily final : public forecourt::driverkit::DriverFamily {
public:
    // The family's settings are read from the till's settings file now.
    explicit GilbarcoFamily(forecourt::driverkit::DriverContext& context);

    std::optional<forecourt::driverkit::PumpPolling> polling(int protocolCode) override;
    // "Gilbarco-Single Loop" opens loop A; "Gilbarco" and "GilbarcoB" set a loop's rate from BRate
    // (one of the four loop rates, else the driver's own); "Gilbarco/AGW - SPD/MPD" opens loop A
    // with selector 1.
    bool openInterface(const forecourt::driverkit::InterfaceOpening& opening) override;

    TfrmGilProt& loopA() { return loopA_; }
    TfrmGilProtB& loopB() { return loopB_; }

private:
    GilbarcoShared shared_;
    TfrmGilProt loopA_;
    TfrmGilProtB loopB_;
};

void registerGilbarcoDrivers(forecourt::driverkit::DriverRegistry& registry);

}  // namespace qem::till::drivers::gilbarco
