/*
 * Checks table layouts and turns them into CREATE and DROP statements. checkedLayout comes first:
 * it settles the spelling of names, and the SQL builders then rely on every key and index field
 * being found in the layout. What differs between databases, such as column types and the order of
 * blanks, is asked of dialect(), and index statements run at once on the shared connection, while
 * createTableSql only returns text.
 */
#include "platform/db/detail/schema.h"

#include "platform/db/detail/backend.h"
#include "platform/db/detail/catalogue.h"
#include "platform/db/errors.h"

namespace qem::db::detail {
namespace {

// Index names carry their table's name, so two tables of a schema can both have an index ByName:
// PARTS$ByName and ORDERS$ByName. The primary key passes an empty index name and gets PARTS$.
std::string indexSqlName(const std::string& table, const std::string& index) {
    return quoteIdentifier(table + "$" + index);
}

// Rewrites the names in place to the spelling of the layout's fields, since quoted identifiers may
// be matched by exact case: a key on ID over the field Id becomes Id.
void canonicalFields(const TableLayout& layout, std::vector<std::string>& names, const std::string& what) {
    for (auto& name : names) {
        const int position = fieldPosition(layout, name);
        if (position < 0) throw NoSuchField(what + " of " + layout.name + " names no field " + name);
        name = layout.fields[static_cast<std::size_t>(position)].name;
    }
}

}  // namespace

int fieldPosition(const TableLayout& layout, std::string_view name) {
    for (std::size_t i = 0; i < layout.fields.size(); ++i)
        if (equalNames(layout.fields[i].name, name)) return static_cast<int>(i);
    return -1;
}

TableLayout checkedLayout(const TableLayout& layout) {
    TableLayout checked = layout;
    checked.name = tableKey(layout.name);
    // The qem_ prefix belongs to the engine's own tables such as qem_layouts, and SQLite reserves
    // sqlite_ for itself.
    if (checked.name.empty() || equalNames(checked.name.substr(0, 4), "qem_") ||
        equalNames(checked.name.substr(0, 7), "sqlite_"))
        throw DbError("Invalid table name '" + layout.name + "'");
    if (checked.fields.empty()) throw DbError("Table " + checked.name + " has no fields");
    for (std::size_t i = 0; i < checked.fields.size(); ++i) {
        const auto& name = checked.fields[i].name;
        if (name.empty()) throw DbError("Table " + checked.name + " has a field without a name");
        // fieldPosition returns the first match, so a repeat finds its earlier twin. With Id,
        // Name, ID the check at 2 gets 0 and throws.
        if (fieldPosition(checked, name) != static_cast<int>(i))
            throw DbError("Table " + checked.name + " has the field " + name + " twice");
    }
    canonicalFields(checked, checked.primaryKey, "The primary key");
    for (std::size_t i = 0; i < checked.indexes.size(); ++i) {
        auto& index = checked.indexes[i];
        // An empty index name is refused because it is the one that stands for the primary key.
        if (index.name.empty() || index.fields.empty())
            throw DbError("Table " + checked.name + " has an index without a name or fields");
        for (std::size_t j = 0; j < i; ++j)
            if (equalNames(checked.indexes[j].name, index.name))
                throw DbError("Table " + checked.name + " has the index " + index.name + " twice");
        canonicalFields(checked, index.fields, "Index " + index.name);
    }
    return checked;
}

std::string createTableSql(const std::string& schema, const TableLayout& layout) {
    std::string sql = "CREATE TABLE " + schema + "." + quoteIdentifier(layout.name) + " (";
    for (std::size_t i = 0; i < layout.fields.size(); ++i) {
        if (i) sql += ", ";
        sql += quoteIdentifier(layout.fields[i].name);
        sql += ' ';
        sql += dialect().columnType(layout.fields[i].kind);
    }
    return sql + std::string(dialect().rowIdentityColumn()) + ")";
}

void createIndex(const std::string& schema, const TableLayout& layout, const IndexDef& index, bool primary) {
    const bool unique = primary || index.unique;
    const std::string name = indexSqlName(layout.name, primary ? "" : index.name);
    std::string sql = std::string("CREATE ") + (unique ? "UNIQUE " : "") + "INDEX " +
                      dialect().indexOn(schema, name, layout.name) + " (";
    for (std::size_t i = 0; i < index.fields.size(); ++i) {
        if (i) sql += ", ";
        const std::string column = quoteIdentifier(index.fields[i]);
        // The field must exist in the layout: a result of -1 would turn into a huge index here.
        const auto field = static_cast<std::size_t>(fieldPosition(layout, index.fields[i]));
        const bool folded = index.caseInsensitive && isText(layout.fields[field].kind);
        sql += folded ? dialect().foldedColumn(column) : column;
        if (index.descending) sql += " DESC";
        sql += dialect().blanksFirst(index.descending);
    }
    // Entries with equal keys are told apart by the row identity. A unique index must not have it,
    // or duplicate keys would pass as different.
    if (!unique) sql += dialect().rowIdentityInIndex();
    Connection::instance().execute(sql + ")");
}

void dropIndex(const std::string& schema, const std::string& table, const std::string& index) {
    Connection::instance().execute("DROP INDEX IF EXISTS " + schema + "." + indexSqlName(table, index));
}

void createIndexes(const std::string& schema, const TableLayout& layout) {
    if (!layout.primaryKey.empty()) createIndex(schema, layout, IndexDef{"", layout.primaryKey}, true);
    for (const auto& index : layout.indexes) createIndex(schema, layout, index, false);
}

void dropIndexes(const std::string& schema, const TableLayout& layout) {
    // Dropped even for a table without a primary key, where IF EXISTS makes it do nothing.
    dropIndex(schema, layout.name, "");
    for (const auto& index : layout.indexes) dropIndex(schema, layout.name, index.name);
}

}  // namespace qem::db::detail
