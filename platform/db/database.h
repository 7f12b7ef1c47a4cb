#pragma once
// A data folder's tables and their layouts. Handles are cheap to copy and share the process's one
// connection, to which every folder in use is attached.

#include "platform/db/layout.h"
#include "platform/db/location.h"

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qem::db {

namespace detail {
class Folder;
}

class Database {
public:
    // The folder an alias names (NoSuchAlias when it names none).
    static Database fromAlias(std::string_view alias);
    // A folder written as the suite writes paths ("C:\QemPos\TempData\", a POSIX path), through
    // the path resolver.
    static Database fromFolder(std::string_view path);
    // The location's folder must exist (NoSuchTable otherwise); the storage of its tables is made
    // on first use.
    static Database at(const Location& location);

    const Location& location() const;
    const std::filesystem::path& folder() const { return location().folder(); }

    // Table names are matched without regard to case, and a trailing ".db" is ignored, so
    // "PayType", "paytype.db" and "PAYTYPE.DB" name one table.
    bool tableExists(std::string_view table) const;
    // The folder's tables as created, sorted without regard to case (the catalogue is not one).
    std::vector<std::string> tableNames() const;
    TableLayout layout(std::string_view table) const;  // NoSuchTable

    // Creates the table empty in the layout; an existing table of that name is replaced.
    void createTable(const TableLayout& layout);
    void emptyTable(std::string_view table);
    void deleteTable(std::string_view table);  // NoSuchTable when missing
    // TableExists when `to` is taken; the layout and indexes move with the table.
    void renameTable(std::string_view from, std::string_view to);
    // Copies layout and rows into `dest` (another folder, or this one under another name),
    // replacing a table of the target name there.
    void copyTable(std::string_view table, const Database& dest, std::string_view destName = {}) const;
    void addIndex(std::string_view table, const IndexDef& index);  // replaces one of that name
    void deleteIndex(std::string_view table, std::string_view index);
    void rebuildIndexes(std::string_view table);

    // Two handles on one folder are equal however they were opened.
    friend bool operator==(const Database& a, const Database& b) { return a.location() == b.location(); }

    // Engine internals: the attached folder behind this handle.
    detail::Folder& attached() const { return *folder_; }

private:
    explicit Database(std::shared_ptr<detail::Folder> f) : folder_(std::move(f)) {}
    std::shared_ptr<detail::Folder> folder_;
};

// How long a call waits for a folder that another program is writing before it throws Busy.
void setBusyTimeout(std::chrono::milliseconds timeout);
std::chrono::milliseconds busyTimeout();

}  // namespace qem::db
