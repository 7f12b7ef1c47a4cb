#pragma once
// PostgreSQL's SQL: typed columns with byte-order text, a hidden identity column as the row
// identity, ASCII-only case folding through lower() under the "C" collation, blanks placed first
// by NULLS FIRST / NULLS LAST.

#include "platform/db/detail/dialect.h"

namespace qem::db::detail::postgres {

inline constexpr std::string_view kRowIdentity = "qem_row";

class PostgresDialect final : public Dialect {
public:
    using Dialect::columnType;
    std::string_view columnType(StoredAs stored) const override;
    std::string_view rowIdentity() const override { return kRowIdentity; }
    // Indexed, so that a row is found by its identity and a table without a key is read in order.
    std::string_view rowIdentityColumn() const override {
        return ", qem_row bigint GENERATED ALWAYS AS IDENTITY UNIQUE";
    }
    std::string_view rowIdentityInIndex() const override { return ", qem_row"; }
    std::string_view returningRowIdentity() const override { return " RETURNING qem_row"; }
    std::string foldedColumn(std::string_view column) const override;
    std::string foldedOperand(std::string_view column) const override { return foldedColumn(column); }
    std::string_view foldedParameter() const override { return "lower(CAST(? AS text) COLLATE \"C\")"; }
    std::string_view caseInsensitiveKey() const override { return {}; }
    std::string_view blanksFirst(bool descending) const override {
        return descending ? " NULLS LAST" : " NULLS FIRST";
    }
    std::string_view trueCondition() const override { return "TRUE"; }
    std::string_view falseCondition() const override { return "FALSE"; }
    // Lower-cased (ASCII), as the server folds the unquoted names of a user's query.
    std::string quoteIdentifier(std::string_view name) const override;
    std::string indexOn(const std::string& schema, const std::string& index, const std::string& table) const override;
    std::string renameTable(const std::string& schema, const std::string& from, const std::string& to) const override;
    std::string rebuildIndexes(const std::string& schema, const std::string& table) const override;
};

}  // namespace qem::db::detail::postgres
