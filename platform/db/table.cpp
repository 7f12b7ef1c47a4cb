/*
 * Walks one table through a sliding page of rows, with record_ holding the values of the row the
 * cursor stands on. open() reads the layout, sets an order and shows the first row; next() and
 * prior() then step within the page and fetch more only at its edges. Such a fetch starts from a
 * row, not from a count, so it keeps its place while other programs write the table. Moves, order
 * changes and refresh() settle a pending edit first through checkBrowseMode(). Two flags record
 * whether the page is known to touch the first or last row, which spares needless fetches.
 */
#include "platform/db/table.h"

#include "platform/db/detail/backend.h"
#include "platform/db/detail/catalogue.h"
#include "platform/db/detail/schema.h"
#include "platform/db/errors.h"
#include "platform/db/tablecursor.h"

#include <algorithm>

namespace qem::db {
namespace {

using detail::OrderColumn;
using detail::Relation;

// Ends the sort columns with the row identity as tie-breaker. Without it, rows with equal keys
// would have no fixed order, and paging on from one of them could skip or repeat others. An empty
// field list leaves the row identity alone, which is how an unkeyed table is ordered.
std::vector<OrderColumn> orderOf(const TableLayout& layout, const std::vector<std::string>& fields,
                                 bool caseInsensitive, bool descending) {
    std::vector<OrderColumn> order;
    for (const auto& name : fields) {
        const int position = detail::fieldPosition(layout, name);
        if (position < 0) throw NoSuchField("Field '" + name + "' not found in " + layout.name);
        const FieldDef& field = layout.fields[static_cast<std::size_t>(position)];
        order.push_back({detail::quoteIdentifier(field.name), position, caseInsensitive && isText(field.kind),
                         descending});
    }
    order.push_back({std::string(detail::dialect().rowIdentity()), -1, false, false});
    return order;
}

bool sameFields(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), detail::equalNames);
}

}  // namespace

Table::Table(Database database, std::string_view tableName)
    : database_(std::move(database)), name_(tableName), cursor_(std::make_unique<Cursor>(database_)) {}

Table::Table(std::string_view alias, std::string_view tableName) : Table(Database::fromAlias(alias), tableName) {}

Table::~Table() = default;

void Table::open() {
    if (active()) return;
    auto& c = *cursor_;
    c.layout = database_.layout(name_);
    c.forgetSql();
    c.hasAutoInc = std::ranges::any_of(c.layout.fields, [](const FieldDef& f) { return f.kind == FieldKind::AutoInc; });
    // Both marks go up before the order is set: setIndexName() on a closed table would just store
    // the name, and the calls after it need an active one.
    c.open = true;
    state_ = DatasetState::Browse;
    try {
        if (!c.pendingIndexFields.empty())
            setIndexFieldNames(c.pendingIndexFields);
        else
            setIndexName(indexName_);
        // Most tables are opened to append a row: read only the first one; moving on from it
        // reads a whole page.
        showFirst(1);
    } catch (...) {
        c.open = false;
        state_ = DatasetState::Inactive;
        throw;
    }
}

void Table::close() {
    if (!active()) return;
    cancel();
    auto& c = *cursor_;
    c.open = false;
    c.page.clear();
    c.range.reset();
    record_.clear();
    eof_ = bof_ = true;
    state_ = DatasetState::Inactive;
    if (afterClose_) afterClose_();
}

const TableLayout& Table::layout() const {
    requireActive();
    return cursor_->layout;
}

const std::vector<FieldDef>& Table::fieldDefs() const {
    // A closed table offers no fields, so Field::def() reports a stale index instead of using the
    // old layout.
    static const std::vector<FieldDef> none;
    return cursor_->open ? cursor_->layout.fields : none;
}

void Table::setIndexName(std::string_view index) {
    auto& c = *cursor_;
    c.pendingIndexFields.clear();
    if (!c.open) {
        // Kept unchecked until open() applies it.
        indexName_ = index;
        return;
    }
    const TableLayout& layout = c.layout;
    std::vector<OrderColumn> order;
    if (index.empty()) {
        order = orderOf(layout, layout.primaryKey, false, false);
    } else {
        const auto named = [&](const IndexDef& i) { return detail::equalNames(i.name, index); };
        if (std::ranges::none_of(layout.indexes, named)) {
            // An index added since the table was opened counts too.
            c.layout.indexes = database_.layout(name_).indexes;
        }
        const auto found = std::ranges::find_if(layout.indexes, named);
        if (found == layout.indexes.end()) throw NoSuchIndex("Index '" + std::string(index) + "' not found in " + layout.name);
        order = orderOf(layout, found->fields, found->caseInsensitive, found->descending);
    }
    // An unknown index has thrown by now, with order, range and pending edit untouched. The range
    // goes because its bounds belong to the old order's leading fields; the current row stays
    // current, but its neighbours must be fetched anew.
    checkBrowseMode();
    c.order = std::move(order);
    indexName_ = index;
    c.range.reset();
    if (const Row* row = c.current()) positionOn(Row(*row));
}

void Table::setIndexFieldNames(std::string_view fields) {
    auto& c = *cursor_;
    if (!c.open) {
        c.pendingIndexFields = fields;
        indexName_.clear();
        return;
    }
    const std::vector<std::string> names = splitFields(fields);
    if (names.empty()) {
        setIndexName({});
        return;
    }
    // Fields that an index covers sort as that index does (case-insensitive ones too).
    bool caseInsensitive = false;
    // The index need only begin with the names: one on A;B;C covers "A;B", while one on A alone
    // does not. Should several match, the last one decides.
    for (const auto& index : c.layout.indexes)
        if (sameFields(std::vector<std::string>(index.fields.begin(),
                                                index.fields.begin() + static_cast<long>(std::min(index.fields.size(), names.size()))),
                       names))
            caseInsensitive = index.caseInsensitive;
    std::vector<OrderColumn> order = orderOf(c.layout, names, caseInsensitive, false);
    checkBrowseMode();
    c.order = std::move(order);
    indexName_.clear();
    c.pendingIndexFields = fields;
    c.range.reset();
    if (const Row* row = c.current()) positionOn(Row(*row));
}

// Leaves a page of one row with neither edge known, so the next move either way fetches from that
// row in the current order.
void Table::positionOn(Row row) {
    auto& c = *cursor_;
    c.page.clear();
    c.page.push_back(std::move(row));
    c.pos = 0;
    c.startsAtFirst = c.endsAtLast = false;
    record_ = c.page.front().values;
    eof_ = bof_ = false;
}

// fetched must hold at least one row. A reversed fetch brings the nearest row first: moving back
// from row 50 might bring 49, 48, 47, which are turned to 47, 48, 49 with pos 2 on row 49.
// fromEdge says that the fetch began at one end of the rows, reachedEnd that it ran out at the
// other.
void Table::showPage(FetchedRows fetched, bool reversed, bool fromEdge) {
    auto& c = *cursor_;
    if (reversed) std::ranges::reverse(fetched.rows);
    c.page = std::move(fetched.rows);
    c.pos = reversed ? c.page.size() - 1 : 0;
    c.startsAtFirst = reversed ? fetched.reachedEnd : fromEdge;
    c.endsAtLast = reversed ? fromEdge : fetched.reachedEnd;
    record_ = c.page[c.pos].values;
    eof_ = bof_ = false;
}

void Table::showEmpty() {
    auto& c = *cursor_;
    c.page.clear();
    c.pos = 0;
    c.startsAtFirst = c.endsAtLast = true;
    record_.assign(c.layout.fields.size(), Value{});
    eof_ = bof_ = true;
}

void Table::first() {
    requireActive();
    checkBrowseMode();
    showFirst(Cursor::kPageSize);
}

void Table::showFirst(int pageSize) {
    auto fetched = cursor_->fetch({}, {}, false, *this, pageSize);
    if (fetched.rows.empty())
        showEmpty();
    else
        showPage(std::move(fetched), false, true);
}

void Table::last() {
    requireActive();
    checkBrowseMode();
    auto fetched = cursor_->fetch({}, {}, true, *this);
    if (fetched.rows.empty())
        showEmpty();
    else
        showPage(std::move(fetched), true, true);
}

void Table::next() {
    requireActive();
    checkBrowseMode();
    auto& c = *cursor_;
    if (c.page.empty()) {
        eof_ = true;
        return;
    }
    if (c.pos + 1 < c.page.size()) {
        record_ = c.page[++c.pos].values;
        eof_ = bof_ = false;
        return;
    }
    if (!c.endsAtLast) {
        auto fetched = c.fetchRelative(c.page[c.pos], Relation::After, *this);
        if (!fetched.rows.empty()) {
            showPage(std::move(fetched), false, false);
            return;
        }
        // Nothing follows, so the flag spares later calls the fetch; record_ stays on the last row
        // while eof_ is set.
        c.endsAtLast = true;
    }
    eof_ = true;
    bof_ = false;
}

void Table::prior() {
    requireActive();
    checkBrowseMode();
    auto& c = *cursor_;
    if (c.page.empty()) {
        bof_ = true;
        return;
    }
    if (c.pos > 0) {
        record_ = c.page[--c.pos].values;
        eof_ = bof_ = false;
        return;
    }
    if (!c.startsAtFirst) {
        auto fetched = c.fetchRelative(c.page[c.pos], Relation::Before, *this);
        if (!fetched.rows.empty()) {
            showPage(std::move(fetched), true, false);
            return;
        }
        c.startsAtFirst = true;
    }
    bof_ = true;
    eof_ = false;
}

// Walks the rows from the first, in batches held apart from the cursor's page, until visit returns
// false or the rows run out.
template <typename Visit>
void Table::forEachRow(Visit visit) {
    auto& c = *cursor_;
    auto fetched = c.fetch({}, {}, false, *this);
    while (!fetched.rows.empty()) {
        for (const Row& row : fetched.rows)
            if (!visit(row)) return;
        if (fetched.reachedEnd) return;
        const Row last = fetched.rows.back();
        fetched = c.fetchRelative(last, Relation::After, *this);
    }
}

int Table::recordCount() {
    requireActive();
    auto& c = *cursor_;
    int count = 0;
    // The filter is program code that SQL cannot run, so its rows are counted by walking them; a
    // range alone is counted by the database.
    if (c.filter) {
        forEachRow([&](const Row&) { return ++count, true; });
        return count;
    }
    std::vector<Value> binds;
    const std::string ranged = c.rangeCondition(binds);
    auto statement = detail::Connection::instance().statement("SELECT count(*) FROM " + c.from() +
                                                              (ranged.empty() ? "" : " WHERE " + ranged));
    detail::StatementRun run(*statement);
    for (std::size_t i = 0; i < binds.size(); ++i) run->bind(static_cast<int>(i + 1), binds[i]);
    run->step();
    return static_cast<int>(run->columnInteger(0));
}

int Table::recNo() {
    requireActive();
    auto& c = *cursor_;
    const Row* row = c.current();
    if (!row || state_ == DatasetState::Insert) return 0;
    const std::int64_t rowid = row->rowid;
    int position = 0;
    if (c.filter) {
        // Counts up to and including the current row, where the visit returns false: the third row
        // gives 3.
        forEachRow([&](const Row& r) { return ++position, r.rowid != rowid; });
        return position;
    }
    std::vector<Value> binds;
    const std::string ranged = c.rangeCondition(binds);
    // The position is the number of rows sorting before this one plus 1, so four before it give 5.
    // rangeCondition() fills binds first and comparison() adds to them, so the range has to come
    // first in the WHERE text too.
    std::string where = detail::comparison(c.order, c.orderValues(*row), Relation::Before, binds);
    if (!ranged.empty()) where = ranged + " AND " + where;
    auto statement = detail::Connection::instance().statement("SELECT count(*) FROM " + c.from() + " WHERE " + where);
    detail::StatementRun run(*statement);
    for (std::size_t i = 0; i < binds.size(); ++i) run->bind(static_cast<int>(i + 1), binds[i]);
    run->step();
    return static_cast<int>(run->columnInteger(0)) + 1;
}

void Table::setRecNo(int recNo) {
    requireActive();
    checkBrowseMode();
    auto& c = *cursor_;
    if (recNo <= 1) {
        first();
        return;
    }
    if (c.filter) {
        first();
        moveBy(recNo - 1);
        return;
    }
    std::vector<Row> rows = c.select({}, {}, false, Cursor::kPageSize, recNo - 1);
    if (rows.empty()) {
        last();
        eof_ = !c.page.empty();
        bof_ = c.page.empty();
        return;
    }
    FetchedRows fetched{std::move(rows), false};
    // A page short of full means the rows ran out. A full one may still end at the last row, which
    // next() finds out by an empty fetch.
    fetched.reachedEnd = fetched.rows.size() < static_cast<std::size_t>(Cursor::kPageSize);
    showPage(std::move(fetched), false, false);
}

void Table::refresh() {
    requireActive();
    checkBrowseMode();
    auto& c = *cursor_;
    const Row* row = c.current();
    if (!row) {
        first();
        return;
    }
    // The row is found again by its identity, so a changed key does not lose it; positionOn() then
    // drops the neighbours, which may no longer be next to it.
    if (auto fresh = c.readRow(row->rowid); fresh && c.accepts(*fresh, *this)) {
        positionOn(*std::move(fresh));
        return;
    }
    // The old values still mark the place in the order when the row itself is gone, so the cursor
    // moves to what follows, or else to the last row.
    const Row gone = *row;
    auto fetched = c.fetchRelative(gone, Relation::After, *this);
    if (!fetched.rows.empty())
        showPage(std::move(fetched), false, false);
    else
        last();
}

}  // namespace qem::db
