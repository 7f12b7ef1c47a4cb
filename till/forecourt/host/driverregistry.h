#pragma once
// Which drivers this build of the till has: a factory per pump driver and per tag reader. The
// host creates one instance of each at its creation (creating one opens no port) and polls a
// pump through the driver its protocol code names; a code whose driver is not registered is
// reported and its pumps are not polled.

#include "till/forecourt/host/drivercontext.h"
#include "till/forecourt/host/protocolcodes.h"
#include "till/forecourt/host/pumpdriver.h"

#include <functional>
#include <map>
#include <memory>

namespace qem {

using PumpDriverFactory = std::function<std::unique_ptr<PumpDriver>(DriverContext&)>;
using TagReaderFactory = std::function<std::unique_ptr<PortDevice>(DriverContext&)>;

class DriverRegistry {
public:
    // A later registration of the same driver replaces the earlier one.
    DriverRegistry& addPumpDriver(PumpDriverId id, PumpDriverFactory factory);
    DriverRegistry& addTagReader(TagReaderId id, TagReaderFactory factory);

    const std::map<PumpDriverId, PumpDriverFactory>& pumpDrivers() const { return pumpDrivers_; }
    const std::map<TagReaderId, TagReaderFactory>& tagReaders() const { return tagReaders_; }

private:
    std::map<PumpDriverId, PumpDriverFactory> pumpDrivers_;
    std::map<TagReaderId, TagReaderFactory> tagReaders_;
};

}  // namespace qem
