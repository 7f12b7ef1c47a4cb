#pragma once
// A table opened for one operation and closed when the operation ends, however it ends: the
// log-in routines open each table for a single look-up or write.

#include "platform/db/table.h"

#include <functional>
#include <string_view>

namespace qem::domain::staff {

class OpenedTable {
public:
    // Opens `table` of `alias` on `index` ("" the primary key); `afterClose` runs when it closes.
    // Throws the engine's errors when the table cannot be opened.
    OpenedTable(std::string_view alias, std::string_view table, std::string_view index,
                std::function<void()> afterClose = {});
    ~OpenedTable();
    OpenedTable(const OpenedTable&) = delete;
    OpenedTable& operator=(const OpenedTable&) = delete;

    db::Table& operator*() { return table_; }
    db::Table* operator->() { return &table_; }

private:
    db::Table table_;
};

}  // namespace qem::domain::staff
