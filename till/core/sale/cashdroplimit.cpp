/*
 * Works out the drawer's cash by walking the shift's PayType rows, and takes off the float from
 * the till settings to get the excess.
 */
#include "till/core/sale/cashdroplimit.h"

#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "tables/fieldnames.h"
#include "till/core/sale/salecodes.h"

namespace qem::till::core::sale {

text::Currency cashInDrawer()
{
    namespace f = field::PayType;
    db::Table payType("TempData", "PayType");
    payType.open();
    text::Currency cash;
    for (payType.first(); !payType.eof(); payType.next()) {
        // A row with 1500 taken and 400 dropped adds 1100; rows without CDrop add nothing.
        if (payType.fieldByName(f::CDrop).asBoolean())
            cash += db::moneyOf(payType.fieldByName(f::Amount)) - db::moneyOf(payType.fieldByName(f::Drop));
    }
    payType.close();
    return cash;
}

text::Currency cashFloatOf(std::string_view text) { return text::tryStrToCurr(text).value_or(text::Currency{}); }

text::Currency cashFloat() { return cashFloatOf(tillSettingsFile().read(qem::settings::qempos::Main::Float)); }

// Negative while the drawer holds less than the float.
text::Currency CheckCashDropLimit() { return cashInDrawer() - cashFloat(); }

}  // namespace qem::till::core::sale
