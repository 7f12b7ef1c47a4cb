/*
 * Gives report sections a pump's hose count and the shift's fuel money, each read afresh from its
 * table on every call.
 */
#include "till/shift/close/sectionlookups.h"

#include "platform/db/table.h"
#include "till/shift/close/shiftfields.h"

#include <exception>

namespace qem::till::shift::close {

int LookUpHoseCount(int pump)
{
    db::Table pumps(names::ConfigData, names::pumpconf::Table);
    pumps.open();
    const int count =
        pumps.findKey({pump}) ? static_cast<int>(pumps.fieldByName(field::PumpConf::NumberHose).asInteger()) : 1;
    pumps.close();
    return count;
}

// Adds straight into the caller's total, so rows counted before a failure stay counted. The total
// is not reset first: calling twice on the same variable counts the fuel twice.
void SumFuelSales(text::Currency& total)
{
    namespace f = field::SaleMast;
    try {
        db::Table sales(names::TempData, names::SaleMastTable);
        sales.open();
        for (sales.first(); !sales.eof(); sales.next())
            if (sales.fieldByName(f::FuelSale).asBoolean())
                total += text::Currency::fromRaw(sales.fieldByName(f::TotalCur).asMoney().units);
        sales.close();
    } catch (const std::exception&) {
        // The summary shows the fuel it could add up.
    }
}

}  // namespace qem::till::shift::close
