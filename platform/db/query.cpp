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

// While a query's text is compiled, SQLite asks this guard about every table it touches: only
// rows of the query's own folder may be read or changed, and no statement may change tables,
// transactions or connection settings (those go through the engine).
class FolderGuard {
public:
    explicit FolderGuard(std::string schema) : schema_(std::move(schema)) {
        sqlite3_set_authorizer(Connection::instance().handle(), &FolderGuard::check, this);
    }
    FolderGuard(const FolderGuard&) = delete;
    FolderGuard& operator=(const FolderGuard&) = delete;
    ~FolderGuard() { sqlite3_set_authorizer(Connection::instance().handle(), nullptr, nullptr); }

    const std::string& refusal() const { return refusal_; }

private:
    static int check(void* self, int action, const char* name, const char*, const char* database, const char*) {
        auto& guard = *static_cast<FolderGuard*>(self);
        switch (action) {
        case SQLITE_SELECT:
        case SQLITE_FUNCTION:
        case SQLITE_RECURSIVE:
            return SQLITE_OK;
        case SQLITE_READ:
        case SQLITE_INSERT:
        case SQLITE_UPDATE:
        case SQLITE_DELETE:
            if (database && guard.schema_ == database) return SQLITE_OK;
            guard.refusal_ = "Table does not exist: " + std::string(name ? name : "");
            return SQLITE_DENY;
        default:
            guard.refusal_ = "This statement is not allowed in a query";
            return SQLITE_DENY;
        }
    }

    std::string schema_;
    std::string refusal_;
};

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
    std::unique_ptr<detail::Statement> statement;
    {
        FolderGuard guard(schema.substr(1, schema.size() - 2));
        try {
            statement = std::make_unique<detail::Statement>(Connection::instance().handle(), pinned);
        } catch (const DbError&) {
            if (guard.refusal().starts_with("Table")) throw NoSuchTable(guard.refusal());
            if (!guard.refusal().empty()) throw DbError(guard.refusal());
            throw;
        }
    }
    sqlite3_stmt* handle = statement->handle();
    for (int i = 1; i <= sqlite3_bind_parameter_count(handle); ++i) {
        const char* name = sqlite3_bind_parameter_name(handle, i);
        const Value* value = nullptr;
        if (name && name[0] != '?') {
            const std::string key = parameterKey(name);
            for (const auto& [n, v] : named)
                if (n == key) value = &v;
        } else {
            for (const auto& [p, v] : positional)
                if (p == i) value = &v;
        }
        if (!value) throw DbError("No value for parameter '" + std::string(name ? name : std::to_string(i)) + "'");
        statement->bind(i, *value);
    }
    return statement;
}

void Query::open() {
    close();
    auto statement = prepared(database_, sql_, named_, positional_);
    sqlite3_stmt* handle = statement->handle();
    const int columns = statement->columnCount();
    // Result columns that are table fields read as those fields do.
    std::map<std::string, TableLayout> layouts;
    std::vector<bool> known(static_cast<std::size_t>(columns), false);
    fields_.clear();
    for (int i = 0; i < columns; ++i) {
        FieldDef def{sqlite3_column_name(handle, i), FieldKind::Memo, 0};
        const char* table = sqlite3_column_table_name(handle, i);
        const char* origin = sqlite3_column_origin_name(handle, i);
        if (table && origin) {
            auto found = layouts.find(table);
            if (found == layouts.end()) {
                auto layout = detail::readLayout(database_.attached().schema(), table);
                found = layouts.emplace(table, layout ? *layout : TableLayout{}).first;
            }
            for (const auto& f : found->second.fields)
                if (detail::equalNames(f.name, origin)) {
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
                const int type = statement->columnType(i);
                fields_[static_cast<std::size_t>(i)].kind = type == SQLITE_INTEGER ? FieldKind::Long
                                                            : type == SQLITE_FLOAT ? FieldKind::Number
                                                            : type == SQLITE_BLOB  ? FieldKind::Blob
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
    return sqlite3_changes(Connection::instance().handle());
}

void Query::moveTo(int row) {
    row_ = row;
    record_ = rows_[static_cast<std::size_t>(row)];
    eof_ = bof_ = false;
}

void Query::first() {
    requireActive();
    if (rows_.empty()) {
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
    return rows_.empty() ? 0 : row_ + 1;
}

}  // namespace qem::db
