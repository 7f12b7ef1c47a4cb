#pragma once
// The SQL text decisions that differ between backends. Everything else the engine writes is
// plain SQL with "?" parameters in the order of the text.

#include "platform/db/layout.h"

#include <string>
#include <string_view>

namespace qem::db::detail {

// How a field kind's values are kept.
enum class StoredAs { Integer, Real, Text, Blob };

class Dialect {
public:
    Dialect() = default;
    Dialect(const Dialect&) = delete;
    Dialect& operator=(const Dialect&) = delete;
    virtual ~Dialect() = default;

    // The column type whose values read back as the kind's values were written.
    std::string_view columnType(FieldKind kind) const;
    virtual std::string_view columnType(StoredAs stored) const = 0;
    // The column that tells rows apart and follows insertion order: the final tie-break of
    // every order, and how the engine names one row.
    virtual std::string_view rowIdentity() const = 0;
    // Appended to a table's column list: the row identity's own column, where it is not built in.
    virtual std::string_view rowIdentityColumn() const = 0;
    // Appended to a non-unique index's columns so that its ties keep insertion order.
    virtual std::string_view rowIdentityInIndex() const = 0;
    // Appended to an INSERT so that it returns the new row's identity; empty when the connection
    // reports it (Connection::lastInsertedRow).
    virtual std::string_view returningRowIdentity() const = 0;
    // A text column as it sorts and is indexed without regard to (ASCII) case.
    virtual std::string foldedColumn(std::string_view column) const = 0;
    // A text column and a "?" parameter as they are compared without regard to case.
    virtual std::string foldedOperand(std::string_view column) const = 0;
    virtual std::string_view foldedParameter() const = 0;
    // Appended to a text key column's definition where the backend can make it case-insensitive.
    virtual std::string_view caseInsensitiveKey() const = 0;
    // Appended to an ordering term so that blanks sort first going up and last going down.
    virtual std::string_view blanksFirst(bool descending) const = 0;
    // Conditions that always hold and never do.
    virtual std::string_view trueCondition() const = 0;
    virtual std::string_view falseCondition() const = 0;
    // A table, field or schema name in double quotes.
    virtual std::string quoteIdentifier(std::string_view name) const;
    // `index ON table` of CREATE INDEX: the quoted index name and the table's name in `schema`.
    virtual std::string indexOn(const std::string& schema, const std::string& index,
                                const std::string& table) const = 0;
    // Renames `from` in `schema` to `to`, also when only the case changes; empty when the names
    // are the same to the backend.
    virtual std::string renameTable(const std::string& schema, const std::string& from,
                                    const std::string& to) const = 0;
    // Rebuilds every index of the table.
    virtual std::string rebuildIndexes(const std::string& schema, const std::string& table) const = 0;
};

}  // namespace qem::db::detail
