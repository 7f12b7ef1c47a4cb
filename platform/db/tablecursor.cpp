/*
 * Turns a table's layout, order, range and filter into SQL and reads rows back in pages. select()
 * runs one query, fetch() repeats it until the filter lets a row through, and fetchRelative()
 * starts it from a given row. The SQL texts depend on the schema name, so the methods that use
 * them call from() first to bring them up to date. No statement stays open between pages: the next
 * page is found by comparing order values with those of a row already read.
 */
#include "platform/db/tablecursor.h"

#include "platform/db/detail/backend.h"
#include "platform/db/detail/conversion.h"
#include "platform/db/errors.h"

#include <algorithm>

namespace qem::db {

using detail::Connection;
using detail::quoteIdentifier;

std::vector<std::string> splitFields(std::string_view text) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start <= text.size()) {
        // After the last semicolon find() gives npos, so the text's size serves as the end. For
        // "A;B" start goes 0, 2, 4, and 4 is past the size of 3. Blank names, as after a trailing
        // semicolon, are dropped.
        const std::size_t end = std::min(text.find(';', start), text.size());
        std::string_view name = text.substr(start, end - start);
        while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
        while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
        if (!name.empty()) names.emplace_back(name);
        start = end + 1;
    }
    return names;
}

std::string whereRowIs() { return " WHERE " + std::string(detail::dialect().rowIdentity()) + " = ?"; }

const std::string& Table::Cursor::from() {
    const std::string& schema = database.attached().schema();
    // The texts are rebuilt only when the schema name differs from the one they were built with.
    // The prepared INSERT names the old schema, so it has to go too.
    if (schema != schema_) {
        schema_ = schema;
        from_ = schema + "." + quoteIdentifier(layout.name);
        select_ = "SELECT " + std::string(detail::dialect().rowIdentity());
        for (const auto& f : layout.fields) select_ += ", " + quoteIdentifier(f.name);
        select_ += " FROM " + from_;
        insert_.reset();
    }
    return from_;
}

detail::Statement& Table::Cursor::insertStatement() {
    from();
    if (!insert_) {
        // Without a column list the values go to the fields in layout order, so parameter i + 1
        // belongs to field i.
        std::string sql = "INSERT INTO " + from_ + " VALUES (";
        for (std::size_t i = 0; i < layout.fields.size(); ++i) sql += i ? ", ?" : "?";
        insert_ = Connection::instance().statement(sql + ")" + std::string(detail::dialect().returningRowIdentity()));
    }
    return *insert_;
}

// The values that place a row in the order, one for each order column. A negative field index
// stands for the row identity, which tells rows with equal keys apart.
std::vector<Value> Table::Cursor::orderValues(const Row& row) const {
    std::vector<Value> values;
    values.reserve(order.size());
    for (const auto& c : order)
        values.push_back(c.field < 0 ? Value::integer(row.rowid) : row.values[static_cast<std::size_t>(c.field)]);
    return values;
}

std::string Table::Cursor::rangeCondition(std::vector<Value>& binds) const {
    if (!range) return {};
    // Two statements: the parameters must be added in the order the text names them.
    std::string low = detail::comparison(order, range->first, detail::Relation::AtOrAfter, binds);
    return low + " AND " + detail::comparison(order, range->second, detail::Relation::AtOrBefore, binds);
}

std::vector<Row> Table::Cursor::select(const std::string& where, const std::vector<Value>& binds, bool reversed,
                                       int limit, int offset) {
    from();
    std::vector<Value> all;
    std::string sql = select_;
    // The range's parameters go into `all` first because its text stands first in the WHERE
    // clause; the caller's binds follow, then limit and offset.
    const std::string ranged = rangeCondition(all);
    if (!ranged.empty() || !where.empty()) {
        sql += " WHERE ";
        sql += ranged.empty() ? where : where.empty() ? ranged : ranged + " AND " + where;
    }
    all.insert(all.end(), binds.begin(), binds.end());
    sql += " ORDER BY " + detail::orderBy(order, reversed) + " LIMIT ? OFFSET ?";
    all.push_back(Value::integer(limit));
    all.push_back(Value::integer(offset));

    auto statement = Connection::instance().statement(sql);
    detail::StatementRun run(*statement);
    for (std::size_t i = 0; i < all.size(); ++i) run->bind(static_cast<int>(i + 1), all[i]);
    std::vector<Row> rows;
    const std::size_t fieldCount = layout.fields.size();
    while (run->step()) {
        Row row;
        // select_ puts the row identity in column 0, so field i is read from column i + 1.
        row.rowid = run->columnInteger(0);
        row.values.reserve(fieldCount);
        for (std::size_t i = 0; i < fieldCount; ++i)
            row.values.push_back(detail::readColumn(*run, static_cast<int>(i + 1), layout.fields[i].kind));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool Table::Cursor::accepts(const Row& row, Table& table) {
    if (!filter) return true;
    // The filter reads the candidate through the table's fields, so a filter reads rows as any reader does.
    std::vector<Value> saved = std::move(table.record_);
    table.record_ = row.values;
    bool keep = false;
    // The filter is the caller's code and may throw. The table's own record must be put back on
    // that way out as well, or the table would go on showing the candidate's values.
    try {
        keep = filter(table);
    } catch (...) {
        table.record_ = std::move(saved);
        throw;
    }
    table.record_ = std::move(saved);
    return keep;
}

FetchedRows Table::Cursor::fetch(const Condition& search, Condition position, bool reversed, Table& table,
                                  int pageSize) {
    const int limit = filter ? kPageSize : pageSize;
    for (;;) {
        std::string where = search.sql;
        std::vector<Value> binds = search.binds;
        if (!position.sql.empty()) {
            where += (where.empty() ? "" : " AND ") + position.sql;
            binds.insert(binds.end(), position.binds.begin(), position.binds.end());
        }
        std::vector<Row> raw = select(where, binds, reversed, limit);
        FetchedRows fetched;
        // A short page means that nothing is left in this direction. A last page of exactly
        // `limit` rows does not show it; the read after it comes back empty.
        fetched.reachedEnd = raw.size() < static_cast<std::size_t>(limit);
        if (!filter) {
            fetched.rows = std::move(raw);
            return fetched;
        }
        for (const Row& row : raw)
            if (accepts(row, table)) fetched.rows.push_back(row);
        if (!fetched.rows.empty() || fetched.reachedEnd) return fetched;
        // The page was full here, so raw.back() exists, and the filter refused all of it. The next
        // round starts just past that row: with keys 1 to 400 and only 150 passing, the first read
        // covers 1 to 128 and the second begins at 129.
        position.binds.clear();
        position.sql = detail::comparison(order, orderValues(raw.back()),
                                          reversed ? detail::Relation::Before : detail::Relation::After, position.binds);
    }
}

// Compares order values and does not need the row to be stored still, so it also works from a row
// that was just deleted. The two backward relations reverse the order, which puts the nearest row
// first in the result.
FetchedRows Table::Cursor::fetchRelative(const Row& row, detail::Relation relation, Table& table) {
    Condition position;
    position.sql = detail::comparison(order, orderValues(row), relation, position.binds);
    const bool reversed = relation == detail::Relation::Before || relation == detail::Relation::AtOrBefore;
    return fetch({}, std::move(position), reversed, table);
}

std::optional<Row> Table::Cursor::readRow(std::int64_t rowid) {
    from();
    auto statement = Connection::instance().statement(select_ + whereRowIs());
    detail::StatementRun run(*statement);
    run->bind(1, Value::integer(rowid));
    if (!run->step()) return std::nullopt;
    Row row;
    row.rowid = rowid;
    for (std::size_t i = 0; i < layout.fields.size(); ++i)
        row.values.push_back(detail::readColumn(*run, static_cast<int>(i + 1), layout.fields[i].kind));
    return row;
}

// A key may be shorter than the order but not longer: on two key fields, three values throw. The
// row identity that ends the order is not counted, so order[i] is a real field here.
std::vector<Value> Table::Cursor::keyValues(const std::vector<Value>& key) const {
    if (static_cast<int>(key.size()) > keyFieldCount())
        throw DbError("Key of " + std::to_string(key.size()) + " values on an order of " +
                      std::to_string(keyFieldCount()) + " fields");
    std::vector<Value> converted;
    for (std::size_t i = 0; i < key.size(); ++i)
        converted.push_back(detail::toFieldKind(layout.fields[static_cast<std::size_t>(order[i].field)], key[i]));
    return converted;
}

}  // namespace qem::db
