/*
 * Writes rows by field name through a table cursor that each call opens and closes itself.
 * appendRows starts a new record per row and editRow opens an existing one; both leave filling and
 * posting it to setFields.
 */
#include "testing/demo/rowwriter.h"

#include "platform/db/table.h"

#include <stdexcept>

namespace qem::testing::demo {

namespace {

// The cursor must already be in append or edit; post then stores the record.
void setFields(db::Table& table, const DemoRow& row)
{
    for (const auto& [field, value] : row)
        table.fieldByName(field).setValue(value);
    table.post();
}

}  // namespace

void appendRows(std::string_view alias, std::string_view table, const std::vector<DemoRow>& rows)
{
    db::Table cursor(alias, table);
    cursor.open();
    for (const auto& row : rows) {
        cursor.append();
        setFields(cursor, row);
    }
    cursor.close();
}

void editRow(std::string_view alias, std::string_view table, const db::Value& key, const DemoRow& row)
{
    db::Table cursor(alias, table);
    cursor.open();
    if (!cursor.findKey({key}))
        throw std::runtime_error(std::string(table) + " has no row " + key.asString());
    cursor.edit();
    setFields(cursor, row);
    cursor.close();
}

db::Value money(std::string_view amount)
{
    return db::Value::money(db::parseMoney(amount));
}

}  // namespace qem::testing::demo
