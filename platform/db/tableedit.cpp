/*
 * Changes rows through the cursor: edit() or append() prepares the record, writeField() fills it
 * and marks the field, and post() or cancel() brings the table back to browsing. The values being
 * edited live in record_, the cursor's dirty flags say which of them were written, and state_
 * decides the branch that post(), cancel() and deleteRecord() take. An INSERT or UPDATE that
 * throws leaves state_ as it was, so the caller can correct the record and post again, or cancel.
 */
#include "platform/db/detail/backend.h"
#include "platform/db/detail/catalogue.h"
#include "platform/db/detail/savepoint.h"
#include "platform/db/errors.h"
#include "platform/db/table.h"
#include "platform/db/tablecursor.h"

#include <algorithm>
#include <optional>

namespace qem::db {
namespace {

using detail::Connection;
using detail::quoteIdentifier;

[[noreturn]] void recordDeleted(const std::string& table) {
    throw DbError("Record/Key deleted. Table: " + table);
}

}  // namespace

// Ends a pending edit or insert before the cursor goes elsewhere. A record with a written field is
// posted and an untouched one is dropped, so an append() with nothing filled in leaves no row
// behind.
void Table::checkBrowseMode() {
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert) return;
    if (std::ranges::any_of(cursor_->dirty, [](bool d) { return d; }))
        post();
    else
        cancel();
}

void Table::writeField(int index, Value v) {
    if (state_ != DatasetState::Edit && state_ != DatasetState::Insert)
        throw CursorStateError("Table " + name_ + " is not in edit or insert mode");
    record_[static_cast<std::size_t>(index)] = std::move(v);
    cursor_->dirty[static_cast<std::size_t>(index)] = true;
}

void Table::append() {
    requireActive();
    checkBrowseMode();
    auto& c = *cursor_;
    // The page is set aside whole, and startsAtFirst and endsAtLast are left alone, so cancel()
    // can bring back the same place. The page is then cleared so that current() finds no row
    // during the insert.
    c.pageBeforeInsert = std::move(c.page);
    c.page.clear();
    c.posBeforeInsert = c.pos;
    record_.assign(c.layout.fields.size(), Value{});
    c.dirty.assign(c.layout.fields.size(), false);
    eof_ = bof_ = false;
    state_ = DatasetState::Insert;
}

void Table::edit() {
    requireActive();
    // A table already in edit or insert mode stays as it is, so a second edit() does not overwrite
    // fields written since the first.
    if (state_ != DatasetState::Browse) return;
    auto& c = *cursor_;
    const Row* row = c.current();
    if (!row) throw CursorStateError("Table " + name_ + " has no current record to edit");
    // Edit starts from the row as stored now, not as the page read it earlier.
    auto fresh = c.readRow(row->rowid);
    if (!fresh) recordDeleted(c.layout.name);
    c.page[c.pos] = *fresh;
    record_ = fresh->values;
    c.original = record_;
    c.dirty.assign(record_.size(), false);
    state_ = DatasetState::Edit;
}

void Table::post() {
    requireActive();
    detail::checkWritePlace("Posting to " + name_);
    auto& c = *cursor_;
    if (state_ == DatasetState::Edit) {
        // SET names just the written fields, so a change made elsewhere to another field of the
        // row survives. The binds follow the text: written values first, the row identity last.
        std::string sql = "UPDATE " + c.from() + " SET ";
        std::vector<Value> binds;
        for (std::size_t i = 0; i < record_.size(); ++i) {
            if (!c.dirty[i]) continue;
            if (!binds.empty()) sql += ", ";
            sql += quoteIdentifier(c.layout.fields[i].name) + " = ?";
            binds.push_back(record_[i]);
        }
        if (!binds.empty()) {
            binds.push_back(Value::integer(c.page[c.pos].rowid));
            auto statement = Connection::instance().statement(sql + whereRowIs());
            detail::StatementRun run(*statement);
            for (std::size_t i = 0; i < binds.size(); ++i) run->bind(static_cast<int>(i + 1), binds[i]);
            run->step();
            // No changed row means that the row went away after edit() read it. The table is still
            // in edit mode when this throws.
            if (Connection::instance().rowsChanged() == 0) recordDeleted(c.layout.name);
        }
        state_ = DatasetState::Browse;
        // A written key field may have moved the row within the order, so the cursor is placed
        // again from the new values.
        positionOn(Row{c.page[c.pos].rowid, record_});
        return;
    }
    if (state_ != DatasetState::Insert) throw CursorStateError("Table " + name_ + " is not in edit or insert mode");

    std::vector<std::pair<std::size_t, Value>> numbers;
    std::optional<detail::Savepoint> numbering;
    if (c.hasAutoInc) {
        // The counter and the row land together, or neither does.
        const std::string schema = c.schema();
        numbering.emplace(std::initializer_list<std::string>{schema});
        for (std::size_t i = 0; i < record_.size(); ++i) {
            if (c.layout.fields[i].kind != FieldKind::AutoInc) continue;
            // A blank field takes the next number, which waits in `numbers` and not in record_: if
            // the INSERT fails, the field is still blank and the next post asks for a number
            // again. A number the caller wrote is reported to the counter instead.
            if (record_[i].isNull())
                numbers.emplace_back(i, Value::integer(detail::nextAutoIncrement(schema, c.layout.name)));
            else
                detail::noteAutoIncrement(schema, c.layout.name, record_[i].asInteger());
        }
    }
    std::int64_t rowid = 0;
    {
        detail::StatementRun run(c.insertStatement());
        for (std::size_t i = 0; i < record_.size(); ++i) run->bind(static_cast<int>(i + 1), record_[i]);
        // Replaces the NULLs that the loop above bound for the blank AutoInc fields.
        for (const auto& [i, number] : numbers) run->bind(static_cast<int>(i + 1), number);
        // If the INSERT returns the row identity, step() yields a row holding it; otherwise the
        // connection is asked.
        rowid = run->step() ? run->columnInteger(0) : Connection::instance().lastInsertedRow();
    }
    // Reached only when the INSERT has succeeded; an exception above leaves without releasing.
    if (numbering) numbering->release();
    for (auto& [i, number] : numbers) record_[i] = std::move(number);
    state_ = DatasetState::Browse;
    c.pageBeforeInsert.clear();
    c.page.clear();
    c.page.push_back(Row{rowid, record_});
    c.pos = 0;
    // The page holds the new row alone and nothing is known of its neighbours, so neither end may
    // be claimed.
    c.startsAtFirst = c.endsAtLast = false;
}

void Table::cancel() {
    auto& c = *cursor_;
    if (state_ == DatasetState::Edit) {
        record_ = c.original;
        state_ = DatasetState::Browse;
    } else if (state_ == DatasetState::Insert) {
        // Page and position go back together, since the position is an index into that page.
        c.page = std::move(c.pageBeforeInsert);
        c.pos = c.posBeforeInsert;
        state_ = DatasetState::Browse;
        if (c.page.empty())
            showEmpty();
        else
            record_ = c.page[c.pos].values;
    }
    c.dirty.clear();
}

void Table::deleteRecord() {
    requireActive();
    if (state_ == DatasetState::Insert) {
        cancel();
        return;
    }
    if (state_ == DatasetState::Edit) cancel();
    detail::checkWritePlace("Deleting from " + name_);
    auto& c = *cursor_;
    const Row* row = c.current();
    if (!row) throw CursorStateError("Table " + name_ + " has no current record to delete");
    // A copy that outlives both the stored row and the page. Its order values find the row that
    // follows once the DELETE is done: with 1, 2, 3, deleting 2 leaves the cursor on 3.
    const Row gone = *row;
    {
        auto statement = Connection::instance().statement("DELETE FROM " + c.from() + whereRowIs());
        detail::StatementRun run(*statement);
        run->bind(1, Value::integer(gone.rowid));
        run->step();
    }
    auto fetched = c.fetchRelative(gone, detail::Relation::After, *this);
    if (!fetched.rows.empty()) {
        showPage(std::move(fetched), false, false);
        return;
    }
    last();
    // The deleted row was the last: the cursor stands on the new last row, at the end.
    if (!c.page.empty()) eof_ = true;
}

}  // namespace qem::db
