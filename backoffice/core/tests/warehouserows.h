#pragma once
// Warehouse rows in the station's PermData StoWH, for the tests that choose a warehouse by name.

#include "platform/db/table.h"
#include "tables/fieldnames.h"

#include <string>
#include <string_view>

namespace qem::backoffice::core {

inline void addWarehouse(int number, std::string_view name)
{
    db::Table warehouses("PermData", "StoWH");
    warehouses.open();
    warehouses.append();
    warehouses.fieldByName(field::StoWH::Number).setAsInteger(number);
    warehouses.fieldByName(field::StoWH::Name).setValue(std::string(name));
    warehouses.post();
    warehouses.close();
}

}  // namespace qem::backoffice::core
