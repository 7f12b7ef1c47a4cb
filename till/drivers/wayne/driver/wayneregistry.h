#pragma once
// The Wayne family: the two Direct ports and the M70 driver, the protocol codes they poll and
// the port the M70 pumps may share with the first Direct port. No interface kind opens a Wayne
// port: each poll opens its driver's port on the port of the pump's interface.

#include "till/drivers/wayne/driver/waynedirect.h"
#include "till/drivers/wayne/driver/waynem70.h"
#include "till/forecourt/driverkit/driverregistry.h"

namespace qem::till::drivers::wayne {

class WayneFamily final : public forecourt::driverkit::DriverFamily {
public:
    // The family's settings are read from the till's settings file now.
    explicit WayneFamily(forecourt::driverkit::DriverContext& context);

    // Before a Direct pump the M70 port is closed, and before a "Wayne M70" pump the first Direct
    // port; a "WayneM70D" pump leaves it open.
    std::optional<forecourt::driverkit::PumpPolling> polling(int protocolCode) override;

    TfrmWayneDirect& direct() { return direct_; }
    TfrmWayneDirectB& directB() { return directB_; }
    TfrmWayneM70& m70() { return m70_; }

private:
    TfrmWayneDirect direct_;
    TfrmWayneDirectB directB_;
    TfrmWayneM70 m70_;
};

void registerWayneDrivers(forecourt::driverkit::DriverRegistry& registry);

}  // namespace qem::till::drivers::wayne
