#include "till/core/sale/cashdroplimit.h"

#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "tables/fieldnames.h"
#include "till/core/sale/moneyfield.h"
#include "till/core/sale/salecodes.h"

namespace qem::till {

Currency cashInDrawer()
{
    namespace f = field::PayType;
    db::Table payType("TempData", "PayType");
    payType.open();
    Currency cash;
    for (payType.first(); !payType.eof(); payType.next()) {
        if (payType.fieldByName(f::CDrop).asBoolean())
            cash += moneyOf(payType.fieldByName(f::Amount)) - moneyOf(payType.fieldByName(f::Drop));
    }
    payType.close();
    return cash;
}

Currency cashFloatOf(std::string_view text) { return tryStrToCurr(text).value_or(Currency{}); }

Currency cashFloat() { return cashFloatOf(tillSettingsFile().read(qempos::Main::Float)); }

Currency CheckCashDropLimit() { return cashInDrawer() - cashFloat(); }

}  // namespace qem::till
