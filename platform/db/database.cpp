/*
 * Carries out table and index changes on a folder and keeps three things in step: the table
 * itself, its indexes and the layout recorded in the catalogue. Operations look up the recorded
 * layout first and use the name stored there in their SQL, whatever spelling the caller gave.
 * Changes of several steps run inside a savepoint that is released as the last step, so an
 * exception leaves it unreleased. All statements go through the process's one connection.
 */
#include "platform/db/database.h"

#include "platform/db/aliases.h"
#include "platform/db/detail/backend.h"
#include "platform/db/detail/catalogue.h"
#include "platform/db/detail/folder.h"
#include "platform/db/detail/savepoint.h"
#include "platform/db/detail/schema.h"
#include "platform/db/errors.h"
#include "platform/paths/paths.h"

#include <atomic>
#include <memory>
#include <system_error>

namespace qem::db {
namespace {

using detail::Connection;
using detail::quoteIdentifier;

// Kept here as well as on the connection, so that busyTimeout can answer without asking it; atomic
// because the value may be read and set from different threads.
std::atomic<int> busyMilliseconds{5000};

std::string qualified(const std::string& schema, const std::string& table) {
    return schema + "." + quoteIdentifier(table);
}

void run(const std::string& sql) { Connection::instance().execute(sql); }

// Turns a missing catalogue entry into NoSuchTable, so callers can rely on a layout whose name has
// the stored spelling.
TableLayout existingLayout(const std::string& schema, std::string_view table, const std::filesystem::path& folder) {
    auto layout = detail::readLayout(schema, table);
    if (!layout) throw NoSuchTable("Table does not exist: " + (folder / detail::tableKey(table)).string());
    return *std::move(layout);
}

}  // namespace

void setBusyTimeout(std::chrono::milliseconds timeout) {
    busyMilliseconds = static_cast<int>(timeout.count());
    Connection::instance().applyBusyTimeout(busyMilliseconds);
}

std::chrono::milliseconds busyTimeout() { return std::chrono::milliseconds(busyMilliseconds.load()); }

Database Database::fromAlias(std::string_view alias) { return at(Location(aliasFolder(alias))); }

Database Database::fromFolder(std::string_view path) { return at(Location(paths::resolve(path))); }

Database Database::at(const Location& location) {
    std::error_code error;
    // With the error argument, a path that cannot be examined counts as no directory and ends in
    // NoSuchTable, not in a filesystem exception.
    if (!std::filesystem::is_directory(location.folder(), error))
        throw NoSuchTable("Folder does not exist: " + location.describe());
    Connection::instance().revalidate(location.folder());
    return Database(std::make_shared<detail::Folder>(location));
}

const Location& Database::location() const { return folder_->location(); }

bool Database::tableExists(std::string_view table) const {
    return detail::readLayout(folder_->schema(), table).has_value();
}

std::vector<std::string> Database::tableNames() const { return detail::catalogueNames(folder_->schema()); }

TableLayout Database::layout(std::string_view table) const {
    return existingLayout(folder_->schema(), table, folder());
}

void Database::createTable(const TableLayout& layout) {
    // Checked before anything is touched, so a refused layout leaves an existing table as it was.
    const TableLayout checked = detail::checkedLayout(layout);
    const std::string schema = folder_->schema();
    detail::Savepoint work{schema};
    if (auto old = detail::readLayout(schema, checked.name)) {
        // Dropped under its recorded name, which may differ in case: creating "PayType" replaces a
        // table recorded as "PAYTYPE", and that old entry must go too.
        run("DROP TABLE IF EXISTS " + qualified(schema, old->name));
        detail::removeLayout(schema, old->name);
    }
    run(detail::createTableSql(schema, checked));
    detail::createIndexes(schema, checked);
    detail::writeLayout(schema, checked);
    work.release();
}

void Database::emptyTable(std::string_view table) {
    const std::string schema = folder_->schema();
    const TableLayout layout = existingLayout(schema, table, folder());
    // The table, its indexes and its catalogue entry stay; only rows go, in a single statement
    // that needs no savepoint.
    run("DELETE FROM " + qualified(schema, layout.name));
}

void Database::deleteTable(std::string_view table) {
    const std::string schema = folder_->schema();
    detail::Savepoint work{schema};
    // Looked up inside the savepoint; a missing table throws before anything is dropped.
    const TableLayout layout = existingLayout(schema, table, folder());
    run("DROP TABLE IF EXISTS " + qualified(schema, layout.name));
    detail::removeLayout(schema, layout.name);
    work.release();
}

void Database::renameTable(std::string_view from, std::string_view to) {
    const std::string schema = folder_->schema();
    detail::Savepoint work{schema};
    const TableLayout old = existingLayout(schema, from, folder());
    TableLayout renamed = old;
    renamed.name = to;
    renamed = detail::checkedLayout(renamed);
    // A change of case alone, "paytype" to "PayType", finds the table's own entry under the new
    // name; without this test it would be refused as taken.
    const bool sameTable = detail::equalNames(old.name, renamed.name);
    if (!sameTable && detail::readLayout(schema, renamed.name))
        throw TableExists("Table already exists: " + (folder() / renamed.name).string());
    // Read while the old entry still exists and noted again below under the new name, once that
    // entry is written, so automatic numbering carries on.
    const std::int64_t counter = detail::lastAutoIncrement(schema, old.name);
    detail::dropIndexes(schema, old);
    // An empty text means that the dialect needs no statement for this change; the indexes and the
    // catalogue are redone either way.
    if (const std::string rename = detail::dialect().renameTable(schema, old.name, renamed.name); !rename.empty())
        run(rename);
    detail::createIndexes(schema, renamed);
    detail::removeLayout(schema, old.name);
    detail::writeLayout(schema, renamed);
    detail::noteAutoIncrement(schema, renamed.name, counter);
    work.release();
}

void Database::copyTable(std::string_view table, const Database& dest, std::string_view destName) const {
    const std::string schema = folder_->schema();
    TableLayout layout = existingLayout(schema, table, folder());
    const std::string sourceName = layout.name;
    if (!destName.empty()) layout.name = detail::tableKey(destName);
    // createTable below drops a table of the target name, so copying onto itself would destroy the
    // rows before they were read. The comparison ignores case.
    if (dest == *this && detail::equalNames(sourceName, layout.name))
        throw TableExists("Cannot copy table " + sourceName + " onto itself");
    const std::string destSchema = dest.folder_->schema();
    // Opened on the destination alone, since the source is only read.
    detail::Savepoint work{destSchema};
    const std::int64_t counter = detail::lastAutoIncrement(schema, sourceName);
    // createTable is not const, so a copy of the handle is used; both share one folder object.
    Database target = dest;
    target.createTable(layout);
    const TableLayout created = existingLayout(destSchema, layout.name, dest.folder());
    std::string columns;
    // The same list names the columns on both sides, so values are matched by name and not by
    // position. Fields A and B give "A", "B", with no comma before the first.
    for (const auto& field : created.fields) columns += (columns.empty() ? "" : ", ") + quoteIdentifier(field.name);
    run("INSERT INTO " + qualified(destSchema, created.name) + " (" + columns + ") SELECT " + columns + " FROM " +
        qualified(schema, sourceName) + " ORDER BY " + std::string(detail::dialect().rowIdentity()));
    // Carries the source's counter over, so that new rows in the copy continue its numbering.
    detail::noteAutoIncrement(destSchema, created.name, counter);
    work.release();
}

void Database::addIndex(std::string_view table, const IndexDef& index) {
    const std::string schema = folder_->schema();
    detail::Savepoint work{schema};
    TableLayout layout = existingLayout(schema, table, folder());
    // The predicate also drops the matching index from the database, so the list and the stored
    // indexes change together. With no match nothing is dropped and the new index is simply added.
    std::erase_if(layout.indexes, [&](const IndexDef& i) {
        if (!detail::equalNames(i.name, index.name)) return false;
        detail::dropIndex(schema, layout.name, i.name);
        return true;
    });
    layout.indexes.push_back(index);
    layout = detail::checkedLayout(layout);
    const std::int64_t counter = detail::lastAutoIncrement(schema, layout.name);
    // The new index was appended last, so back() finds it in the checked layout; this relies on
    // checkedLayout keeping the order.
    detail::createIndex(schema, layout, layout.indexes.back(), false);
    detail::writeLayout(schema, layout);
    // Writing the layout is followed by noting the counter read before it, so that changing
    // indexes does not disturb automatic numbering.
    detail::noteAutoIncrement(schema, layout.name, counter);
    work.release();
}

void Database::deleteIndex(std::string_view table, std::string_view index) {
    const std::string schema = folder_->schema();
    detail::Savepoint work{schema};
    TableLayout layout = existingLayout(schema, table, folder());
    const auto removed = std::erase_if(layout.indexes, [&](const IndexDef& i) {
        if (!detail::equalNames(i.name, index)) return false;
        detail::dropIndex(schema, layout.name, i.name);
        return true;
    });
    // Nothing has been dropped or written when this throws, as no name matched.
    if (removed == 0) throw NoSuchIndex("Table " + layout.name + " has no index " + std::string(index));
    const std::int64_t counter = detail::lastAutoIncrement(schema, layout.name);
    detail::writeLayout(schema, layout);
    detail::noteAutoIncrement(schema, layout.name, counter);
    work.release();
}

void Database::rebuildIndexes(std::string_view table) {
    const std::string schema = folder_->schema();
    // Looked up for the stored name, and so that a missing table gives NoSuchTable and not a
    // database error; the layout itself does not change.
    const TableLayout layout = existingLayout(schema, table, folder());
    run(detail::dialect().rebuildIndexes(schema, layout.name));
}

}  // namespace qem::db
