/*
 * Runs one prepared statement and converts values between the engine's types and the server's text
 * format. The constructor numbers the parameters and prepares; bind stores texts, and the first
 * step sends them and keeps the whole result, through which later steps only move a row index. The
 * column readers work on that current row, so they need a step that returned true. Before a run
 * the statement compares its session and structure count with the connection's and prepares again
 * when either has moved on.
 */
#include "platform/db/detail/postgres/postgresstatement.h"

#include "platform/db/detail/postgres/parameters.h"
#include "platform/db/detail/postgres/postgresconnection.h"
#include "platform/db/detail/postgres/postgresdialect.h"
#include "platform/db/detail/postgres/postgreserrors.h"
#include "platform/db/detail/postgres/writtenschema.h"
#include "platform/db/errors.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace qem::db::detail::postgres {
namespace {

// Type oids of the server's built-in types.
constexpr Oid kBool = 16, kBytea = 17, kInt8 = 20, kInt2 = 21, kInt4 = 23, kOid = 26, kFloat4 = 700, kFloat8 = 701,
              kNumeric = 1700;

std::string floatText(double v) {
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    if (std::isnan(v)) return "NaN";
    char buffer[32];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, end);
}

// The server's hex form of bytea: the bytes 10 and 255 become \x0aff.
std::string byteaText(const Bytes& bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text = "\\x";
    text.reserve(2 + bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        text += kHex[b >> 4];
        text += kHex[b & 0xf];
    }
    return text;
}

// Setting bit 0x20 folds capitals, so F and f both give 15. The caller must pass a hex digit;
// nothing else is checked for.
int hexDigit(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// The server's text of a value, or nothing for a blank.
std::optional<std::string> parameterText(const Value& v) {
    switch (v.kind()) {
    case Value::Kind::Null: return std::nullopt;
    case Value::Kind::Integer: return std::to_string(v.asInteger());
    // The digits 1 and 0 are read by boolean and integer parameters alike, where the word true
    // would fail for an integer.
    case Value::Kind::Boolean: return v.asBoolean() ? "1" : "0";
    case Value::Kind::Money: return std::to_string(v.asMoney().units);
    case Value::Kind::Float: return floatText(v.asFloat());
    case Value::Kind::Blob: return byteaText(v.asBlob());
    case Value::Kind::Text:
    case Value::Kind::Date:
    case Value::Kind::Time:
    case Value::Kind::DateTime: return v.asString();
    }
    return std::nullopt;
}

}  // namespace

PostgresStatement::PostgresStatement(PostgresConnection& connection, std::string_view sql, bool userQuery)
    : connection_(connection), name_(connection.nextStatementName()), userQuery_(userQuery) {
    NumberedSql numbered = numberParameters(sql, userQuery);
    sql_ = std::move(numbered.sql);
    names_ = std::move(numbered.names);
    parameters_.resize(names_.size());
    writes_ = writtenSchema(sql_);
    // Only this exact upper-case start counts as a read; other text takes the more careful path
    // with a savepoint in execute.
    reads_ = sql_.starts_with("SELECT ");
    // Comes last, as it sends the numbered SQL set above.
    prepare();
}

PostgresStatement::~PostgresStatement() { connection_.deallocate(name_, session_); }

void PostgresStatement::prepare() {
    // Asked first, because it may connect anew: the statement must be recorded under the session
    // it is really prepared in.
    session_ = connection_.session();
    preparedAt_ = connection_.structureChanges();
    connection_.run("SQL", [&](PGconn* conn) { return PQsendPrepare(conn, name_.c_str(), sql_.c_str(), 0, nullptr); });
    description_ = connection_.run("SQL", [&](PGconn* conn) { return PQsendDescribePrepared(conn, name_.c_str()); });
    columns_.clear();
    for (int i = 0; i < PQnfields(description_.get()); ++i) {
        const bool rowIdentity =
            PQftable(description_.get(), i) != InvalidOid && PQfname(description_.get(), i) == kRowIdentity;
        // A computed column has no source table, so an expression that merely bears the identity's
        // name stays visible. Skipping a column shifts the later ones, which is why readers go
        // through columns_.
        if (!(userQuery_ && rowIdentity)) columns_.push_back(i);
    }
}

void PostgresStatement::bind(int position, const Value& v) {
    if (position < 1 || position > static_cast<int>(parameters_.size()))
        throw DbError("SQL parameter " + std::to_string(position) + " out of range");
    parameters_[static_cast<std::size_t>(position - 1)] = parameterText(v);
}

ResultHandle PostgresStatement::execute() {
    std::vector<const char*> values;
    values.reserve(parameters_.size());
    // The pointers borrow from parameters_, which must not change until the request is sent. A
    // null pointer sends NULL.
    for (const auto& p : parameters_) values.push_back(p ? p->c_str() : nullptr);
    const auto request = [&](PGconn* conn) {
        return PQsendQueryPrepared(conn, name_.c_str(), static_cast<int>(values.size()), values.data(), nullptr,
                                   nullptr, 0);
    };
    // A write is recognised before a read, so that it takes the folder's lock even if its text
    // begins like a query.
    if (writes_) return connection_.attemptWrite(*writes_, request);
    return userQuery_ || !reads_ ? connection_.attempt(request) : connection_.attemptRead(request);
}

void PostgresStatement::prepareAgain() {
    connection_.deallocate(name_, session_);
    prepare();
}

bool PostgresStatement::step() {
    if (!result_) {
        // Checked only at the start of a run, so rows already fetched stay readable after the
        // structure changes.
        if (preparedAt_ != connection_.structureChanges() || session_ != connection_.session()) prepareAgain();
        ResultHandle result = execute();
        // The plan can also go stale through another program, which the counter cannot show. It is
        // tried once more; a second failure is thrown.
        if (!succeeded(result.get()) && PostgresConnection::planOutdated(result.get())) {
            prepareAgain();
            result = execute();
        }
        if (!succeeded(result.get())) throwError(connection_.handle(), result.get(), "SQL");
        result_ = std::move(result);
        row_ = -1;
    }
    // The index starts at -1, so the first step lands on row 0, and an empty result gives false at
    // once. Further steps past the end stay false until the result is dropped.
    return ++row_ < PQntuples(result_.get());
}

// Unlike endRun, this also blanks the bindings, so parameters not bound again are sent as NULL.
void PostgresStatement::reset() {
    result_.reset();
    for (auto& p : parameters_) p.reset();
}

ColumnType PostgresStatement::columnType(int i) const {
    const int column = columns_[static_cast<std::size_t>(i)];
    // Null is tested per row, so one column can report different types from row to row.
    if (PQgetisnull(result_.get(), row_, column)) return ColumnType::Null;
    switch (PQftype(result_.get(), column)) {
    case kBool:
    case kInt2:
    case kInt4:
    case kInt8:
    case kOid: return ColumnType::Integer;
    case kFloat4:
    case kFloat8:
    case kNumeric: return ColumnType::Float;
    case kBytea: return ColumnType::Blob;
    default: return ColumnType::Text;
    }
}

std::int64_t PostgresStatement::columnInteger(int i) const {
    const char* text = value(i);
    // A boolean arrives as t or f. The first is caught here; f holds no digits, so strtoll makes
    // it 0, as it does the empty text of a null.
    if (text[0] == 't' && text[1] == '\0') return 1;
    return std::strtoll(text, nullptr, 10);
}

double PostgresStatement::columnFloat(int i) const { return std::strtod(value(i), nullptr); }

std::string PostgresStatement::columnText(int i) const {
    const int length = PQgetlength(result_.get(), row_, columns_[static_cast<std::size_t>(i)]);
    return std::string(value(i), static_cast<std::size_t>(length));
}

Bytes PostgresStatement::columnBlob(int i) const {
    const std::string text = columnText(i);
    // Values of other types are handed over as the bytes of their text.
    if (PQftype(result_.get(), columns_[static_cast<std::size_t>(i)]) != kBytea || !text.starts_with("\\x"))
        return Bytes(text.begin(), text.end());
    Bytes bytes;
    bytes.reserve((text.size() - 2) / 2);
    // Two digits make a byte, starting after the \x: 0aff gives 0*16+10 = 10, then 15*16+15 = 255.
    for (std::size_t k = 2; k + 1 < text.size(); k += 2)
        bytes.push_back(static_cast<std::uint8_t>(hexDigit(text[k]) * 16 + hexDigit(text[k + 1])));
    return bytes;
}

ColumnOrigin PostgresStatement::columnOrigin(int i) const {
    const int column = columns_[static_cast<std::size_t>(i)];
    std::string name = PQfname(description_.get(), column);
    const Oid table = PQftable(description_.get(), column);
    // An expression comes from no table, so only its name is given. The description suffices here,
    // so this works before the first step.
    if (table == InvalidOid) return {std::move(name), {}, {}};
    auto [tableName, field] = connection_.columnSource(table, PQftablecol(description_.get(), column));
    return {std::move(name), std::move(tableName), std::move(field)};
}

}  // namespace qem::db::detail::postgres
