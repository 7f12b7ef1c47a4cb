/*
 * Runs SQL against one folder and holds the whole result in memory, so moving about afterwards
 * does not need the statement. Both open() and execSql() close the old result, then have
 * prepared() pin the table names, compile the text and bind the stored parameters. open() goes on
 * to settle a kind for each result column, reads the rows by those kinds and stands on the first.
 * The navigation methods share row_, record_ and the two edge flags, and need an open query.
 */
#include "platform/db/query.h"

#include "platform/db/detail/catalogue.h"
#include "platform/db/detail/connection.h"
#include "platform/db/detail/conversion.h"
#include "platform/db/detail/folder.h"
#include "platform/db/detail/sqltables.h"
#include "platform/db/errors.h"

#include <map>
#include <memory>

namespace qem::db {
namespace {

using detail::Connection;

// Stored names and names found in the SQL both pass through here, so ":Date", "@date" and "DATE"
// all meet as "date".
std::string parameterKey(std::string_view name) {
    if (!name.empty() && (name.front() == ':' || name.front() == '@' || name.front() == '$')) name.remove_prefix(1);
    std::string key(name);
    for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return key;
}

}  // namespace

Query::Query(Database database, std::string sql) : database_(std::move(database)), sql_(std::move(sql)) {}

Query::Query(std::string_view alias, std::string sql) : Query(Database::fromAlias(alias), std::move(sql)) {}

void Query::setSql(std::string sql) {
    close();
    sql_ = std::move(sql);
}

// A name holds one value: setting it again replaces the earlier one, which keeps the search in
// prepared() unambiguous.
void Query::setParam(std::string_view name, Value v) {
    const std::string key = parameterKey(name);
    for (auto& [n, value] : named_)
        if (n == key) {
            value = std::move(v);
            return;
        }
    named_.emplace_back(key, std::move(v));
}

void Query::setParam(int position, Value v) {
    for (auto& [p, value] : positional_)
        if (p == position) {
            value = std::move(v);
            return;
        }
    positional_.emplace_back(position, std::move(v));
}

void Query::clearParams() {
    named_.clear();
    positional_.clear();
}

// Compiles the text for this folder and binds every parameter it names.
static std::unique_ptr<detail::Statement> prepared(const Database& database, const std::string& sql,
                                                   const std::vector<std::pair<std::string, Value>>& named,
                                                   const std::vector<std::pair<int, Value>>& positional) {
    const std::string schema = database.attached().schema();
    const std::string pinned = detail::pinTables(sql, schema, [&](std::string_view name) -> std::optional<std::string> {
        auto layout = detail::readLayout(schema, name);
        return layout ? std::optional<std::string>(layout->name) : std::nullopt;
    });
    std::unique_ptr<detail::Statement> statement = Connection::instance().prepareConfined(pinned, schema);
    const std::vector<std::string> names = statement->parameterNames();
    // Parameters are numbered from 1, and a '?' is looked up by its place among all of them:
    // listed after one named parameter it is position 2, not 1.
    for (int i = 1; i <= static_cast<int>(names.size()); ++i) {
        const std::string& name = names[static_cast<std::size_t>(i - 1)];
        const Value* value = nullptr;
        if (!name.empty() && name[0] != '?') {
            const std::string key = parameterKey(name);
            for (const auto& [n, v] : named)
                if (n == key) value = &v;
        } else {
            for (const auto& [p, v] : positional)
                if (p == i) value = &v;
        }
        // A missing value is an error, not a null; values set for names that the text lacks are
        // passed over.
        if (!value) throw DbError("No value for parameter '" + (name.empty() ? std::to_string(i) : name) + "'");
        statement->bind(i, *value);
    }
    return statement;
}

void Query::open() {
    close();
    auto statement = prepared(database_, sql_, named_, positional_);
    const int columns = statement->columnCount();
    // Result columns that are table fields read as those fields do.
    std::map<std::string, TableLayout> layouts;
    std::vector<bool> known(static_cast<std::size_t>(columns), false);
    fields_.clear();
    for (int i = 0; i < columns; ++i) {
        detail::ColumnOrigin origin = statement->columnOrigin(i);
        // Memo is the starting kind, and it stays for a computed column when there are no rows to
        // judge by.
        FieldDef def{std::move(origin.name), FieldKind::Memo, 0};
        if (!origin.table.empty()) {
            auto found = layouts.find(origin.table);
            if (found == layouts.end()) {
                auto layout = detail::readLayout(database_.attached().schema(), origin.table);
                // A table without a layout is cached as an empty one, so it is looked up once and
                // its columns count as computed.
                found = layouts.emplace(origin.table, layout ? *layout : TableLayout{}).first;
            }
            for (const auto& f : found->second.fields)
                if (detail::equalNames(f.name, origin.field)) {
                    def.kind = f.kind;
                    def.size = f.size;
                    known[static_cast<std::size_t>(i)] = true;
                }
        }
        fields_.push_back(std::move(def));
    }
    rows_.clear();
    bool firstRow = true;
    while (statement->step()) {
        if (firstRow) {
            for (int i = 0; i < columns; ++i) {
                if (known[static_cast<std::size_t>(i)]) continue;
                const detail::ColumnType type = statement->columnType(i);
                // The first row settles the kind for the whole column: an integer there makes it
                // Long for the later rows too, and text makes it Memo.
                fields_[static_cast<std::size_t>(i)].kind = type == detail::ColumnType::Integer ? FieldKind::Long
                                                            : type == detail::ColumnType::Float ? FieldKind::Number
                                                            : type == detail::ColumnType::Blob  ? FieldKind::Blob
                                                                                                : FieldKind::Memo;
            }
            firstRow = false;
        }
        std::vector<Value> row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int i = 0; i < columns; ++i)
            row.push_back(detail::readColumn(*statement, i, fields_[static_cast<std::size_t>(i)].kind));
        rows_.push_back(std::move(row));
    }
    // first() refuses an inactive dataset, so the state has to change before the call.
    state_ = DatasetState::Browse;
    first();
}

void Query::close() {
    state_ = DatasetState::Inactive;
    rows_.clear();
    record_.clear();
    row_ = -1;
    eof_ = bof_ = true;
}

int Query::execSql() {
    close();
    auto statement = prepared(database_, sql_, named_, positional_);
    while (statement->step()) {
    }
    // The count belongs to the shared connection, so it has to be read before another statement
    // runs.
    return static_cast<int>(Connection::instance().rowsChanged());
}

void Query::moveTo(int row) {
    row_ = row;
    record_ = rows_[static_cast<std::size_t>(row)];
    eof_ = bof_ = false;
}

void Query::first() {
    requireActive();
    if (rows_.empty()) {
        // One blank per column keeps field reads working on an empty result.
        record_.assign(fields_.size(), Value{});
        eof_ = bof_ = true;
        return;
    }
    moveTo(0);
}

void Query::last() {
    requireActive();
    if (rows_.empty()) return first();
    moveTo(static_cast<int>(rows_.size()) - 1);
}

void Query::next() {
    requireActive();
    if (row_ + 1 < static_cast<int>(rows_.size()))
        moveTo(row_ + 1);
    else {
        // The cursor stays on the last row with eof_ set, so record_ keeps its values. With no
        // rows both flags are set.
        eof_ = true;
        bof_ = rows_.empty();
    }
}

void Query::prior() {
    requireActive();
    if (row_ > 0)
        moveTo(row_ - 1);
    else {
        bof_ = true;
        eof_ = rows_.empty();
    }
}

int Query::recordCount() {
    requireActive();
    return static_cast<int>(rows_.size());
}

int Query::recNo() {
    requireActive();
    // row_ counts from 0, so the first row is record 1; past the end the number stays that of the
    // last row.
    return rows_.empty() ? 0 : row_ + 1;
}

}  // namespace qem::db
