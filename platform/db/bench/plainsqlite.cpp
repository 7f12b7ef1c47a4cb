/*
 * Wraps raw SQLite calls so that errors become exceptions and handles are released by destructors.
 * A connection opens a temporary main file, attaches the given folders' storage files to it under
 * their schema names, and hands out prepared statements. A statement is bound, stepped and read,
 * then reset before its next use.
 */
#include "platform/db/bench/plainsqlite.h"

#include "platform/db/detail/sqlite/sqlitestorage.h"

#include <sqlite3.h>

#include <stdexcept>
#include <unistd.h>

namespace qem::db::bench {

namespace {

// The message is that of the connection's latest call, so check each result before making another
// call on it.
void checkPlain(sqlite3* db, int rc, const std::string& what)
{
    if (rc != SQLITE_OK)
        throw std::runtime_error(what + ": " + sqlite3_errmsg(db));
}

}  // namespace

PlainStatement::PlainStatement(sqlite3* db, const std::string& sql) : db_(db)
{
    // If this throws, the destructor does not run, but a failed prepare leaves statement_ null and
    // nothing leaks.
    checkPlain(db_, sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr), sql);
}

PlainStatement::~PlainStatement() { sqlite3_finalize(statement_); }

PlainStatement& PlainStatement::bind(int index, std::int64_t value)
{
    checkPlain(db_, sqlite3_bind_int64(statement_, index, value), "bind");
    return *this;
}

PlainStatement& PlainStatement::bind(int index, double value)
{
    checkPlain(db_, sqlite3_bind_double(statement_, index, value), "bind");
    return *this;
}

PlainStatement& PlainStatement::bind(int index, std::string_view text)
{
    // The text is copied, so the view may end before the statement runs; its length is passed
    // because a view need not end in a zero.
    checkPlain(db_, sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT),
          "bind");
    return *this;
}

PlainStatement& PlainStatement::bindNull(int index)
{
    checkPlain(db_, sqlite3_bind_null(statement_, index), "bind");
    return *this;
}

bool PlainStatement::step()
{
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // Taken before the reset, which is itself a call on the connection and may replace the
    // message.
    const std::string message = sqlite3_errmsg(db_);
    sqlite3_reset(statement_);
    throw std::runtime_error(message);
}

void PlainStatement::run()
{
    // Rows, if there are any, are stepped over unread. If step throws, it has already reset the
    // statement, but the bindings remain.
    while (step()) {
    }
    reset();
}

void PlainStatement::reset()
{
    sqlite3_reset(statement_);
    // Reset alone keeps bound values; clearing makes a parameter left unbound next time null, not
    // a leftover.
    sqlite3_clear_bindings(statement_);
}

std::int64_t PlainStatement::integer(int column) const { return sqlite3_column_int64(statement_, column); }

double PlainStatement::real(int column) const { return sqlite3_column_double(statement_, column); }

std::string PlainStatement::text(int column) const
{
    const auto* chars = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    // A null column gives a null pointer and comes back as empty text, so callers cannot tell the
    // two apart.
    return chars ? std::string(chars, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

// The main database is a real file, as the engine's is, so a commit across the attached folders
// pays for the same super-journal and is atomic in the same way.
PlainConnection::MainFile::MainFile() : path("/var/tmp/qem-plain-XXXXXX")
{
    std::string pattern = path.string();
    // Fills in the X's and creates an empty file, which SQLite accepts as a new database. Only the
    // name is needed, so the descriptor is closed.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        throw std::runtime_error("cannot create " + pattern);
    ::close(fd);
    path = pattern;
}

PlainConnection::MainFile::~MainFile()
{
    // Takes the error so that a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

// Unlike sqlite3_close, this puts off the release until the last statement is finalized, so a
// statement may outlive its connection object.
void PlainConnection::Close::operator()(sqlite3* db) const { sqlite3_close_v2(db); }

PlainConnection::PlainConnection(const std::vector<Folder>& folders)
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open(mainFile_.path.c_str(), &raw);
    // SQLite can return a handle even when opening fails; owning it before the check gets it
    // closed and lets the message be read from it.
    db_.reset(raw);
    checkPlain(db_.get(), rc, "open " + mainFile_.path.string());
    sqlite3_busy_timeout(db_.get(), 5000);
    // Opening is lazy; this query makes SQLite read the main file, so a bad one fails here.
    exec("SELECT count(*) FROM main.sqlite_master");
    auto attach = prepare("ATTACH DATABASE ? AS ?");
    for (const auto& folder : folders)
        attach->bind(1, detail::sqlite::storageFile(folder.folder).string()).bind(2, folder.schema).run();
}

void PlainConnection::exec(const std::string& sql)
{
    checkPlain(db_.get(), sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr), sql);
}

std::unique_ptr<PlainStatement> PlainConnection::prepare(const std::string& sql)
{
    return std::make_unique<PlainStatement>(db_.get(), sql);
}

std::int64_t PlainConnection::rowCount(std::string_view schema, std::string_view table)
{
    PlainStatement count(db_.get(), "SELECT count(*) FROM " + std::string(schema) + ".\"" + std::string(table) + "\"");
    // count(*) yields exactly one row, even for an empty table, so the result needs no test.
    count.step();
    return count.integer(0);
}

}  // namespace qem::db::bench
