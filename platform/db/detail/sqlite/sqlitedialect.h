/*
 * Answers the engine's questions about SQL wording for SQLite, mostly with fixed text. An empty
 * answer means that SQLite needs no words at that place. The answers that need a schema or table
 * name are built in the source file, and the object has no state.
 */
#pragma once
// SQLite's SQL: type affinities, the rowid, NOCASE collation, blanks sorting first by themselves.

#include "platform/db/detail/dialect.h"

namespace qem::db::detail::sqlite {

class SqliteDialect final : public Dialect {
public:
    using Dialect::columnType;
    std::string_view columnType(StoredAs stored) const override;
    std::string_view rowIdentity() const override { return "rowid"; }
    // SQLite gives an ordinary table its rowid without a declared column.
    std::string_view rowIdentityColumn() const override { return {}; }
    std::string_view rowIdentityInIndex() const override { return {}; }
    // The connection's lastInsertedRow() reads the new rowid from SQLite after the insert.
    std::string_view returningRowIdentity() const override { return {}; }
    std::string foldedColumn(std::string_view column) const override;
    // The column stays plain because foldedParameter() carries the collation, and an explicit
    // COLLATE on either side governs the whole comparison. NOCASE folds only the ASCII letters, so
    // É and é stay different.
    std::string foldedOperand(std::string_view column) const override { return std::string(column); }
    std::string_view foldedParameter() const override { return "? COLLATE NOCASE"; }
    std::string_view caseInsensitiveKey() const override { return " COLLATE NOCASE"; }
    std::string_view blanksFirst(bool) const override { return {}; }
    // SQLite has no boolean storage type; SqliteStatement::bind stores booleans as the same 1 and
    // 0.
    std::string_view trueCondition() const override { return "1"; }
    std::string_view falseCondition() const override { return "0"; }
    std::string indexOn(const std::string& schema, const std::string& index, const std::string& table) const override;
    std::string renameTable(const std::string& schema, const std::string& from, const std::string& to) const override;
    std::string rebuildIndexes(const std::string& schema, const std::string& table) const override;
};

}  // namespace qem::db::detail::sqlite
