#pragma once
// The text of the generated row structs, tables/rows/<table>.h and .cpp: for a table named in the
// build's list, `qem::row::<Table>` with one member per field of its layout, named as its field
// constant, a `static read` of a dataset's current row and a `write` of every field to the row a
// table is appending or editing. Numbered copies share the struct of the table they copy; a table whose
// folders' layouts differ has a struct per folder (`qem::row::DebTrans::PermData`).
//
// Member types by field kind: text and memo are std::string (blank reads as "", "" writes a
// blank), a blob is db::Bytes (empty writes a blank), an autoincrement field is std::int32_t that
// is read but never written (the table numbers it), and every other kind is a std::optional of
// its value (double, text::Currency, std::int16_t, std::int32_t, bool, db::Date, db::TimeOfDay,
// db::DateTime) that is empty for a blank field, so reading a row and writing it back keeps it.

#include "tables/layouts/groups.h"

#include <span>
#include <string>
#include <string_view>

namespace qem::field {

struct RowFiles {
    std::string stem;    // "saletemp": the files are tables/rows/<stem>.h and <stem>.cpp
    std::string header;
    std::string source;
};

// The files of the table named `table`. Throws std::invalid_argument when no layout has that
// name, when it names a numbered copy (name the table it copies), or when a field cannot be a member.
RowFiles rowFiles(std::span<const tables::layouts::TableEntry> tables, std::string_view table);

}  // namespace qem::field
