/*
 * Reads the shift's pay types from TempData PayType, as a vector, into a list's model or singly by
 * number. Each function opens a table of its own and keeps nothing between calls.
 */
#include "till/core/payment/paytypes.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"

namespace qem::till::core::payment {

namespace {

// Reads the row the table stands on, so the caller must have placed it there by first, next or a
// findKey that succeeded.
PayTypeRow payTypeRowOf(db::Table& table)
{
    namespace f = field::PayType;
    return {static_cast<int>(table.fieldByName(f::Number).asInteger()), table.fieldByName(f::Description).asString(),
            table.fieldByName(f::CDrop).asBoolean()};
}

}  // namespace

std::vector<PayTypeRow> readPayTypes()
{
    db::Table table("TempData", "PayType");
    table.open();
    std::vector<PayTypeRow> rows;
    for (table.first(); !table.eof(); table.next())
        rows.push_back(payTypeRowOf(table));
    return rows;
}

void listPayTypes(tablemodel::TableModel& rows, std::optional<int> lastNumber)
{
    db::Table table("TempData", "PayType");
    table.open();
    // Set before the load: a lastNumber of 6 lists numbers 1 to 6.
    if (lastNumber)
        table.setRange({1}, {*lastNumber});
    rows.load(table);
}

std::optional<PayTypeRow> findPayType(int number)
{
    db::Table table("TempData", "PayType");
    table.open();
    if (!table.findKey({db::Value::integer(number)}))
        return std::nullopt;
    return payTypeRowOf(table);
}

}  // namespace qem::till::core::payment
