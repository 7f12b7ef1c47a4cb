#pragma once
// One new row of a table from its generated row struct (tables/rows/<table>.h), inside whatever
// transaction the caller holds.

#include "platform/db/table.h"

#include <string_view>

namespace qem::tables::rows {

template <typename Row>
void appendRow(std::string_view alias, std::string_view table, const Row& row)
{
    db::Table rows(alias, table);
    rows.open();
    rows.append();
    row.write(rows);
    rows.post();
    rows.close();
}

}  // namespace qem::tables::rows
