/*
 * Reads a whole table into memory in cursor order, one vector of values per row; the row count
 * comes from such a full read.
 */
#include "testing/station/tablerows.h"

#include "platform/db/table.h"

namespace qem::testing::station {

TableRows tableRows(std::string_view alias, std::string_view table)
{
    db::Table t(alias, table);
    t.open();
    TableRows rows;
    for (t.first(); !t.eof(); t.next())
        rows.push_back(t.values());
    return rows;
}

int tableRowCount(std::string_view alias, std::string_view table)
{
    return static_cast<int>(tableRows(alias, table).size());
}

}  // namespace qem::testing::station
