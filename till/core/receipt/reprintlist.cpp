#include "till/core/receipt/reprintlist.h"

#include "platform/db/table.h"

namespace qem {

std::vector<ReprintListRow> loadReprintList()
{
    db::Table repRec("TempData", "RepRec");
    repRec.open();
    auto money = [&](const char* field) {
        const db::Field value = repRec.fieldByName(field);
        return value.isNull() ? Currency() : Currency::fromRaw(value.asMoney().units);
    };
    std::vector<ReprintListRow> rows;
    for (repRec.first(); !repRec.eof(); repRec.next()) {
        rows.push_back({repRec.fieldByName("Invoice").asString(), repRec.fieldByName("Time").asString(),
                        repRec.fieldByName("Pump").asString(), repRec.fieldByName("Attendant").asString(),
                        money("Total"), money("Tendered"), repRec.fieldByName("PayType").asString()});
    }
    repRec.close();
    return rows;
}

}  // namespace qem
