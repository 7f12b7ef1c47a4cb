#include "till/core/sale/cashdroplimit.h"

#include "platform/db/table.h"
#include "platform/ini/inifile.h"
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
    const IniFile till(TillSettingsPath);
    return excess - Currency::fromUnits(till.readInteger("Main", "Float", 0));
}

}  // namespace qem::till
