#pragma once
// The SQL text decisions that differ between backends. Everything else the engine writes is
// plain SQL with "?" parameters in the order of the text.

#include "platform/db/layout.h"

#include <string>
#include <string_view>

namespace qem::db::detail {

class Dialect {
public:
    Dialect() = default;
    Dialect(const Dialect&) = delete;
    Dialect& operator=(const Dialect&) = delete;
    virtual ~Dialect() = default;

    // The column type whose values read back as the kind's values were written.
    virtual std::string_view columnType(FieldKind kind) const = 0;
    // The column that tells rows apart and follows insertion order: the final tie-break of
    // every order, and how the engine names one row.
    virtual std::string_view rowIdentity() const = 0;
    // Appended to a column or parameter to compare text without regard to case.
    virtual std::string_view caseFolding() const = 0;
    // Appended to an ordering term so that blanks sort first going up and last going down.
    virtual std::string_view blanksFirst(bool descending) const = 0;
    // The operator that is true for two equal values and for two blanks.
    virtual std::string_view sameAs() const = 0;
    virtual std::string quoteIdentifier(std::string_view name) const = 0;
    // Renames `from` in `schema` to `to`, also when only the case changes.
    virtual std::string renameTable(const std::string& schema, const std::string& from,
                                    const std::string& to) const = 0;
    // Rebuilds every index of the table.
    virtual std::string rebuildIndexes(const std::string& schema, const std::string& table) const = 0;
};

}  // namespace qem::db::detail
