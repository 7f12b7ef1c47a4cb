#include "till/core/sale/voidlog.h"

#include "platform/db/table.h"
#include "platform/text/dateformat.h"
#include "tables/fieldnames.h"
#include "till/core/sale/moneyfield.h"
#include "till/core/tillsettingsfile.h"

#include <string>

namespace qem::till {

CounterAdvance addVoidRow(VoidTable table, std::string_view cashier, LocalDateTime now, Currency amount)
{
    const bool receipt = table == VoidTable::Receipt;
    const QemPosKey<int>& counter = receipt ? qempos::Main::SaleEndCount : qempos::Main::EndCount;
    const QemPosIniFile settings = tillSettingsFile();
    const int number = settings.read(counter);

    namespace f = field::Void;
    db::Table rows("TempData", receipt ? "SaleVoid" : "Void");
    rows.open();
    rows.append();
    rows.fieldByName(f::Number).setAsFloat(number);
    rows.fieldByName(f::Till).setValue(settings.read(qempos::Main::TillNumber));
    rows.fieldByName(f::Cashier).setValue(cashier);
    rows.fieldByName(f::Date).setValue(dateToStr(now));
    rows.fieldByName(f::Time).setValue(timeToStr(now));
    rows.fieldByName(f::Amount).setValue(moneyValue(amount));
    rows.post();
    rows.close();
    return {counterText(counter), receipt ? "receipt void number" : "void number", std::to_string(number)};
}

}  // namespace qem::till
