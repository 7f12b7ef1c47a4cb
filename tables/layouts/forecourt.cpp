/*
 * Describes the tables that a fuel delivery passes through, from the pump stack to the shift's
 * list and auto-sale mode, and returns them from forecourtLayouts() with their folders. Display,
 * PumpSale and Autosale start from one shared run of delivery fields and then add their own, so a
 * change to that run alters the three together.
 */
#include "tables/layouts/fields.h"
#include "tables/layouts/groups.h"
#include "tables/layouts/fieldlist.h"

namespace qem::tables::layouts {

using namespace fields;

namespace {

// The fields a finished delivery carries on the stack, in the shift's list and in auto-sale mode.
std::vector<db::FieldDef> deliveryFields()
{
    // Twelve fields. Adding one here raises the field counts of Display (30), PumpSale (17) and
    // Autosale (21) at once, unless a reserve is dropped in each.
    return {date("DATE"), time("TIME"), alpha("Attendant", kNameWidth), alpha("Cashier", kNameWidth),
            longInt("Pump"), longInt("Hose"), alpha("FuelType", kNameWidth), money("UnitCost"), number("Quantity"),
            money("TotalCurr"), logical("FuelSale"), alpha("SaleType", kCodeWidth)};
}

db::TableLayout display()
{
    // Number goes in before the shared run, so the delivery fields sit one place further along
    // than in PumpSale and Autosale.
    std::vector<db::FieldDef> fields{autoInc("Number")};
    append(fields, deliveryFields());
    append(fields, {logical("Debtor"), alpha("AccNum", kCodeWidth), alpha("AccName", kTextWidth),
                       alpha("RegNum", kCodeWidth), alpha("FleetNum", kCodeWidth), alpha("OrderNum", kCodeWidth),
                       alpha("OdoNum", kCodeWidth), alpha("DriverName", kNameWidth), alpha("DriverNum", kCodeWidth),
                       number("MecOpen"), number("MecClose"), number("ElecOpen"), number("ElecClose")});
    return {"Display", 1, withReserves(std::move(fields), 4), {"Number"}, {}};
}

db::TableLayout pumpSale()
{
    auto fields = deliveryFields();
    fields.push_back(logical("Outstanding"));
    return {"PumpSale", 1, withReserves(std::move(fields), 4), {}, {}};
}

db::TableLayout autoSale()
{
    auto fields = deliveryFields();
    append(fields, {money("TotaliserCurr"), alpha("AccNum", kCodeWidth), alpha("AccName", kTextWidth),
                    alpha("RegNum", kCodeWidth), logical("Debtor")});
    return {"Autosale", 1, withReserves(std::move(fields), 4), {}, {}};
}

db::TableLayout autoAtt()
{
    return {"AutoAtt", 1, {alpha("name", kNameWidth), longInt("count"), number("Sale"), number("Drop")}, {"name"}, {}};
}

// The steps of a delivery's posting already booked, so that a restart books none twice.
db::TableLayout postStep()
{
    // The pair is the key: step 2 of pump 3 and step 2 of pump 4 are separate rows, while a second
    // row for step 2 of pump 3 would clash.
    return {"PostStep", 1, {longInt("Pump"), longInt("Step")}, {"Pump", "Step"}, {}};
}

}  // namespace

std::vector<TableEntry> forecourtLayouts()
{
    return {
        {Folder::DispData, display()},
        {Folder::TempData, pumpSale()},
        {Folder::TempData, autoSale()},
        {Folder::TempData, autoAtt()},
        {Folder::ConfigData, postStep()},
    };
}

}  // namespace qem::tables::layouts
