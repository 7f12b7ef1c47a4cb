#pragma once
// The AGW family: both loops with what they share, the protocol codes they poll and the interface
// kind they open.

#include "till/drivers/agw/driver/agwprot.h"
#include "till/forecourt/driverkit/driverregistry.h"

namespace qem::agw {

// PumpType "AGWSPD/MPD" and "AGWS/MPD17".
inline constexpr int LoopOneCode = 4;
inline constexpr int LoopTwoCode = 10;
// "Gilbarco/AGW - SPD/MPD" opened with this selector opens the AGW side.
inline constexpr int SharedKindSelector = 2;

class AgwFamily final : public DriverFamily {
public:
    // The family's settings are read from the till's settings file now.
    explicit AgwFamily(DriverContext& context);

    std::optional<PumpPolling> polling(int protocolCode) override;
    bool openInterface(const InterfaceOpening& opening) override;

    TfrmAgwSpd& loopOne() { return loopOne_; }
    TfrmAgwSpd17& loopTwo() { return loopTwo_; }

private:
    AgwShared shared_;
    TfrmAgwSpd loopOne_;
    TfrmAgwSpd17 loopTwo_;
};

void registerAgwDrivers(DriverRegistry& registry);

}  // namespace qem::agw
