#pragma once
// A table a maintenance window holds open while it is shown: the window stands on one row at a
// time, walks to the next or the previous one, and every change it makes is posted at once.

#include "platform/db/table.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace qem::tablemodel {

class WindowTable {
public:
    WindowTable(std::string alias, std::string table);
    ~WindowTable();
    WindowTable(const WindowTable&) = delete;
    WindowTable& operator=(const WindowTable&) = delete;

    // The window's activation: the table opens on its first row; `afterClose` runs when it
    // closes. Throws the engine's errors.
    void open(std::function<void()> afterClose = {});
    // The window's deactivation.
    void close();
    bool isOpen() const { return table_ != nullptr; }
    // False also while closed.
    bool hasRow() const { return table_ && !table_->isEmpty(); }

    // The open table; std::logic_error while closed.
    db::Table& operator*();
    db::Table* operator->() { return &**this; }

    // The next and the previous row; false, standing still, at either end.
    bool next();
    bool prior();

    // Edits the current row with `apply` and posts it; an edit that throws is cancelled and the
    // failure passed on. Nothing without a row.
    void change(const std::function<void(db::Table&)>& apply);

private:
    std::string alias_;
    std::string name_;
    std::unique_ptr<db::Table> table_;
};

}  // namespace qem::tablemodel
