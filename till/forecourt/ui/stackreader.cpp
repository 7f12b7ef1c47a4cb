/*
 * Walks the `Display` table and hands each row with a valid pump to a visitor, so that counting
 * and listing share one loop and one range check.
 */
#include "till/forecourt/ui/stackreader.h"

#include "platform/db/table.h"
#include "platform/text/currency.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"

namespace qem::till::forecourt {

void forEachStackedSale(const std::function<void(int pump, qem::db::Table& row)>& visit)
{
    qem::db::Table stack("DispData", "Display");
    stack.open();
    for (stack.first(); !stack.eof(); stack.next()) {
        const auto pump = stack.fieldByName(field::Display::Pump).asInteger();
        // The visitor gets the open table itself, standing on this row; it must not move it, as
        // next() goes on from there.
        if (pump >= 1 && pump <= static_cast<int>(domain::pumpfile::MaxPumps))
            visit(static_cast<int>(pump), stack);
    }
}

std::string stackedSaleLine(qem::db::Table& row)
{
    const text::Currency money = text::Currency::fromRaw(row.fieldByName(field::Display::TotalCurr).asMoney().units);
    return currToStr(money) + " " + row.fieldByName(field::Display::Attendant).asString();
}

}  // namespace qem::till::forecourt
