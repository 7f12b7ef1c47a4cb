#pragma once
// A cursor on one table, as a dataset's table object works: open by alias or folder,
// walk in the order of the current index, look up keys, range, filter, and edit rows.
//
// Order: a keyed table's rows come in primary-key order, an unkeyed table's in insertion order;
// setIndexName / setIndexFieldNames switch to a secondary index or to any fields. findKey,
// findNearest and setRange act on the fields of the current order. The cursor holds no lock
// between calls: it reads rows in pages, so other programs write the table meanwhile; refresh()
// re-reads the current row.

#include "platform/db/database.h"
#include "platform/db/dataset.h"
#include "platform/db/layout.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qem::db {

struct Row;
struct FetchedRows;

// A record filter: called with the table positioned on a candidate row; true keeps it.
using RecordFilter = std::function<bool(Dataset& row)>;

struct LocateOptions {
    bool caseInsensitive = false;
    bool partialKey = false;  // a text value matches the start of the field
};

class Table final : public Dataset {
public:
    Table(Database database, std::string_view tableName);
    Table(std::string_view alias, std::string_view tableName);  // NoSuchAlias
    ~Table() override;

    const std::string& tableName() const { return name_; }
    const Database& database() const { return database_; }
    bool exists() const { return database_.tableExists(name_); }

    void open();   // NoSuchTable; opens on the first record
    void close();  // cancels an unposted edit, then runs the after-close hook
    void setAfterClose(std::function<void()> hook) { afterClose_ = std::move(hook); }
    const TableLayout& layout() const;  // of the open table
    const std::vector<FieldDef>& fieldDefs() const override;

    // Order. An empty name is the primary key (insertion order for an unkeyed table).
    // setIndexFieldNames takes "Pump;Hose"; the fields need not form an index.
    void setIndexName(std::string_view index);  // NoSuchIndex
    void setIndexFieldNames(std::string_view fields);  // NoSuchField
    const std::string& indexName() const { return indexName_; }

    void first() override;
    void last() override;
    void next() override;
    void prior() override;
    int recordCount() override;
    int recNo() override;
    void setRecNo(int recNo);  // moves to that position; eof() when past the end
    void refresh();

    // Exact look-up on the leading fields of the current order: true and on the first match,
    // or false and the cursor where it was.
    bool findKey(const std::vector<Value>& key);
    // The first row whose leading fields are at or after the key; past the end, the last row.
    void findNearest(const std::vector<Value>& key);
    // The first row in the current order whose named fields ("AccNum;RegNum") equal the
    // values; false and the cursor where it was when none does.
    bool locate(std::string_view fields, const std::vector<Value>& values, LocateOptions options = {});

    // Limits the rows to those whose leading fields of the current order lie between low and
    // high, both inclusive; the cursor moves to the first row in the range.
    void setRange(const std::vector<Value>& low, const std::vector<Value>& high);
    void cancelRange();
    // Filtered with OnFilterRecord: rows the filter rejects are skipped.
    void setFilter(RecordFilter filter);
    void clearFilter();

    // Editing. append() and insert() start a blank new row (the position of a new row follows
    // from the order); edit() the current row. post() writes it and stays
    // on it; KeyViolation leaves the table unchanged and the cursor in its edit state. An
    // autoincrement field left blank gets the next number.
    void append();
    void insert() { append(); }
    void edit();
    void post();
    void cancel();
    void deleteRecord();  // moves to the next row, or the new last row

private:
    class Cursor;
    void writeField(int index, Value v) override;
    // Posts a changed edit, drops an unchanged one, before the cursor moves.
    void checkBrowseMode();
    void positionOn(Row row);
    void showPage(FetchedRows fetched, bool reversed, bool fromEdge);
    void showEmpty();
    void showFirst(int pageSize);
    template <typename Visit>
    void forEachRow(Visit visit);

    Database database_;
    std::string name_;
    std::string indexName_;
    std::function<void()> afterClose_;
    std::unique_ptr<Cursor> cursor_;
};

}  // namespace qem::db
