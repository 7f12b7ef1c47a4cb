/*
 * Writes one void row, numbered from the till's settings, and hands back the counter's advance
 * instead of moving the counter itself. The caller commits both, so a failure before that leaves
 * the number free for the next row.
 */
#include "till/core/sale/voidlog.h"

#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/dateformat.h"
#include "tables/fieldnames.h"
#include "till/core/tillsettingsfile.h"

#include <string>

namespace qem::till::core::sale {

domain::documents::CounterAdvance addVoidRow(VoidTable table, std::string_view cashier, clock::LocalDateTime now,
                                             text::Currency amount)
{
    const bool receipt = table == VoidTable::Receipt;
    const qem::settings::QemPosKey<int>& counter =
        receipt ? qem::settings::qempos::Main::SaleEndCount : qem::settings::qempos::Main::EndCount;
    const qem::settings::QemPosIniFile settings = tillSettingsFile();
    const int number = settings.read(counter);

    namespace f = field::Void;
    // Both tables are filled through the field names of Void, so SaleVoid has to keep the same
    // columns.
    db::Table rows("TempData", receipt ? "SaleVoid" : "Void");
    rows.open();
    rows.append();
    rows.fieldByName(f::Number).setAsFloat(number);
    rows.fieldByName(f::Till).setValue(settings.read(qem::settings::qempos::Main::TillNumber));
    rows.fieldByName(f::Cashier).setValue(cashier);
    rows.fieldByName(f::Date).setValue(text::dateToStr(now));
    rows.fieldByName(f::Time).setValue(text::timeToStr(now));
    rows.fieldByName(f::Amount).setValue(db::moneyValue(amount));
    rows.post();
    rows.close();
    // Carries the number just used: with the counter at 3, the row gets 3 and the advance says
    // "3".
    return {domain::documents::counterText(counter), receipt ? "receipt void number" : "void number",
            std::to_string(number)};
}

}  // namespace qem::till::core::sale
