#pragma once
// The process's one SQLite connection. Every data folder in use is attached to it under a schema
// name of its own, so that one transaction can span folders. SQLite attaches at most ten
// databases, so folders are attached on demand and the least recently used idle one is detached
// when room is needed.

#include "platform/db/detail/connection.h"
#include "platform/db/detail/sqlite/sqlitehandle.h"

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <list>
#include <memory>
#include <string>
#include <sys/types.h>
#include <unordered_map>

namespace qem::db::detail::sqlite {

class SqliteConnection final : public Connection {
public:
    SqliteConnection();
    ~SqliteConnection() override;

    sqlite3* handle() const { return db_.get(); }

    const std::string& schemaOf(const std::filesystem::path& folder) override;
    void revalidate(const std::filesystem::path& folder) override;
    void release(const std::filesystem::path& folder) override;

    std::shared_ptr<Statement> statement(const std::string& sql) override;
    std::unique_ptr<Statement> prepareConfined(const std::string& sql, const std::string& schema) override;
    void execute(std::string_view sql) override;
    bool tryExecute(std::string_view sql) noexcept override;
    std::int64_t rowsChanged() const override { return sqlite3_changes(db_.get()); }
    std::int64_t lastInsertedRow() const override { return sqlite3_last_insert_rowid(db_.get()); }
    bool inTransaction() const override { return !sqlite3_get_autocommit(db_.get()); }
    void begin() override { execute("BEGIN"); }
    void commit() override { execute("COMMIT"); }
    void rollback() override { execute("ROLLBACK"); }
    void savepoint(const std::string& name) override { execute("SAVEPOINT " + name); }
    void releaseSavepoint(const std::string& name) override { execute("RELEASE " + name); }
    bool undoSavepoint(const std::string& name) noexcept override {
        return tryExecute("ROLLBACK TO " + name + "; RELEASE " + name);
    }
    void lockForWriting(const std::string& schema) override;
    void applyBusyTimeout(int milliseconds) override { sqlite3_busy_timeout(db_.get(), milliseconds); }

    // After a damaged file was met: detaches every folder whose file is now missing or damaged.
    // SQLite re-reads all attached schemas after some failures, so one bad file left attached
    // would make every folder's calls fail.
    void detachDamaged();

private:
    struct Attachment {
        std::string schema;
        dev_t device = 0;
        ino_t inode = 0;
    };
    using Lru = std::list<std::string>;  // folder keys, most recent first

    void makeRoom();
    void detachMissing();
    bool detach(const std::string& key);
    void forgetStatementsOf(const std::string& schema);

    ConnectionHandle db_;
    std::unordered_map<std::string, Attachment> attached_;
    Lru recent_;
    std::unordered_map<std::string, std::shared_ptr<Statement>> statements_;
    std::uint64_t nextSchema_ = 1;
};

}  // namespace qem::db::detail::sqlite
