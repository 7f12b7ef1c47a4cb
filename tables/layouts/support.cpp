#include "tables/layouts/groups.h"

#include "tables/layouts/fieldlist.h"
#include "tables/layouts/fields.h"

namespace qem::tables::layouts {

namespace {

using namespace fields;

// One row per clock-in or clock-out, appended in the order of the events.
db::TableLayout clockLog()
{
    return {"AttLog",
            1,
            withReserves(
                {
                    alpha("AttendNo", 10),
                    alpha("Attendant", 20),
                    logical("LoggedIn"),
                    alpha("DateIn", 20),
                    alpha("TimeIn", 20),
                    alpha("DateOut", 20),
                    alpha("TimeOut", 20),
                },
                1),
            {},
            {}};
}

// The customer firm's accounts, as its import files deliver them.
db::TableLayout firmAccounts()
{
    return {"DebMAZUB",
            1,
            {
                alpha("accnum", 10),
                alpha("Contact", 30),
                alpha("Tagnumber", 30),
                alpha("accname", 40),
                alpha("PosAdress1", 40),
                alpha("PosAdress2", 40),
                alpha("Poscode", 10),
                alpha("tel", 20),
                logical("disable"),
            },
            {"accnum"},
            {}};
}

// The firm's account record per vehicle; the driver field carries the client's VAT number.
db::TableLayout firmVehicles()
{
    return {"ZubRek", 1, {alpha("vechreg", 30), alpha("accname", 40), alpha("accnum", 10), alpha("Driver", 30)}, {"vechreg"}, {}};
}

// The smart-card program's table beside the till's permanent tables. No program of the suite names
// its fields; it only has to hold the count the till's start-up check expects.
db::TableLayout smartCards()
{
    return {"SmartC", 1, withReserves({}, 19), {}, {}};
}

}  // namespace

std::vector<TableEntry> supportLayouts()
{
    return {
        {Folder::TempData, clockLog()},
        {Folder::PermData, clockLog()},
        {Folder::PermData, firmAccounts()},
        {Folder::PermData, firmVehicles()},
        {Folder::PermData, smartCards()},
    };
}

}  // namespace qem::tables::layouts
