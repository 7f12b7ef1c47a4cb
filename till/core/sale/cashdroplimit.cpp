#include "till/core/sale/cashdroplimit.h"

#include "platform/db/table.h"
#include "till/core/sale/moneyfield.h"
#include "till/core/sale/salecodes.h"

namespace qem::till {

Currency CheckCashDropLimit()
{
    db::Table payType("TempData", "PayType");
    payType.open();
    Currency excess;
    for (payType.first(); !payType.eof(); payType.next()) {
        if (payType.fieldByName("CDrop").asBoolean())
            excess += moneyOf(payType.fieldByName("Amount")) - moneyOf(payType.fieldByName("Drop"));
    }
    payType.close();
    return excess - Currency::fromUnits(tillSettingsFile().read(qempos::Main::Float));
}

}  // namespace qem::till
