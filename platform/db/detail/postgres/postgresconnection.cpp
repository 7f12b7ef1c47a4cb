/*
 * Runs SQL over one libpq connection and guards statements so that a failure does not spoil the
 * transaction around them. Inside a transaction attempt and attemptText put a savepoint around the
 * statement; outside one, a write can go between BEGIN with the schema's lock and COMMIT. The
 * attempt functions start with live, which may replace a dead connection only while no work is
 * open, and hand back failed results for the caller to judge. A new connection raises session_ and
 * empties the statement and schema caches, which belong to the old session.
 */
#include "platform/db/detail/postgres/postgresconnection.h"

#include "platform/db/database.h"
#include "platform/db/detail/backend.h"
#include "platform/db/detail/catalogue.h"
#include "platform/db/detail/postgres/postgreserrors.h"
#include "platform/db/detail/postgres/postgresstatement.h"
#include "platform/db/detail/postgres/writtenschema.h"
#include "platform/db/errors.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <vector>

namespace qem::db::detail::postgres {
namespace {

constexpr std::size_t kStatementCacheLimit = 256;
constexpr std::string_view kStatementSavepoint = "qem_statement";

// Without a processor of its own libpq prints notices to stderr, such as the one for a schema that
// IF NOT EXISTS skips.
void ignoreNotice(void*, const char*) {}

// The statement's first word in capitals, past blanks and opening brackets.
std::string firstWord(std::string_view sql) {
    std::size_t start = 0;
    while (start < sql.size() && (std::isspace(static_cast<unsigned char>(sql[start])) || sql[start] == '('))
        ++start;
    std::string word;
    for (std::size_t i = start; i < sql.size() && std::isalpha(static_cast<unsigned char>(sql[i])); ++i)
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[i])));
    return word;
}

// The statements a user's query may be: reading or changing rows, nothing else.
bool allowedInQuery(std::string_view sql) {
    const std::string word = firstWord(sql);
    for (const char* allowed : {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH", "VALUES"})
        if (word == allowed) return true;
    return false;
}

// A bound of 0 means no waiting at all; the server's 0 would mean waiting for ever.
std::string lockTimeout(int milliseconds) { return "lock_timeout = " + std::to_string(std::max(milliseconds, 1)); }

// Takes the (quoted) schema's write lock for the rest of the transaction, waiting at most the
// busy bound (the session's lock_timeout, kept equal to it).
std::string takeWriteLock(const std::string& schema) {
    return "SELECT pg_advisory_xact_lock(" + std::to_string(lockKey(schema)) + ")";
}

// A request of one statement without parameters.
PostgresConnection::Request sqlRequest(std::string sql) {
    // The request owns its text, so it can be kept in a static. It uses the extended protocol, the
    // one pipeline mode works with, which takes a single statement per request.
    return [sql = std::move(sql)](PGconn* conn) {
        return PQsendQueryParams(conn, sql.c_str(), 0, nullptr, nullptr, nullptr, nullptr, 0);
    };
}

// A request of a statement prepared once per session under the name.
PostgresConnection::Request preparedRequest(const char* name) {
    return [name](PGconn* conn) { return PQsendQueryPrepared(conn, name, 0, nullptr, nullptr, nullptr, 0); };
}

// The commands run around most statements, each parsed once per session.
constexpr const char* kSavepointStatement = "qem_savepoint";
constexpr const char* kReleaseStatement = "qem_release";

const std::string kStatementSavepointSql = "SAVEPOINT " + std::string(kStatementSavepoint);
const std::string kStatementReleaseSql = "RELEASE " + std::string(kStatementSavepoint);
// ROLLBACK TO leaves the savepoint itself in place, so without the RELEASE each failed statement
// would leave one more behind.
const std::string kStatementUndoSql =
    "ROLLBACK TO " + std::string(kStatementSavepoint) + "; RELEASE " + std::string(kStatementSavepoint);

bool changesStructure(std::string_view sql) {
    const std::string word = firstWord(sql);
    return word == "CREATE" || word == "DROP" || word == "ALTER";
}

// How long a server that cannot be reached may hold the program up: a connect gives up after
// 5 s, a request the network does not carry after 10 s, instead of the network's minutes. A
// station's own settings come after them and win.
constexpr std::string_view kTimeouts = "connect_timeout=5 tcp_user_timeout=10000 ";

// Under READ COMMITTED each statement takes a fresh snapshot, so a write that waited for the lock
// sees what the previous holder committed. REPEATABLE READ keeps the snapshot of the first
// statement to the end.
constexpr std::string_view kBegin = "BEGIN ISOLATION LEVEL READ COMMITTED";
constexpr std::string_view kBeginSnapshot = "BEGIN ISOLATION LEVEL REPEATABLE READ";

}  // namespace

PostgresConnection::PostgresConnection(const std::string& conninfo, const SchemaNames& names)
    : conn_(PQconnectdb((std::string(kTimeouts) + conninfo).c_str())), names_(names) {
    // PQconnectdb returns null only when it cannot allocate the handle. A refused connection comes
    // back as a handle in a bad state, which the next check catches.
    if (!conn_) throw DbError("Cannot connect to the table server: out of memory");
    if (lost()) throwUnreachable(PQerrorMessage(conn_.get()));
    PQsetNoticeProcessor(conn_.get(), ignoreNotice, nullptr);
    startSession();
}

// The cached statements go while conn_ and session_ still exist for deallocate to use.
PostgresConnection::~PostgresConnection() { statements_.clear(); }

void PostgresConnection::startSession() {
    const Request timeout = sqlRequest("SET " + lockTimeout(static_cast<int>(busyTimeout().count())));
    // The request keeps a reference to the SQL, so the string must outlive the pipeline call; both
    // strings passed here are constants at namespace scope.
    const auto prepared = [](const char* name, const std::string& sql) -> Request {
        return [name, &sql](PGconn* conn) { return PQsendPrepare(conn, name, sql.c_str(), 0, nullptr); };
    };
    const Request savepoint = prepared(kSavepointStatement, kStatementSavepointSql);
    const Request release = prepared(kReleaseStatement, kStatementReleaseSql);
    // All three travel in one round trip. outcome returns the first failure, or the first result
    // when everything went well. The timeout and the prepared names belong to the session, so
    // reconnect has to run this again.
    std::vector<ResultHandle> results = pipeline({&timeout, &savepoint, &release});
    const ResultHandle failed = outcome(results, 0);
    if (!succeeded(failed.get())) throwError(conn_.get(), failed.get(), "Cannot set up the table server's session");
}

// With work open or the session pinned, a new connection would silently drop what the old one
// held, so a loss throws. Otherwise the connection is replaced before anything is sent on it.
PGconn* PostgresConnection::live() {
    if (workOpen() || keepSession_) return intact();
    if (lost() || closedWhileIdle()) reconnect();
    return conn_.get();
}

// Reads only what has already arrived. Without this look, a connection closed by the server would
// first show as a failure of the next request.
bool PostgresConnection::closedWhileIdle() {
    // The server's last words (an error) come first, the closed socket with the next read.
    for (int read = 0; read < 2 && !lost(); ++read)
        if (PQconsumeInput(conn_.get()) == 0) break;
    return lost();
}

PGconn* PostgresConnection::intact() const {
    if (lost()) throwWorkLost();
    return conn_.get();
}

void PostgresConnection::reconnect() {
    // Raised before the cache is cleared: a statement of the old session that goes now no longer
    // matches in deallocate, and nothing is sent for it.
    ++session_;
    statements_.clear();
    schemas_.clear();
    savepointTransaction_ = 0;
    snapshot_ = false;
    PQreset(conn_.get());
    if (lost()) throwUnreachable(PQerrorMessage(conn_.get()));
    startSession();
}

std::uint64_t PostgresConnection::session() {
    // Runs first because it may reconnect and change the number that is returned.
    live();
    return session_;
}

void PostgresConnection::deallocate(const std::string& name, std::uint64_t session) noexcept {
    if (session != session_ || lost()) return;  // it went with its session
    // A statement may go while the cache is being changed: connecting anew would change it too.
    keepSession_ = true;
    // While the flag is set, live throws on a lost connection instead of reconnecting, and
    // tryExecute turns that into false.
    tryExecute("DEALLOCATE " + name);
    keepSession_ = false;
}

// Sends the text bare, with no savepoint or lock, as the transaction commands themselves need. It
// uses intact because a reconnect here would run them outside the transaction they belong to.
void PostgresConnection::command(const std::string& sql) {
    PGconn* conn = intact();
    ResultHandle result(PQexec(conn, sql.c_str()));
    if (!succeeded(result.get())) throwError(conn, result.get(), "SQL");
}

// Sends the requests together and returns exactly one result for each, in order, so callers can
// pick them by index. After a failure the server skips the remaining requests up to the sync, and
// their results count as failed too.
std::vector<ResultHandle> PostgresConnection::pipeline(std::initializer_list<const Request*> requests) {
    PGconn* conn = conn_.get();
    if (PQenterPipelineMode(conn) != 1) throwError(conn, nullptr, "The table server");
    std::size_t sent = 0;
    for (const Request* request : requests) {
        if ((*request)(conn) != 1) break;
        ++sent;
    }
    const bool synced = PQpipelineSync(conn) == 1;
    std::vector<ResultHandle> results;
    results.reserve(requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        PGresult* result = i < sent && synced ? PQgetResult(conn) : nullptr;
        if (result) {
            while (PGresult* end = PQgetResult(conn)) PQclear(end);  // each request's results end in a null
        } else {
            // Not sent, or the connection broke: the result carries the connection's message.
            result = PQmakeEmptyPGresult(conn, PGRES_FATAL_ERROR);
        }
        results.emplace_back(result);
    }
    // Pipeline mode cannot be left while results are pending, so this reads up to the sync marker;
    // a null ends the loop when the connection is gone.
    while (synced) {
        ResultHandle result(PQgetResult(conn));
        if (!result || PQresultStatus(result.get()) == PGRES_PIPELINE_SYNC) break;
    }
    PQexitPipelineMode(conn);
    return results;
}

// The first failure is the cause and the later ones are only its skipped followers. If BEGIN
// succeeds and the lock times out, the request at index 2 was never run, and the lock's error is
// returned. The chosen result is moved out of the vector.
ResultHandle PostgresConnection::outcome(std::vector<ResultHandle>& results, std::size_t wanted) {
    for (auto& result : results)
        if (!succeeded(result.get())) return std::move(result);
    return std::move(results[wanted]);
}

ResultHandle PostgresConnection::attempt(const Request& request) {
    live();
    if (!inTransaction()) {
        std::vector<ResultHandle> results = pipeline({&request});
        if (succeeded(results[0].get())) noteChanges(results[0].get());
        return std::move(results[0]);
    }
    static const Request savepoint = preparedRequest(kSavepointStatement);
    static const Request release = preparedRequest(kReleaseStatement);
    // If the request breaks a unique key, the savepoint has succeeded, the request has failed and
    // the release is skipped. undoStatement then takes the transaction back to the savepoint,
    // keeping the earlier work.
    std::vector<ResultHandle> results = pipeline({&savepoint, &request, &release});
    if (succeeded(results[1].get()) && succeeded(results[2].get())) {
        noteChanges(results[1].get());
        return std::move(results[1]);
    }
    // When the savepoint itself was refused, as in a transaction that has already failed, there is
    // nothing to go back to.
    if (succeeded(results[0].get())) undoStatement();
    return outcome(results, 1);
}

// Goes without a savepoint, so a failure inside a transaction leaves that transaction refusing
// statements until it is rolled back.
ResultHandle PostgresConnection::attemptRead(const Request& request) {
    live();
    std::vector<ResultHandle> results = pipeline({&request});
    return std::move(results[0]);
}

ResultHandle PostgresConnection::attemptWrite(const std::string& schema, const Request& request) {
    live();
    // An open transaction gets the savepoint guard but no lock from here; lockForWriting is the
    // way to take one.
    if (inTransaction()) return attempt(request);
    static const Request begin = sqlRequest(std::string(kBegin));
    static const Request commit = sqlRequest("COMMIT");
    const Request lock = sqlRequest(takeWriteLock(schema));
    std::vector<ResultHandle> results = pipeline({&begin, &lock, &request, &commit});
    // A failed step makes the server skip the COMMIT as well, which leaves the transaction open
    // until abandonTransaction rolls it back.
    ResultHandle result = outcome(results, 2);
    if (succeeded(result.get()))
        noteChanges(result.get());
    else
        abandonTransaction();
    return result;
}

// Uses the simple protocol, which accepts several statements in one text, where a pipelined
// request takes just one.
ResultHandle PostgresConnection::attemptText(const std::string& sql, const std::optional<std::string>& schema) {
    PGconn* conn = live();
    const bool guarded = inTransaction();
    const bool locked = !guarded && schema;
    // The statements around it end the text after a newline, so that a closing comment ends too.
    std::string text = sql;
    if (guarded) text = kStatementSavepointSql + ";\n" + sql + "\n;" + kStatementReleaseSql;
    if (locked) text = std::string(kBegin) + "; " + takeWriteLock(*schema) + ";\n" + sql + "\n;COMMIT";
    // A guarded CREATE TABLE gives three results (SAVEPOINT, CREATE TABLE, RELEASE), so its own is
    // at 3 - 2 = 1. A locked one gives four, with BEGIN and the lock's SELECT in front, so its own
    // is at 2.
    std::vector<ResultHandle> results;
    if (PQsendQuery(conn, text.c_str()) == 1)
        while (PGresult* result = PQgetResult(conn)) results.emplace_back(result);
    // Keeps the vector from being empty. outcome returns this failure before it uses the index,
    // which would be out of range for a single result.
    if (results.empty()) results.emplace_back(PQmakeEmptyPGresult(conn, PGRES_FATAL_ERROR));
    // The statement's own result is the last before the closing RELEASE or COMMIT.
    ResultHandle result = outcome(results, results.size() - (guarded || locked ? 2 : 1));
    if (succeeded(result.get())) {
        noteChanges(result.get());
    } else if (guarded) {
        undoStatement();
    } else if (locked) {
        abandonTransaction();
    }
    return result;
}

void PostgresConnection::undoStatement() noexcept {
    if (lost()) return;
    const ResultHandle undone(PQexec(conn_.get(), kStatementUndoSql.c_str()));
}

void PostgresConnection::noteChanges(PGresult* result) {
    // The status reads like "UPDATE 3". Other commands, a SELECT among them, leave the last count
    // as it was.
    const std::string_view status = PQcmdStatus(result);
    if (status.starts_with("INSERT") || status.starts_with("UPDATE") || status.starts_with("DELETE"))
        rowsChanged_ = std::strtoll(PQcmdTuples(result), nullptr, 10);
}

ResultHandle PostgresConnection::run(std::string_view context, const Request& request) {
    ResultHandle result = attempt(request);
    if (!succeeded(result.get())) throwError(conn_.get(), result.get(), context);
    return result;
}

ResultHandle PostgresConnection::query(const std::string& sql, std::initializer_list<std::string> parameters) {
    // These pointers refer to the caller's strings, which live until run returns; the request is
    // sent within that call.
    std::vector<const char*> values;
    for (const auto& p : parameters) values.push_back(p.c_str());
    return run("SQL", [&](PGconn* conn) {
        return PQsendQueryParams(conn, sql.c_str(), static_cast<int>(values.size()), nullptr, values.data(), nullptr,
                                 nullptr, 0);
    });
}

bool PostgresConnection::planOutdated(const PGresult* result) {
    // Null when the result carries no SQLSTATE, as with those made locally after a lost
    // connection.
    const char* state = PQresultErrorField(result, PG_DIAG_SQLSTATE);
    // A result of other columns, or a parameter's type fixed for the old column.
    return state && (std::strcmp(state, "0A000") == 0 || std::strcmp(state, "42804") == 0);
}

std::pair<std::string, std::string> PostgresConnection::columnSource(Oid table, int column) {
    const ResultHandle found = query(
        "SELECT c.relname, a.attname FROM pg_attribute a JOIN pg_class c ON c.oid = a.attrelid "
        "WHERE a.attrelid = $1 AND a.attnum = $2",
        {std::to_string(table), std::to_string(column)});
    // No row matches a table of 0, which libpq reports for a computed column; the pair is then
    // empty.
    if (PQntuples(found.get()) == 0) return {};
    return {PQgetvalue(found.get(), 0, 0), PQgetvalue(found.get(), 0, 1)};
}

// Looks a folder up on the server at its first use and answers from schemas_ afterwards. The
// returned reference points into that cache, so it must not be kept across a call that may
// reconnect and clear it.
const std::string& PostgresConnection::schemaOf(const std::filesystem::path& folder) {
    const std::string key = folder.string();
    if (auto found = schemas_.find(key); found != schemas_.end()) return found->second;
    const std::string bare = names_.of(folder);
    const std::string schema = quoteIdentifier(bare);
    // The system catalogue stores names without quotes, so the lookup takes the bare name while
    // SQL text takes the quoted one.
    const ResultHandle catalogue = query(
        "SELECT 1 FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace WHERE n.nspname = $1 AND "
        "c.relname = $2",
        {bare, std::string(kCatalogueTable)});
    // Made under the folder's lock, so that two programs making it at once do not collide.
    if (PQntuples(catalogue.get()) == 0)
        execute(takeWriteLock(schema) + "; CREATE SCHEMA IF NOT EXISTS " + schema + "; " + createCatalogueSql(schema));
    return schemas_.emplace(key, schema).first->second;
}

std::shared_ptr<Statement> PostgresConnection::statement(const std::string& sql) {
    if (auto found = statements_.find(sql); found != statements_.end()) return found->second;
    // Drops the statements that only the cache still holds. Those in use elsewhere stay, so the
    // cache can grow past the limit: with all 256 in use, the next one is still added.
    if (statements_.size() >= kStatementCacheLimit)
        std::erase_if(statements_, [](const auto& entry) { return entry.second.use_count() == 1; });
    auto made = std::make_shared<PostgresStatement>(*this, sql, false);
    statements_.emplace(sql, made);
    return made;
}

std::unique_ptr<Statement> PostgresConnection::prepareConfined(const std::string& sql, const std::string&) {
    // The tables it names are already pinned to the folder's schema (pinTables).
    if (!allowedInQuery(sql)) throw DbError("This statement is not allowed in a query");
    // Not cached: the caller is the sole owner.
    return std::make_unique<PostgresStatement>(*this, sql, true);
}

void PostgresConnection::execute(std::string_view sql) {
    const std::string text(sql);
    ResultHandle result = attemptText(text, writtenSchema(text));
    if (!succeeded(result.get())) throwError(conn_.get(), result.get(), "SQL");
    // Reached only after success, so a refused CREATE leaves the count alone.
    if (changesStructure(text)) ++structureChanges_;
}

// Passes no schema, so no write lock is taken. Inside a transaction the savepoint guard still
// applies, and a failure leaves the transaction usable.
bool PostgresConnection::tryExecute(std::string_view sql) noexcept {
    try {
        return succeeded(attemptText(std::string(sql), std::nullopt).get());
    } catch (...) {
        return false;
    }
}

// lastval is the latest value drawn from a sequence in this session, so ask before another insert
// draws one. A new session has no such value, hence intact and not live.
std::int64_t PostgresConnection::lastInsertedRow() const {
    PGconn* conn = intact();
    const ResultHandle result(PQexec(conn, "SELECT lastval()"));
    if (!succeeded(result.get())) throwError(conn, result.get(), "The last inserted row");
    return std::strtoll(PQgetvalue(result.get(), 0, 0), nullptr, 10);
}

// A failed transaction counts as open, since it still needs its rollback. A broken connection
// reports an unknown status and counts as none.
bool PostgresConnection::inTransaction() const {
    const PGTransactionStatusType status = PQtransactionStatus(conn_.get());
    return status == PQTRANS_INTRANS || status == PQTRANS_INERROR;
}

void PostgresConnection::begin() { beginWith(kBegin); }

void PostgresConnection::beginSnapshot() {
    beginWith(kBeginSnapshot);
    // Set last, because BEGIN may throw and a reconnect on the way clears the flag.
    snapshot_ = true;
}

void PostgresConnection::beginWith(std::string_view sql) {
    live();
    command(std::string(sql));
}

void PostgresConnection::commit() {
    // Cleared before the attempt, since the transaction is over however the COMMIT ends.
    savepointTransaction_ = 0;
    snapshot_ = false;
    PGconn* conn = intact();
    const ResultHandle result(PQexec(conn, "COMMIT"));
    if (succeeded(result.get())) return;
    // If the connection breaks during COMMIT, the server may or may not have carried it out, so
    // this is reported apart from a plain failure.
    if (connectionLost(conn, result.get())) throwCommitUnknown(conn, result.get());
    throwError(conn, result.get(), "SQL");
}

// A lost connection has nothing to roll back: the server rolled the transaction back as it went.
void PostgresConnection::abandonTransaction() noexcept {
    savepointTransaction_ = 0;
    snapshot_ = false;
    if (lost()) return;
    const ResultHandle ignored(PQexec(conn_.get(), "ROLLBACK"));
}

// Unlike abandonTransaction, throws when the server refuses the ROLLBACK.
void PostgresConnection::rollback() {
    savepointTransaction_ = 0;
    snapshot_ = false;
    if (!lost()) command("ROLLBACK");
}

// Outside a transaction the outermost savepoint is the transaction itself. Savepoint a runs BEGIN
// and sets the count to 1, b inside it makes it 2, releasing b gives 1 and releasing a commits. A
// count of 0 means that begin opened the transaction, and levels are then not counted.
void PostgresConnection::savepoint(const std::string& name) {
    if (!inTransaction()) {
        begin();
        savepointTransaction_ = 1;
        return;
    }
    if (savepointTransaction_ > 0) ++savepointTransaction_;
    command("SAVEPOINT " + name);
}

void PostgresConnection::releaseSavepoint(const std::string& name) {
    // At 1 no SAVEPOINT of this name was ever sent, so a RELEASE would fail.
    if (savepointTransaction_ == 1) return commit();
    if (savepointTransaction_ > 0) --savepointTransaction_;
    command("RELEASE " + name);
}

bool PostgresConnection::undoSavepoint(const std::string& name) noexcept {
    try {
        if (savepointTransaction_ == 1) {
            rollback();
        } else {
            if (savepointTransaction_ > 0) --savepointTransaction_;
            // On a lost connection the server has already undone the work, so nothing is sent and
            // the undo counts as done.
            if (!lost()) command("ROLLBACK TO " + name + "; RELEASE " + name);
        }
        return true;
    } catch (...) {
        return false;
    }
}

// The lock lasts until the current transaction ends, so it protects later writes only when one is
// open.
void PostgresConnection::lockForWriting(const std::string& schema) { execute(takeWriteLock(schema)); }

void PostgresConnection::applyBusyTimeout(int milliseconds) { execute("SET " + lockTimeout(milliseconds)); }

}  // namespace qem::db::detail::postgres
