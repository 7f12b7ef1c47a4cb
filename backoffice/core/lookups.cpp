/*
 * Translates a name into its key by scanning a whole PermData table, with a fallback when no row
 * matches. Both look-ups share lastMatch() and differ in the table and fields they read and the
 * fallback they pass.
 */
#include "backoffice/core/lookups.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"

namespace qem::backoffice::core {

namespace {

// The `result` field of the last row whose `key` field equals `wanted`, or `none`.
template <typename T, typename Read>
T lastMatch(std::string_view table, db::FieldName key, std::string_view wanted, T none, Read read)
{
    db::Table rows("PermData", table);
    rows.open();
    T result = std::move(none);
    // No break after a match: with equal names in rows 2 and 5, row 5 overwrites row 2's result.
    for (rows.first(); !rows.eof(); rows.next())
        if (rows.fieldByName(key).asString() == wanted)
            result = read(rows);
    rows.close();
    return result;
}

}  // namespace

int WarehouseNumberOf(std::string_view name)
{
    return lastMatch("StoWH", field::StoWH::Name, name, 0,
                     [](db::Table& row) { return row.fieldByName(field::StoWH::Number).asInteger(); });
}

std::string GroupCodeOf(std::string_view description)
{
    return lastMatch("StoGrp", field::StoGrp::Description, description, std::string(description),
                     [](db::Table& row) { return row.fieldByName(field::StoGrp::Group).asString(); });
}

}  // namespace qem::backoffice::core
