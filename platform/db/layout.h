#pragma once
// Declarative table layouts: the one description of a table from which it is created, checked
// and upgraded.

#include <string>
#include <vector>

namespace qem::db {

enum class FieldKind {
    Alpha,      // text of at most `size` characters
    Number,     // double
    Money,      // Currency, stored as ten-thousandths
    Short,      // 16-bit integer
    Long,       // 32-bit integer
    AutoInc,    // 32-bit integer the table numbers itself
    Logical,
    Date,
    Time,
    Timestamp,
    Memo,
    Blob,
};

// Whether the kind holds text that may be compared without regard to case.
inline bool isText(FieldKind kind) { return kind == FieldKind::Alpha || kind == FieldKind::Memo; }

struct FieldDef {
    std::string name;
    FieldKind kind;
    int size = 0;  // Alpha only
};

struct IndexDef {
    std::string name;
    std::vector<std::string> fields;
    bool caseInsensitive = false;
    bool unique = false;
    bool descending = false;
};

struct TableLayout {
    std::string name;
    int version = 1;
    std::vector<FieldDef> fields;
    std::vector<std::string> primaryKey;  // leading fields, unique; empty for an unkeyed table
    std::vector<IndexDef> indexes;

    int fieldCount() const { return static_cast<int>(fields.size()); }
};

}  // namespace qem::db
