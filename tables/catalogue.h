#pragma once
// Every shared table's layout, looked up by its folder and name. The folder checks, the upgrades
// and the creators all derive from here.

#include "platform/db/layout.h"
#include "tables/folder.h"
#include "tables/layouts/groups.h"

#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace qem::tables {

class UnknownTable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// All groups together, each table once per folder it lives in.
const std::vector<layouts::TableEntry>& catalogue();

// Names compare without regard to case, with or without ".db" ("STOGRP.DB" finds StoGrp).
const layouts::TableEntry* findTable(Folder folder, std::string_view table);
const db::TableLayout& layoutOf(Folder folder, std::string_view table);  // UnknownTable

// Temp.db of alias Temp in its second shape, the attendant shop-item report's.
const db::TableLayout& shopItemSalesTemp();

// The field count a folder check expects of a table found in the folder; none for a file the
// catalogue does not hold, which the checks pass over.
std::optional<int> expectedFieldCount(Folder folder, std::string_view table);

}  // namespace qem::tables
