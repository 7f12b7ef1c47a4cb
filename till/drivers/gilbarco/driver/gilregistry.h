#pragma once
// Puts both Gilbarco loops into the till's driver registry.

#include "till/drivers/gilbarco/driver/gilprot.h"
#include "till/forecourt/host/driverregistry.h"

namespace qem::gilbarco {

void registerGilbarcoDrivers(DriverRegistry& registry, GilbarcoLinks links = {});

}  // namespace qem::gilbarco
