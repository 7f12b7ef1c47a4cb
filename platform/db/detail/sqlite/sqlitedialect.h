#pragma once
// SQLite's SQL: type affinities, the rowid, NOCASE collation, blanks sorting first by themselves.

#include "platform/db/detail/dialect.h"

namespace qem::db::detail::sqlite {

class SqliteDialect final : public Dialect {
public:
    std::string_view columnType(FieldKind kind) const override;
    std::string_view rowIdentity() const override { return "rowid"; }
    std::string_view caseFolding() const override { return " COLLATE NOCASE"; }
    std::string_view blanksFirst(bool) const override { return {}; }
    std::string_view sameAs() const override { return "IS"; }
    std::string quoteIdentifier(std::string_view name) const override;
    std::string renameTable(const std::string& schema, const std::string& from, const std::string& to) const override;
    std::string rebuildIndexes(const std::string& schema, const std::string& table) const override;
};

}  // namespace qem::db::detail::sqlite
