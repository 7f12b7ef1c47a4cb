/*
 * Owns a database table only while it is open, so a null table_ means closed. The walks and
 * change() reach it through operator*, which throws when there is none.
 */
#include "common/tablemodel/windowtable.h"

#include <exception>
#include <stdexcept>

namespace qem::tablemodel {

WindowTable::WindowTable(std::string alias, std::string table) : alias_(std::move(alias)), name_(std::move(table)) {}

WindowTable::~WindowTable()
{
    try {
        close();
    } catch (const std::exception&) {
        // Closing is the last step; there is nothing left to undo.
    }
}

void WindowTable::open(std::function<void()> afterClose)
{
    auto table = std::make_unique<db::Table>(alias_, name_);
    if (afterClose)
        table->setAfterClose(std::move(afterClose));
    // Opened through the local pointer first: if this throws, table_ keeps what it held before.
    table->open();
    table_ = std::move(table);
}

void WindowTable::close()
{
    if (table_)
        table_->close();
    table_.reset();
}

db::Table& WindowTable::operator*()
{
    if (!table_)
        throw std::logic_error(name_ + " is not open");
    return *table_;
}

bool WindowTable::next()
{
    db::Table& rows = **this;
    // The record number is compared before and after the move; an unchanged number means there was
    // no further row.
    const int before = rows.recNo();
    rows.next();
    return rows.recNo() != before;
}

bool WindowTable::prior()
{
    db::Table& rows = **this;
    const int before = rows.recNo();
    rows.prior();
    return rows.recNo() != before;
}

void WindowTable::change(const std::function<void(db::Table&)>& apply)
{
    db::Table& rows = **this;
    if (rows.isEmpty())
        return;
    rows.edit();
    try {
        apply(rows);
        // Posting is inside the try block as well, so a post that throws is cancelled just like a
        // failing edit.
        rows.post();
    } catch (...) {
        rows.cancel();
        throw;
    }
}

}  // namespace qem::tablemodel
