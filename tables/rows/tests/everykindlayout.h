#pragma once
// A table with a field of every kind the engine stores, for the round trip of its row struct.

#include "tables/layouts/fields.h"
#include "tables/layouts/groups.h"

#include <vector>

namespace qem::tables::rows {

inline std::vector<layouts::TableEntry> everyKindLayouts()
{
    using namespace layouts::fields;
    return {{Folder::TempData,
             {"EveryKind",
              1,
              {autoInc("Number"), alpha("Name", 10), number("Litres"), money("Amount"), shortInt("Hose"),
               longInt("Pump"), logical("Paid"), date("Day"), time("At"), timestamp("Stamp"), memo("Note"),
               blob("Receipt")},
              {"Number"},
              {}}}};
}

}  // namespace qem::tables::rows
