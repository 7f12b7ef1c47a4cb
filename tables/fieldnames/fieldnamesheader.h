#pragma once
// The text of the generated header tables/fieldnames.h: one constant per field of every layout,
// in a namespace per table (`qem::field::SaleTemp::PluCode`). A numbered copy of a table with
// the same fields (Stock1 of Stock, SalesPOS2 of SalesPOS1 where there is no SalesPOS) shares the
// namespace of the table it copies. A table that lives in
// several folders has in its namespace the fields all its layouts share; a field that only some
// have is in a namespace of each folder that has it (`qem::field::DebTrans::PermData::Reserve7`).
// A field name that cannot begin an identifier gets a leading underscore (`_30Days`).

#include "tables/layouts/groups.h"

#include <span>
#include <string>

namespace qem::field {

std::string fieldNamesHeader(std::span<const tables::layouts::TableEntry> tables);

}  // namespace qem::field
