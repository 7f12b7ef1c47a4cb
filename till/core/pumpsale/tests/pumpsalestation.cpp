#include "till/core/pumpsale/tests/pumpsalestation.h"

#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "till/core/sale/moneyfield.h"

namespace qem::till::testing {

PumpSaleStationTest::PumpSaleStationTest()
{
    environment.hooks.RefreshStackStates = [this] { ++stackRefreshes; };
}

int PumpSaleStationTest::stack(const Delivery& d)
{
    db::Table display("DispData", "Display");
    display.open();
    display.append();
    display.fieldByName("DATE").setAsString("2026-03-01");
    display.fieldByName("TIME").setAsString(d.time);
    display.fieldByName("Attendant").setValue(d.attendant);
    display.fieldByName("Cashier").setValue("MANAGER");
    display.fieldByName("Pump").setAsInteger(d.pump);
    display.fieldByName("Hose").setAsInteger(2);
    display.fieldByName("FuelType").setValue(d.grade);
    display.fieldByName("UnitCost").setValue(moneyValue(money("22.49")));
    display.fieldByName("Quantity").setAsFloat(strToFloat(d.litres));
    display.fieldByName("TotalCurr").setValue(moneyValue(money(d.amount)));
    display.fieldByName("FuelSale").setAsBoolean(true);
    display.fieldByName("SaleType").setValue("Manual");
    display.fieldByName("Debtor").setAsBoolean(d.debtor);
    if (d.debtor) {
        display.fieldByName("AccNum").setValue("ACC7");
        display.fieldByName("AccName").setValue("HAULERS");
        display.fieldByName("RegNum").setValue("CA 123");
    }
    display.fieldByName("FleetNum").setValue("F9");
    display.fieldByName("OrderNum").setValue("ORD4");
    display.fieldByName("OdoNum").setValue("120500");
    display.fieldByName("DriverName").setValue("SAM");
    display.fieldByName("DriverNum").setValue("D12");
    display.fieldByName("MecOpen").setAsFloat(1000);
    display.fieldByName("MecClose").setAsFloat(1002.023);
    display.fieldByName("ElecOpen").setAsFloat(5000);
    display.fieldByName("ElecClose").setAsFloat(5002.023);
    display.post();
    const int number = static_cast<int>(display.fieldByName("Number").asInteger());
    display.close();
    return number;
}

int PumpSaleStationTest::link(double attNumber, const std::string& attName, double plu, const std::string& description)
{
    db::Table link("TempData", "Link");
    link.open();
    link.append();
    link.fieldByName("AttNumber").setAsFloat(attNumber);
    link.fieldByName("AttName").setValue(attName);
    link.fieldByName("PluNumber").setAsFloat(plu);
    link.fieldByName("Description").setValue(description);
    link.post();
    const int number = static_cast<int>(link.fieldByName("Number").asInteger());
    link.close();
    return number;
}

}  // namespace qem::till::testing
