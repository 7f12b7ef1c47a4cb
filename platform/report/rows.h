#pragma once
// The rows a report walks: a table cursor or a query of the table engine, or rows held in memory.
// A record filter may be set and switched on and off at run time; while it is on, the rows it
// rejects are skipped. Field names compare without regard to case.

#include "platform/db/database.h"
#include "platform/db/dataset.h"
#include "platform/db/table.h"
#include "platform/db/value.h"
#include "platform/text/currency.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qem::report {

class RowSource;

// The current row of a source, read by field name.
class Row {
public:
    explicit Row(const RowSource& source) : source_(source) {}

    bool has(std::string_view field) const;
    // ReportError for a field the source does not have.
    db::Value value(std::string_view field) const;
    std::string text(std::string_view field) const { return value(field).asString(); }
    double number(std::string_view field) const { return value(field).asFloat(); }
    text::Currency money(std::string_view field) const;

private:
    const RowSource& source_;
};

using RowFilter = std::function<bool(const Row&)>;

class RowSource {
public:
    RowSource() = default;
    RowSource(const RowSource&) = delete;
    RowSource& operator=(const RowSource&) = delete;
    virtual ~RowSource() = default;

    // What the rows are, for messages: "the table Stock".
    virtual std::string description() const = 0;
    virtual const std::vector<std::string>& fieldNames() const = 0;
    // -1 when the source has no such field.
    int fieldIndex(std::string_view name) const;
    // The field's name as names compare (letter case folded), worked out once per source.
    const std::string& comparableName(int field) const;
    virtual db::Value value(int field) const = 0;

    // Walks the rows that pass the filter while it is on.
    void first();
    void next();
    virtual bool eof() const = 0;
    Row row() const { return Row(*this); }

    void setFilter(RowFilter filter) { filter_ = std::move(filter); }
    void setFiltered(bool on) { filtered_ = on; }
    bool filtered() const { return filtered_ && static_cast<bool>(filter_); }

protected:
    virtual void moveFirst() = 0;
    virtual void moveNext() = 0;

private:
    void skipRejected();

    RowFilter filter_;
    bool filtered_ = false;
    void learnNames() const;

    mutable std::vector<std::string> comparableNames_;
    mutable std::unordered_map<std::string, int> indexOfName_;
};

// A dataset of the table engine (a table cursor or a query), opened by the caller.
class DatasetRows : public RowSource {
public:
    DatasetRows(db::Dataset& dataset, std::string description);

    std::string description() const override { return description_; }
    const std::vector<std::string>& fieldNames() const override { return names_; }
    db::Value value(int field) const override;
    bool eof() const override { return dataset_.eof(); }

private:
    void moveFirst() override;
    void moveNext() override { dataset_.next(); }

    db::Dataset& dataset_;
    std::string description_;
    std::vector<std::string> names_;
};

namespace detail {
// Opens the table before the rows that read it are made.
struct OpenedTable {
    OpenedTable(db::Database database, std::string_view table, std::string_view order);
    db::Table table;
};
}  // namespace detail

// A table of the engine, opened by the rows and closed with them, in the order of `order`
// ("Group;Description", ties by key; empty: the primary key). Throws the engine's errors.
class TableRows final : private detail::OpenedTable, public DatasetRows {
public:
    TableRows(db::Database database, std::string_view table, std::string_view order = {});

    // The open cursor, for an order by a named index.
    db::Table& table() { return OpenedTable::table; }
};

// Rows held in memory, each with a value per field name.
class MemoryRows final : public RowSource {
public:
    MemoryRows(std::vector<std::string> fields, std::vector<std::vector<db::Value>> rows,
               std::string description = "the rows");

    std::string description() const override { return description_; }
    const std::vector<std::string>& fieldNames() const override { return fields_; }
    db::Value value(int field) const override;
    bool eof() const override { return at_ >= rows_.size(); }

private:
    void moveFirst() override { at_ = 0; }
    void moveNext() override;

    std::vector<std::string> fields_;
    std::vector<std::vector<db::Value>> rows_;
    std::string description_;
    std::size_t at_ = 0;
};

// Orders a table cursor by the fields ("Group;Description") and then by its primary key fields not
// among them, so that rows equal on the fields come in the same order on every backend.
void orderWithKeyTies(db::Table& table, std::string_view fields);

}  // namespace qem::report
