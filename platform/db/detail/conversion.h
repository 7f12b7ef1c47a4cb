#pragma once
// Values in and out of fields: what a field of each kind holds, and how its column reads back.

#include "platform/db/detail/statement.h"
#include "platform/db/layout.h"
#include "platform/db/value.h"

namespace qem::db::detail {

// The value as the field holds it: converted to the field's kind, an alpha text cut to its
// size. ValueError when it does not convert or does not fit.
Value toFieldKind(const FieldDef& field, const Value& v);

// Reads column `column` of the current row as a field of `kind` holds it. A stored text that
// does not parse as the field's date or time comes back as text rather than failing the row.
Value readColumn(const Statement& s, int column, FieldKind kind);

}  // namespace qem::db::detail
