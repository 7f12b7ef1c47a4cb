#pragma once
// Building field lists from pieces: shared runs of fields, and the reserves that fill a layout
// up to the field count every program checks where no program names the remaining fields.

#include "tables/layouts/fields.h"

#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace qem::tables::layouts::fields {

inline constexpr int kReserveWidth = 20;

// Appends `more` to `fields`.
inline void append(std::vector<db::FieldDef>& fields, std::vector<db::FieldDef> more)
{
    fields.insert(fields.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

// `fields` followed by the alpha fields "Reserve1" .. "Reserve<count>", which nobody reads or writes.
inline std::vector<db::FieldDef> withReserves(std::vector<db::FieldDef> fields, int count)
{
    for (int n = 1; n <= count; ++n)
        fields.push_back(alpha("Reserve" + std::to_string(n), kReserveWidth));
    return fields;
}

// A one-field table that only has to exist: nobody reads or writes its fields.
inline db::TableLayout placeholder(std::string name)
{
    return {std::move(name), 1, withReserves({}, 1), {}, {}};
}

}  // namespace qem::tables::layouts::fields
