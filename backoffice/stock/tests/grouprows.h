#pragma once
// The station's PermData group and warehouse tables for the stock group tests, and the groups as
// stored.

#include "tables/create.h"
#include "testing/station/tablerows.h"

#include <string>
#include <utility>
#include <vector>

namespace qem::backoffice::stock {

using StoredGroup = std::pair<std::string, std::string>;  // code, description

inline void createGroupTables()
{
    tables::createFolder(tables::Folder::PermData);
    tables::createTable(tables::Folder::PermData, "StoGrp");
    tables::createTable(tables::Folder::PermData, "StoWH");
}

// Code and description of every group, in table order.
inline std::vector<StoredGroup> storedGroups()
{
    std::vector<StoredGroup> groups;
    for (const auto& row : testing::station::tableRows("PermData", "StoGrp"))
        groups.emplace_back(row[0].asString(), row[1].asString());
    return groups;
}

}  // namespace qem::backoffice::stock
