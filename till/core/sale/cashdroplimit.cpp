#include "till/core/sale/cashdroplimit.h"

#include "platform/db/table.h"
#include "tables/fieldnames.h"
#include "till/core/sale/moneyfield.h"
#include "till/core/sale/salecodes.h"

namespace qem::till {

Currency CheckCashDropLimit()
{
    namespace f = field::PayType;
    db::Table payType("TempData", "PayType");
    payType.open();
    Currency excess;
    for (payType.first(); !payType.eof(); payType.next()) {
        if (payType.fieldByName(f::CDrop).asBoolean())
            excess += moneyOf(payType.fieldByName(f::Amount)) - moneyOf(payType.fieldByName(f::Drop));
    }
    payType.close();
    return excess - Currency::fromUnits(tillSettingsFile().read(qempos::Main::Float));
}

}  // namespace qem::till
