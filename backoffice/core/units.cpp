/*
 * Holds the fixed table tying each unit name to its settings keys, and the lookups built on it.
 * findUnit searches the table, unitRoot reads and checks the root through the found row, and
 * stockTableName turns a stored number into a file name.
 */
#include "backoffice/core/units.h"

#include "backoffice/core/rootpath.h"

#include <array>

namespace qem::backoffice::core {

namespace k = settings::mivoback::Main;

std::span<const UnitKeys> stationUnits()
{
    // Static, so the span and the pointers findUnit hands out stay valid after the call. A null
    // key means the unit has no such field, and callers must test for it.
    static const std::array<UnitKeys, 8> units{{
        {"MivoBack", &k::MivoBackPath, nullptr, nullptr, nullptr, nullptr, true},
        {"FC", &k::FCPath, &k::WareHouse, &k::WareHouseNumber, &k::Tanks, &k::Pumps, false},
        {"FC2", &k::FC2Path, &k::WareHouseFC2, &k::WareHouseNumberFC2, &k::FC2Tanks, &k::FC2Pumps, false},
        {"POS1", &k::POS1Path, &k::POS1WareHouse, &k::POS1WareHouseNumber, nullptr, nullptr, false},
        {"POS2", &k::POS2Path, &k::POS2WareHouse, &k::POS2WareHouseNumber, nullptr, nullptr, false},
        {"POS3", &k::POS3Path, &k::POS3WareHouse, &k::POS3WareHouseNumber, nullptr, nullptr, false},
        {"POS4", &k::POS4Path, &k::POS4WareHouse, &k::POS4WareHouseNumber, nullptr, nullptr, false},
        {"POS5", &k::POS5Path, &k::POS5WareHouse, &k::POS5WareHouseNumber, nullptr, nullptr, false},
    }};
    return units;
}

const UnitKeys* findUnit(std::string_view name)
{
    // The match is exact, case included: "Pos1" finds nothing.
    for (const UnitKeys& unit : stationUnits())
        if (unit.name == name)
            return &unit;
    return nullptr;
}

std::string unitRoot(const UnitKeys& unit)
{
    // The settings are read anew on each call, so a changed root takes effect at once.
    return checkedRoot(keyName(*unit.root), settings::MivoBackIniFile().read(*unit.root));
}

std::string stockTableName(int number)
{
    return number <= 0 ? "Stock.db" : "Stock" + std::to_string(number) + ".db";
}

}  // namespace qem::backoffice::core
