#pragma once
// The tables of the layouts as the generated code names them: one group per table name with the
// layout of each folder it lives in, numbered copies that share the names of the table they copy, and the
// spelling of a layout's name in the code.

#include "tables/layouts/groups.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qem::field {

struct TableGroup {
    std::string name;
    std::vector<const tables::layouts::TableEntry*> entries;  // one per folder the table lives in

    // A field every folder's layout of the table has, its name compared without regard to case.
    bool inEveryLayout(const db::FieldDef& field) const;
    // True when the folders' layouts differ in their fields or in a field's kind.
    bool variesByFolder() const;
};

// A name the code can spell: only letters, digits and '_' pass, and a leading digit gets '_'.
// Throws std::invalid_argument for any other name.
std::string identifier(std::string_view name);

// The table names of `tables` in order of first appearance; a numbered copy with the same fields
// as the table it copies (Stock3 of Stock; SalesPOS2 of SalesPOS1 where no SalesPOS exists) is left
// out, as it shares that table's names.
std::vector<TableGroup> namedTables(std::span<const tables::layouts::TableEntry> tables);

}  // namespace qem::field
