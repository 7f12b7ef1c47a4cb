/*
 * Keeps many data folders attached to one SQLite connection, each under its own schema name, and
 * caches prepared statements by their text. schemaOf is the way in: it returns a known folder's
 * schema or attaches the folder, making room first if the limit is reached. attached_ maps folders
 * to schemas and recent_ holds the same folders, latest used first; detach is the one place that
 * removes a folder, and it updates both.
 */
#include "platform/db/detail/sqlite/sqliteconnection.h"

#include "platform/db/database.h"
#include "platform/db/detail/backend.h"
#include "platform/db/detail/catalogue.h"
#include "platform/db/detail/sqlite/sqlitefolderguard.h"
#include "platform/db/detail/sqlite/sqlitestatement.h"
#include "platform/db/detail/sqlite/sqlitestorage.h"
#include "platform/db/errors.h"

#include <cstdlib>
#include <sys/stat.h>
#include <system_error>
#include <vector>
#include <unistd.h>

namespace qem::db::detail::sqlite {
namespace {

constexpr std::size_t kStatementCacheLimit = 256;

// SQLite writes a multi-folder commit's super-journal beside the main database, so the main
// database is a real file (an in-memory one would make such commits atomic per folder only). It
// lives where files survive a restart, so a commit cut off by a crash is rolled back in every
// folder. Nothing is stored in it: its name is removed once it is open, so no process leaves
// one behind.
ConnectionHandle openMainDatabase() {
    std::error_code error;
    std::filesystem::path dir = "/var/tmp";
    if (!std::filesystem::is_directory(dir, error)) dir = std::filesystem::temp_directory_path();
    std::string pattern = (dir / "qem-db-XXXXXX").string();
    // Creates the file under a name no other process has; the descriptor is closed because SQLite
    // opens the file by name.
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) throw DbError("Cannot create the engine's work file in " + dir.string());
    ::close(fd);
    ConnectionHandle db = openConnection(pattern);
    try {
        execute(db.get(), "SELECT count(*) FROM main.sqlite_master");  // opens the file for good
    } catch (...) {
        std::filesystem::remove(pattern, error);
        throw;
    }
    std::filesystem::remove(pattern, error);
    return db;
}

// Device and inode together identify a file whatever its path, which lets revalidate notice a
// replaced one.
bool statFile(const std::filesystem::path& file, dev_t& device, ino_t& inode) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return false;
    device = info.st_dev;
    inode = info.st_ino;
    return true;
}

// Whether the file reads as a database, checked on a connection of its own.
bool readable(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const bool opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    ConnectionHandle check(raw);
    if (!opened) return false;
    sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout().count()));
    const int rc = sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    // A busy file is locked by someone else, which is no sign of damage, so it must not be
    // detached for it.
    return rc == SQLITE_OK || (rc & 0xff) == SQLITE_BUSY;
}

}  // namespace

SqliteConnection::SqliteConnection() : db_(openMainDatabase()) {}

// Cached statements are finalized before the connection they were prepared on is closed.
SqliteConnection::~SqliteConnection() { statements_.clear(); }

// The returned reference points into attached_ and ends with the folder's entry when that is
// detached.
const std::string& SqliteConnection::schemaOf(const std::filesystem::path& folder) {
    const std::string key = folder.string();
    if (auto found = attached_.find(key); found != attached_.end()) {
        if (recent_.front() != key) {
            recent_.remove(key);
            recent_.push_front(key);
        }
        return found->second.schema;
    }
    // Folders whose file is gone are dropped first, which may free a slot and spare one still in
    // use.
    detachMissing();
    makeRoom();
    Attachment attachment;
    // The counter only goes up, so a folder that comes back gets a new name and no statement kept
    // from its earlier attachment can reach it.
    attachment.schema = quoteIdentifier("f" + std::to_string(nextSchema_++));
    const std::filesystem::path file = storageFile(folder);
    {
        // The path is bound as a parameter, so quotes in a folder's name need no escaping. The
        // inner block finalizes the statement before the schema is used.
        SqliteStatement attach(db_.get(), "ATTACH DATABASE ? AS " + attachment.schema);
        attach.bind(1, Value::text(file.string()));
        attach.step();
    }
    try {
        // A rollback journal is needed for commits over several folders to be atomic as a whole;
        // in WAL mode they are atomic per file only.
        execute("PRAGMA " + attachment.schema + ".journal_mode=DELETE");
        execute(createCatalogueSql(attachment.schema));
    } catch (...) {
        // The folder is not yet in attached_, so without this the schema would hold a slot that
        // nothing could find or free.
        execute("DETACH DATABASE " + attachment.schema);
        throw;
    }
    statFile(file, attachment.device, attachment.inode);
    recent_.push_front(key);
    return attached_.emplace(key, std::move(attachment)).first->second.schema;
}

// Detaches a folder whose file was removed or replaced since it was attached, so that the next
// schemaOf opens the file now at that path. A folder that is not attached needs nothing.
void SqliteConnection::revalidate(const std::filesystem::path& folder) {
    const std::string key = folder.string();
    const auto found = attached_.find(key);
    if (found == attached_.end()) return;
    dev_t device = 0;
    ino_t inode = 0;
    const bool present = statFile(storageFile(folder), device, inode);
    if (!present || device != found->second.device || inode != found->second.inode) detach(key);
}

void SqliteConnection::release(const std::filesystem::path& folder) {
    const std::string key = folder.string();
    // A caller asking for release needs the file let go, so a refusal is an error here.
    if (attached_.contains(key) && !detach(key))
        throw DbError("The tables of " + key + " are in use by an open transaction");
}

void SqliteConnection::detachMissing() {
    // Keys are gathered first because detach erases from attached_, which would upset the loop
    // over it.
    std::vector<std::string> gone;
    for (const auto& [key, attachment] : attached_) {
        std::error_code error;
        if (!std::filesystem::exists(storageFile(key), error)) gone.push_back(key);
    }
    for (const auto& key : gone) detach(key);
}

void SqliteConnection::detachDamaged() {
    std::vector<std::string> bad;
    for (const auto& [key, attachment] : attached_)
        if (!readable(storageFile(key))) bad.push_back(key);
    for (const auto& key : bad) detach(key);
}

void SqliteConnection::makeRoom() {
    // A limit of -1 only reads the current value. With a limit of 10, nine folders return at once
    // and ten cause one to be detached.
    const int limit = sqlite3_limit(db_.get(), SQLITE_LIMIT_ATTACHED, -1);
    if (static_cast<int>(attached_.size()) < limit) return;
    // Least recently used first; a folder inside an open transaction refuses and stays.
    for (auto it = recent_.rbegin(); it != recent_.rend(); ++it)
        if (detach(*it)) return;
    throw DbError("Too many data folders in use at once (at most " + std::to_string(limit) + ")");
}

// The key must be attached, as the lookup is not checked. When SQLite refuses, the folder stays in
// both lists and false is returned; its idle statements are gone by then and are prepared again on
// demand.
bool SqliteConnection::detach(const std::string& key) {
    const auto found = attached_.find(key);
    const std::string schema = found->second.schema;
    forgetStatementsOf(schema);
    if (!tryExecute("DETACH DATABASE " + schema)) return false;
    attached_.erase(found);
    recent_.remove(key);
    return true;
}

void SqliteConnection::forgetStatementsOf(const std::string& schema) {
    // The schema includes its quotes, so the prefix "f3". does not match statements on "f31".
    const std::string prefix = schema + ".";
    std::erase_if(statements_, [&](const auto& entry) {
        // A count of 1 means only the cache holds the statement; those a caller still holds are
        // kept.
        return entry.second.use_count() == 1 && entry.first.find(prefix) != std::string::npos;
    });
}

std::shared_ptr<Statement> SqliteConnection::statement(const std::string& sql) {
    if (auto found = statements_.find(sql); found != statements_.end()) return found->second;
    // At the limit all idle statements go at once. If every one is in use, the cache grows past
    // 256 for a while.
    if (statements_.size() >= kStatementCacheLimit)
        std::erase_if(statements_, [](const auto& entry) { return entry.second.use_count() == 1; });
    auto made = std::make_shared<SqliteStatement>(db_.get(), sql);
    statements_.emplace(sql, made);
    return made;
}

std::unique_ptr<Statement> SqliteConnection::prepareConfined(const std::string& sql, const std::string& schema) {
    // The guard is in place while the statement is prepared, and the cache is bypassed, so a
    // statement prepared without the guard is not handed out. On failure throwRefusal goes first,
    // and if it returns, the original error goes on.
    SqliteFolderGuard guard(db_.get(), schema);
    try {
        return std::make_unique<SqliteStatement>(db_.get(), sql);
    } catch (const DbError&) {
        guard.throwRefusal();
        throw;
    }
}

void SqliteConnection::execute(std::string_view sql) { sqlite::execute(db_.get(), sql); }

// Refusal is an ordinary answer for detach, so failure comes back as false and does not pass
// through throwError.
bool SqliteConnection::tryExecute(std::string_view sql) noexcept {
    const std::string text(sql);
    return sqlite3_exec(db_.get(), text.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

void SqliteConnection::lockForWriting(const std::string& schema) {
    // A write statement takes the lock even when it changes nothing.
    execute("DELETE FROM " + schema + ".qem_layouts WHERE 0");
}

}  // namespace qem::db::detail::sqlite
