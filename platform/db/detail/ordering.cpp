#include "platform/db/detail/ordering.h"

#include "platform/db/detail/backend.h"

#include <algorithm>

namespace qem::db::detail {
namespace {

bool forward(Relation r) { return r == Relation::After || r == Relation::AtOrAfter; }
bool inclusive(Relation r) { return r == Relation::AtOrAfter || r == Relation::AtOrBefore; }

std::string parameter(const OrderColumn& c) {
    return c.caseInsensitive ? std::string(dialect().foldedParameter()) : "?";
}

// The column as it is compared with a parameter.
std::string operand(const OrderColumn& c) { return c.caseInsensitive ? dialect().foldedOperand(c.sql) : c.sql; }

// The rows whose column lies strictly beyond the value in the walk's direction.
std::string beyond(const OrderColumn& c, const Value& v, bool upwards, std::vector<Value>& binds) {
    if (upwards) {
        if (v.isNull()) return c.sql + " IS NOT NULL";
        binds.push_back(v);
        return operand(c) + " > " + parameter(c);
    }
    if (v.isNull()) return std::string(dialect().falseCondition());
    binds.push_back(v);
    return "(" + operand(c) + " < " + parameter(c) + " OR " + c.sql + " IS NULL)";
}

// (c0 beyond v0) OR (c0 = v0 AND (c1 beyond v1 OR (c1 = v1 AND ...)))
std::string expanded(const std::vector<OrderColumn>& columns, const std::vector<Value>& values, std::size_t i,
                     Relation relation, std::vector<Value>& binds) {
    if (i == values.size())
        return std::string(inclusive(relation) ? dialect().trueCondition() : dialect().falseCondition());
    const OrderColumn& c = columns[i];
    const bool upwards = forward(relation) != c.descending;
    // One call per statement: each adds its parameters in the order of the text.
    std::string text = "(" + beyond(c, values[i], upwards, binds);
    text += " OR (" + equalTo(c, values[i], binds) + " AND ";
    text += expanded(columns, values, i + 1, relation, binds);
    return text + "))";
}

}  // namespace

std::string equalTo(const OrderColumn& column, const Value& value, std::vector<Value>& binds) {
    if (value.isNull()) return column.sql + " IS NULL";
    binds.push_back(value);
    return operand(column) + " = " + parameter(column);
}

std::string orderBy(const std::vector<OrderColumn>& columns, bool reversed) {
    std::string sql;
    for (const auto& c : columns) {
        if (!sql.empty()) sql += ", ";
        sql += c.caseInsensitive ? dialect().foldedColumn(c.sql) : c.sql;
        const bool descending = c.descending != reversed;
        if (descending) sql += " DESC";
        // The row identity is never blank: an order that names no blanks for it is its index's.
        if (c.field >= 0) sql += dialect().blanksFirst(descending);
    }
    return sql;
}

std::string comparison(const std::vector<OrderColumn>& columns, const std::vector<Value>& values, Relation relation,
                       std::vector<Value>& binds) {
    if (values.empty()) return std::string(dialect().trueCondition());
    const std::size_t n = values.size();
    const bool simple = std::none_of(values.begin(), values.end(), [](const Value& v) { return v.isNull(); }) &&
                        std::none_of(columns.begin(), columns.begin() + static_cast<long>(n),
                                     [](const OrderColumn& c) { return c.descending; });
    if (!simple) return expanded(columns, values, 0, relation, binds);
    // A row value compare lets SQLite seek in the index instead of scanning from the start.
    std::string left = "(", right = "(";
    for (std::size_t i = 0; i < n; ++i) {
        if (i) {
            left += ", ";
            right += ", ";
        }
        left += operand(columns[i]);
        right += parameter(columns[i]);
        binds.push_back(values[i]);
    }
    std::string op = forward(relation) ? ">" : "<";
    if (inclusive(relation)) op += "=";
    return left + ") " + op + " " + right + ")";
}

}  // namespace qem::db::detail
