#pragma once
// A small layout of one table in one folder, for the tests of the generated code.

#include "tables/layouts/groups.h"

#include <string>
#include <utility>
#include <vector>

namespace qem::field {

inline tables::layouts::TableEntry table(tables::Folder folder, std::string name, std::vector<db::FieldDef> fieldDefs)
{
    return {folder, {std::move(name), 1, std::move(fieldDefs), {}, {}}};
}

}  // namespace qem::field
