#pragma once
// A bare sqlite3 connection with the station's folders attached under their alias names, and
// statements prepared once: the floor the engine is measured against. SQLite's own types are only
// declared here, so a benchmark outside the engine builds on this without SQLite's header.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace qem::db::bench {

class PlainStatement {
public:
    PlainStatement(sqlite3* db, const std::string& sql);
    PlainStatement(const PlainStatement&) = delete;
    PlainStatement& operator=(const PlainStatement&) = delete;
    ~PlainStatement();

    PlainStatement& bind(int index, std::int64_t value);
    PlainStatement& bind(int index, double value);
    PlainStatement& bind(int index, std::string_view text);
    PlainStatement& bindNull(int index);

    // True while a row is there; throws on an error.
    bool step();
    // Runs a statement that returns no rows, then makes it ready for the next binding.
    void run();
    void reset();

    std::int64_t integer(int column) const;
    double real(int column) const;
    std::string text(int column) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_ = nullptr;
};

class PlainConnection {
public:
    struct Folder {
        std::string schema;
        std::filesystem::path folder;  // a data folder of the engine
    };
    explicit PlainConnection(const std::vector<Folder>& folders);

    void exec(const std::string& sql);
    std::unique_ptr<PlainStatement> prepare(const std::string& sql);
    std::int64_t rowCount(std::string_view schema, std::string_view table);

private:
    // Removed when the connection is gone (declared first, so destroyed last).
    struct MainFile {
        MainFile();
        MainFile(const MainFile&) = delete;
        MainFile& operator=(const MainFile&) = delete;
        ~MainFile();
        std::filesystem::path path;
    };
    struct Close {
        void operator()(sqlite3* db) const;
    };

    MainFile mainFile_;
    std::unique_ptr<sqlite3, Close> db_;
};

}  // namespace qem::db::bench
