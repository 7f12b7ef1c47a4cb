/*
 * Walks the shift's sale lines once and adds each one's litres to the matching hose field of its
 * pump in Totalise. It adds to what the field holds, so a second run over the same lines would
 * count them twice.
 */
#include "till/shift/close/filehosetotals.h"

#include "platform/db/table.h"
#include "till/shift/close/shiftfields.h"

#include <algorithm>

namespace qem::till::shift::close {

void AddFileHoseTotals(ShiftCloseRun& run)
{
    namespace s = field::SaleMast;
    namespace t = names::totalise;
    db::Table sales(names::TempData, names::SaleMastTable);
    sales.open();
    run.screen.resetStepBar(std::max(sales.recordCount(), 1));
    db::Table totalisers(names::ConfigData, t::Table);
    totalisers.open();
    for (sales.first(); !sales.eof(); sales.next()) {
        const auto hose = static_cast<int>(sales.fieldByName(s::Hose).asInteger());
        // The hose range is tested first, as the number goes on to choose the field name; findKey
        // then places the table on the pump's row for the edit.
        if (hose >= 1 && hose <= names::Hoses && totalisers.findKey({sales.fieldByName(s::Pump).asInteger()})) {
            auto fileHose = totalisers.fieldByName(t::FileHose(hose));
            totalisers.edit();
            fileHose.setAsFloat(fileHose.asFloat() + sales.fieldByName(s::Quantity).asFloat());
            totalisers.post();
        }
        run.screen.stepStepBar(1);
    }
    totalisers.close();
    sales.close();
}

}  // namespace qem::till::shift::close
