/*
 * Prepares the station that the cash tests share: a copy of the demo station with known pay-type
 * money, two printers and their settings. The helpers work on the tables and settings of that
 * copy, so the fixture must exist before they are called. The amounts seeded here are the base of
 * the figures that the drop and payout tests expect.
 */
#include "till/shift/cash/tests/cashstation.h"

#include "common/settings/qemposini.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "tables/fieldnames.h"
#include "testing/demo/demostationcopy.h"

namespace qem::till::shift::cash::testing {

// Needs a PayType table with its initial rows and must run once per fresh table, as it appends a
// row each time.
void seedShiftPayTypes()
{
    namespace f = field::PayType;
    db::Table payType("TempData", "PayType");
    payType.open();
    const struct {
        int position;
        const char* amount;
        const char* drop;
    } money[] = {{1, "2000.00", "550.00"}, {2, "300.00", "0"}, {3, "250.00", "0"}};
    for (const auto& row : money) {
        payType.setRecNo(row.position);
        payType.edit();
        payType.fieldByName(f::Amount).setValue(db::moneyValue(text::strToCurr(row.amount)));
        payType.fieldByName(f::Drop).setValue(db::moneyValue(text::strToCurr(row.drop)));
        payType.post();
    }
    // The added row may be dropped as cash, so its 50.00 joins the 1450.00 left on row 1 to make
    // the 1500.00 that the tests use as the limit.
    payType.append();
    payType.fieldByName(f::Number).setAsInteger(7);
    payType.fieldByName(f::Description).setAsString("Voucher");
    payType.fieldByName(f::CDrop).setAsBoolean(true);
    payType.fieldByName(f::Amount).setValue(db::moneyValue(text::strToCurr("50.00")));
    // Stores a zero amount, so the field is not left null.
    payType.fieldByName(f::Drop).setValue(db::moneyValue({}));
    payType.post();
    payType.close();
}

// Opens the table anew, so it returns what has been posted. The position counts from 1 and must
// exist.
PayTypeMoney payTypeMoney(int position)
{
    db::Table payType("TempData", "PayType");
    payType.open();
    payType.setRecNo(position);
    return {db::moneyOf(payType.fieldByName(field::PayType::Amount)),
            db::moneyOf(payType.fieldByName(field::PayType::Drop))};
}

CashStationTest::CashStationTest()
{
    // The copy comes first, since the table and settings written below are in it. The name is
    // spelt from qem because a plain "testing" would find this namespace.
    qem::testing::demo::copyDemoStation(station.root(), "demo");
    seedShiftPayTypes();
    settings::QemPosIniFile till;
    // The entry carries a port, while the spooler knows the printer as plain "Slip".
    till.write(settings::qempos::Printers::Receipt, "Slip on LPT1:");
    till.write(settings::qempos::Printers::Drop, "Office");
    till.write(settings::qempos::Printers::Line4, 1);
    spooler.addPrinter("Slip");
    spooler.addPrinter("Office");
}

// The tests call this before they build the CashDrop that should follow the modes.
void CashStationTest::setModes(bool showMoney, bool counting)
{
    settings::QemPosIniFile till;
    till.write(settings::qempos::Main::ShowMoney, showMoney);
    till.write(settings::qempos::Main::ShowAllMoney, counting);
}

std::string CashStationTest::errorLog() const { return station.readFile("C:\\QemPos\\Error.Log"); }

}  // namespace qem::till::shift::cash::testing
