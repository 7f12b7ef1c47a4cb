#include "till/shift/cash/tests/cashstation.h"

#include "platform/db/table.h"
#include "common/settings/qemposini.h"
#include "platform/text/convert.h"
#include "tables/fieldnames.h"
#include "testing/demo/demostationcopy.h"
#include "till/core/sale/moneyfield.h"

namespace qem::till::cash::testing {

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
        payType.fieldByName(f::Amount).setValue(moneyValue(strToCurr(row.amount)));
        payType.fieldByName(f::Drop).setValue(moneyValue(strToCurr(row.drop)));
        payType.post();
    }
    payType.append();
    payType.fieldByName(f::Number).setAsInteger(7);
    payType.fieldByName(f::Description).setAsString("Voucher");
    payType.fieldByName(f::CDrop).setAsBoolean(true);
    payType.fieldByName(f::Amount).setValue(moneyValue(strToCurr("50.00")));
    payType.fieldByName(f::Drop).setValue(moneyValue({}));
    payType.post();
    payType.close();
}

PayTypeMoney payTypeMoney(int position)
{
    db::Table payType("TempData", "PayType");
    payType.open();
    payType.setRecNo(position);
    return {moneyOf(payType.fieldByName(field::PayType::Amount)), moneyOf(payType.fieldByName(field::PayType::Drop))};
}

std::vector<std::vector<db::Value>> tableRows(std::string_view alias, std::string_view table)
{
    db::Table t(alias, table);
    t.open();
    std::vector<std::vector<db::Value>> rows;
    for (t.first(); !t.eof(); t.next())
        rows.push_back(t.values());
    return rows;
}

CashStationTest::CashStationTest()
{
    qem::testing::copyDemoStation(station.root(), "demo");
    seedShiftPayTypes();
    QemPosIniFile till;
    till.write(qempos::Printers::Receipt, "Slip on LPT1:");
    till.write(qempos::Printers::Drop, "Office");
    till.write(qempos::Printers::Line4, 1);
    spooler.addPrinter("Slip");
    spooler.addPrinter("Office");
}

void CashStationTest::setModes(bool showMoney, bool counting)
{
    QemPosIniFile till;
    till.write(qempos::Main::ShowMoney, showMoney);
    till.write(qempos::Main::ShowAllMoney, counting);
}

std::string CashStationTest::errorLog() const { return station.readFile("C:\\QemPos\\Error.Log"); }

}  // namespace qem::till::cash::testing
