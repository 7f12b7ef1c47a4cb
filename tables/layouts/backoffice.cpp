#include "tables/layouts/groups.h"

#include "tables/layouts/fields.h"

namespace qem::tables::layouts {

namespace {

using namespace fields;

// The back office's copy of the account ledger for the current period.
db::TableLayout backOfficeDebTrans()
{
    return {"DebTrans",
            1,
            {
                autoInc("SearchNum"),    alpha("Number", 10),       alpha("Registration", 10),
                number("AccNum"),        alpha("AccName", 20),      alpha("Description", 20),
                logical("ForceOrder"),   alpha("Receiptnumber", 20), alpha("Date", 20),
                alpha("Time", 20),       money("Receipt"),          money("Payment"),
                alpha("OrderNum", 10),   alpha("StardOd", 20),      alpha("RunningOd", 20),
                longInt("Period"),       longInt("Shift"),          logical("Import"),
                longInt("Pump"),         longInt("Hose"),           number("Plucode"),
                alpha("ItemDescription", 20), number("Quantity"),   number("Liters"),
                money("PluTotal"),       money("FuelTotal"),        alpha("Attendant", 30),
                alpha("FleetNum", 20),   alpha("OdoNum", 20),       alpha("DriverName", 20),
                alpha("DriverNum", 20),  number("MecOpen"),         number("MecClose"),
                number("ElecOpen"),      number("ElecClose"),       logical("Filtered"),
                money("PumpTotal"),      money("DiscountTotal"),    money("PPLDiscount"),
                alpha("PDate", 20),      alpha("PType", 20),        money("OpenPayment"),
                money("OpenBalance"),    money("OpenPayTemp"),      alpha("OpenReceiptNumber", 20),
                longInt("OpenPeriod"),
            },
            {"SearchNum"},
            {index("ByTNum", {"AccNum"}, true)}};
}

}  // namespace

std::vector<TableEntry> backOfficeLayouts()
{
    return {
        {Folder::MivoBack, backOfficeDebTrans()},
    };
}

}  // namespace qem::tables::layouts
