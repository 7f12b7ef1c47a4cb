/*
 * Fills the two factory maps; each add returns the registry itself, so registrations can be
 * chained in one expression.
 */
#include "till/forecourt/host/driverregistry.h"

namespace qem {

DriverRegistry& DriverRegistry::addPumpDriver(PumpDriverId id, PumpDriverFactory factory)
{
    pumpDrivers_[id] = std::move(factory);
    return *this;
}

DriverRegistry& DriverRegistry::addTagReader(TagReaderId id, TagReaderFactory factory)
{
    tagReaders_[id] = std::move(factory);
    return *this;
}

}  // namespace qem
