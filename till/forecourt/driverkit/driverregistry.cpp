/*
 * Collects family factories in the order added, calling none, and by default declines to open any
 * interface.
 */
#include "till/forecourt/driverkit/driverregistry.h"

namespace qem::till::forecourt::driverkit {

bool DriverFamily::openInterface(const InterfaceOpening&)
{
    return false;
}

DriverRegistry& DriverRegistry::addFamily(DriverFamilyFactory factory)
{
    families_.push_back(std::move(factory));
    return *this;
}

}  // namespace qem::till::forecourt::driverkit
