#pragma once
// A ConfigData table open for one read or write; closing it, when the work is done or has
// failed, runs the folder's lock clean-up.

#include "platform/db/table.h"
#include "till/core/settings/tillsettings.h"

#include <string_view>

namespace qem::till::forecourt::host {

class ConfigTable {
public:
    // Throws DbError when the table cannot be opened.
    ConfigTable(std::string_view name, const core::settings::TillSettings& settings);
    ~ConfigTable();
    ConfigTable(const ConfigTable&) = delete;
    ConfigTable& operator=(const ConfigTable&) = delete;

    qem::db::Table& operator*() { return table_; }
    qem::db::Table* operator->() { return &table_; }

    // Calls visit(n) on rows 1..count in table order. Past the last row the cursor stays on it,
    // so later entries take the last row's values; an empty table visits nothing.
    template <typename Visit>
    void forRows(int count, Visit visit)
    {
        if (table_.isEmpty())
            return;
        table_.first();
        for (int n = 1; n <= count; ++n) {
            visit(n);
            table_.next();
        }
    }

private:
    qem::db::Table table_;
};

}  // namespace qem::till::forecourt::host
