#pragma once
// The rows a table holds right after its creator made it. Most tables start empty; the tables
// whose rows no program adds (pumps, tanks, grades, totalisers) and the pay types, which the
// till reaches by position, start with their rows.

#include "platform/db/value.h"
#include "tables/folder.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::tables {

struct InitialValue {
    std::string field;
    db::Value value;
};

using InitialRow = std::vector<InitialValue>;

std::vector<InitialRow> initialRows(Folder folder, std::string_view table);

}  // namespace qem::tables
