/*
 * Writes the rows the pump sale tests start from straight into Display and Link, and counts the
 * stack refreshes the code under test asks for. Both writers return the row's Number, which the
 * tests then hand to the code being tested. No rule is applied on the way in, so a test can also
 * set up rows that do not match the station's other tables.
 */
#include "till/core/pumpsale/tests/pumpsalestation.h"

#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "tables/fieldnames.h"

namespace qem::till::core::pumpsale::testing {

PumpSaleStationTest::PumpSaleStationTest()
{
    // Replaces the refresh with a counter, so a test can tell one refresh from none or several.
    // The hook captures this fixture and must not be called after it is gone.
    environment.hooks.RefreshStackStates = [this] { ++stackRefreshes; };
}

int PumpSaleStationTest::stack(const Delivery& d)
{
    namespace f = field::Display;
    db::Table display("DispData", "Display");
    display.open();
    display.append();
    display.fieldByName(f::DATE).setAsString("2026-03-01");
    display.fieldByName(f::TIME).setAsString(d.time);
    display.fieldByName(f::Attendant).setValue(d.attendant);
    // Differs from the cashier the tests pass in, so a line shows which of the two names it was
    // given.
    display.fieldByName(f::Cashier).setValue("MANAGER");
    display.fieldByName(f::Pump).setAsInteger(d.pump);
    display.fieldByName(f::Hose).setAsInteger(2);
    display.fieldByName(f::FuelType).setValue(d.grade);
    // The price stays at 22.49 whatever the Delivery says. The default litres and amount agree
    // with it; a test that changes one of them must adjust the other itself if the sum matters.
    display.fieldByName(f::UnitCost).setValue(db::moneyValue(money("22.49")));
    display.fieldByName(f::Quantity).setAsFloat(text::strToFloat(d.litres));
    display.fieldByName(f::TotalCurr).setValue(db::moneyValue(money(d.amount)));
    display.fieldByName(f::FuelSale).setAsBoolean(true);
    display.fieldByName(f::SaleType).setValue("Manual");
    display.fieldByName(f::Debtor).setAsBoolean(d.debtor);
    // Account details are filled in only for an account delivery; otherwise these fields are left
    // unset.
    if (d.debtor) {
        display.fieldByName(f::AccNum).setValue("ACC7");
        display.fieldByName(f::AccName).setValue("HAULERS");
        display.fieldByName(f::RegNum).setValue("CA 123");
    }
    display.fieldByName(f::FleetNum).setValue("F9");
    display.fieldByName(f::OrderNum).setValue("ORD4");
    display.fieldByName(f::OdoNum).setValue("120500");
    display.fieldByName(f::DriverName).setValue("SAM");
    display.fieldByName(f::DriverNum).setValue("D12");
    // Both pairs of readings are 2.023 apart, the default litres, and do not follow `litres`.
    display.fieldByName(f::MecOpen).setAsFloat(1000);
    display.fieldByName(f::MecClose).setAsFloat(1002.023);
    display.fieldByName(f::ElecOpen).setAsFloat(5000);
    display.fieldByName(f::ElecClose).setAsFloat(5002.023);
    display.post();
    // The code above never sets Number; it is read once the row is posted, and before close()
    // while the cursor still stands on that row.
    const int number = static_cast<int>(display.fieldByName(f::Number).asInteger());
    display.close();
    return number;
}

// Neither the attendant nor the PLU is checked, which lets tests link an unknown name or an item
// that is not in stock.
int PumpSaleStationTest::link(double attNumber, const std::string& attName, double plu, const std::string& description)
{
    namespace f = field::Link;
    db::Table link("TempData", "Link");
    link.open();
    link.append();
    link.fieldByName(f::AttNumber).setAsFloat(attNumber);
    link.fieldByName(f::AttName).setValue(attName);
    link.fieldByName(f::PluNumber).setAsFloat(plu);
    link.fieldByName(f::Description).setValue(description);
    link.post();
    const int number = static_cast<int>(link.fieldByName(f::Number).asInteger());
    link.close();
    return number;
}

}  // namespace qem::till::core::pumpsale::testing
