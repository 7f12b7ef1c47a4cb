#pragma once
// The station's units as the back office reaches them: the back office itself, the forecourt
// tills FC and FC2 and the shop tills POS1..POS5, each with its keys in MivoBack.Ini [Main].
// A unit's root names the drive or share holding its till's files ("<root>\QemPos\..."); its
// tables are reached through the engine's aliases, never under the root.

#include "common/settings/mivobackini.h"

#include <span>
#include <string>
#include <string_view>

namespace qem::backoffice::core {

struct UnitKeys {
    std::string_view name;  // "MivoBack", "FC", "FC2", "POS1" .. "POS5"
    const settings::MivoBackKey<std::string>* root;
    const settings::MivoBackKey<std::string>* warehouseName;  // null for the back office
    const settings::MivoBackKey<std::string>* stockTable;     // the stock table's suffix number
    const settings::MivoBackKey<int>* tanks;                  // forecourt tills only
    const settings::MivoBackKey<std::string>* pumps;
    bool hasSlaveSwitch;  // only the back office's own seat
};

// The units in the unit set-up's order.
std::span<const UnitKeys> stationUnits();
// Null for a name that is no unit.
const UnitKeys* findUnit(std::string_view name);

// "[Main] FCPath": how a key is named in messages about it.
template <typename T>
std::string keyName(const settings::MivoBackKey<T>& key)
{
    return "[" + std::string(key.section) + "] " + std::string(key.name);
}

// The unit's root as stored, checked (rootpath.h); throws BadRootPath naming the key.
std::string unitRoot(const UnitKeys& unit);

// "Stock.db" for a number of 0 or less, else "Stock<n>.db".
std::string stockTableName(int number);

}  // namespace qem::backoffice::core
