#pragma once
// The AGW family: both loops with what they share, the protocol codes they poll and the interface
// kind they open.

#include "till/drivers/agw/driver/agwprot.h"
#include "till/forecourt/driverkit/driverregistry.h"

namespace qem::till::drivers::agw {

// PumpType "AGWSPD/MPD" and "AGWS/MPD17".
inline constexpr int LoopOneCode = 4;
inline constexpr int LoopTwoCode = 10;
// "Gilbarco/AGW - SPD/MPD" opened with this selector opens the AGW side.
inline constexpr int SharedKindSelector = 2;

class AgwFamily final : public forecourt::driverkit::DriverFamily {
public:
    // The family's settings are read from the till's settings file now.
    explicit AgwFamily(forecourt::driverkit::DriverContext& context);

    std::optional<forecourt::driverkit::PumpPolling> polling(int protocolCode) override;
    bool openInterface(const forecourt::driverkit::InterfaceOpening& opening) override;

    TfrmAgwSpd& loopOne() { return loopOne_; }
    TfrmAgwSpd17& loopTwo() { return loopTwo_; }

private:
    AgwShared shared_;
    TfrmAgwSpd loopOne_;
    TfrmAgwSpd17 loopTwo_;
};

void registerAgwDrivers(forecourt::driverkit::DriverRegistry& registry);

}  // namespace qem::till::drivers::agw
