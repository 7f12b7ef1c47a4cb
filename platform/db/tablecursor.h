#pragma once
// The state behind a Table: its layout, order, range, filter and a page of rows read ahead.
// Pages hold copies; a move inside a page reads nothing, a move past it reads the next page
// relative to the row at its edge.

#include "platform/db/detail/folder.h"
#include "platform/db/detail/ordering.h"
#include "platform/db/table.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::db {

// "Pump;Hose" as its field names.
std::vector<std::string> splitFields(std::string_view text);

// " WHERE <row identity> = ?": the condition that picks one row.
std::string whereRowIs();

struct Row {
    std::int64_t rowid = 0;
    std::vector<Value> values;
};

// A piece of WHERE text with the parameters it names, in order.
struct Condition {
    std::string sql;
    std::vector<Value> binds;
};

struct FetchedRows {
    std::vector<Row> rows;  // in the walk's direction
    bool reachedEnd = false;
};

class Table::Cursor {
public:
    static constexpr int kPageSize = 128;

    bool open = false;
    TableLayout layout;
    std::vector<detail::OrderColumn> order;  // ends with the row identity
    std::string pendingIndexFields;          // set before open
    std::optional<std::pair<std::vector<Value>, std::vector<Value>>> range;
    RecordFilter filter;
    bool hasAutoInc = false;

    std::vector<Row> page;  // in forward order
    std::size_t pos = 0;
    bool startsAtFirst = false;
    bool endsAtLast = false;

    // Edit state: the record as it was, which fields were written, where an insert began.
    std::vector<Value> original;
    std::vector<bool> dirty;
    std::vector<Row> pageBeforeInsert;
    std::size_t posBeforeInsert = 0;

    explicit Cursor(Database db) : database(std::move(db)) {}

    const std::string& from();  // schema."Table", kept current when the folder is re-attached
    const std::string& schema() {
        from();
        return schema_;
    }
    // Drops the SQL built for the previous layout (the table may have been re-created).
    void forgetSql() {
        schema_.clear();
        insert_.reset();
    }
    // INSERT of every field, prepared once per attachment of the folder.
    detail::Statement& insertStatement();
    const Row* current() const { return page.empty() ? nullptr : &page[pos]; }
    std::vector<Value> orderValues(const Row& row) const;
    int keyFieldCount() const { return static_cast<int>(order.size()) - 1; }

    // Rows of the dataset (range applied, filter not) meeting `where`, in order.
    std::vector<Row> select(const std::string& where, const std::vector<Value>& binds, bool reversed, int limit,
                            int offset = 0);
    // The next rows meeting `search` that pass the filter, walking from `position`; pages the
    // filter empties are skipped by moving the position past them. A filter always reads whole
    // pages, so a smaller `pageSize` does not make it walk row by row.
    FetchedRows fetch(const Condition& search, Condition position, bool reversed, Table& table,
                      int pageSize = kPageSize);
    FetchedRows fetchRelative(const Row& row, detail::Relation relation, Table& table);
    std::optional<Row> readRow(std::int64_t rowid);
    bool accepts(const Row& row, Table& table);
    std::string rangeCondition(std::vector<Value>& binds) const;
    std::vector<Value> keyValues(const std::vector<Value>& key) const;  // converted to the fields' kinds

private:
    Database database;
    std::string schema_;
    std::string from_;
    std::string select_;
    std::shared_ptr<detail::Statement> insert_;
};

}  // namespace qem::db
