/*
 * Builds the layouts of the debtor account, COD and login tables. Each local function makes one
 * table shape, and accountLayouts pairs the shapes with the folders they live in. Folder and name
 * together identify a table, since DebTrans and PayTemp occur in both PermData and TempData. Only
 * DebTemp has a key; the other shapes accept several rows for the same account or user.
 */
#include "tables/layouts/groups.h"

#include "tables/layouts/fields.h"
#include "tables/layouts/fieldlist.h"

namespace qem::tables::layouts {

namespace {

using namespace fields;

// The account lines every writer fills in both transaction tables; the tables differ only in
// their reserves. The till appends without an index, so the tables carry no key.
std::vector<db::FieldDef> accountLineFields()
{
    // Three tables take this one list, DebTrans in two folders and DebTranH, so a field added,
    // moved or resized here changes all of them at once.
    return {
        alpha("Number", 10),
        alpha("Registration", 10),
        number("AccNum"),
        alpha("AccName", 30),
        alpha("Description", 50),
        logical("ForceOrder"),
        alpha("ReceiptNumber", 20),
        alpha("Date", 20),
        alpha("Time", 20),
        money("Receipt"),
        money("Payment"),
        alpha("OrderNum", 10),
        alpha("StardOD", 20),
        alpha("RunningOd", 20),
        longInt("Period"),
        longInt("Shift"),
        logical("Import"),
        longInt("Pump"),
        longInt("Hose"),
        number("PluCode"),
        alpha("ItemDescription", 30),
        number("Quantity"),
        number("Liters"),
        money("PluTotal"),
        money("FuelTotal"),
        alpha("Attendant", 30),
        alpha("FleetNum", 20),
        alpha("OdoNum", 20),
        alpha("DriverName", 30),
        alpha("DriverNum", 20),
        number("MecOpen"),
        number("MecClose"),
        number("ElecOpen"),
        number("ElecClose"),
        money("PumpTotal"),
        money("DiscountTotal"),
        money("PPLDiscount"),
    };
}

// With equal arguments DebTrans and DebTranH get the same fields in the same order, which lets the
// history take ledger rows unchanged. The TempData table is given a smaller reserve count.
db::TableLayout accountLines(std::string name, int reserves)
{
    return {std::move(name), 1, withReserves(accountLineFields(), reserves), {}, {}};
}

db::TableLayout debtRep()
{
    // Period and Shift are text here but Long in the account lines, and Description holds 30
    // characters against 50 there, so a ledger row does not carry over field by field unchanged.
    return {"DebtRep",
            1,
            withReserves(
                {
                    number("AccNum"),
                    alpha("AccName", 30),
                    alpha("ReceiptNumber", 20),
                    alpha("Date", 20),
                    alpha("Time", 20),
                    alpha("Description", 30),
                    money("Amount"),
                    money("Payment"),
                    money("Receipt"),
                    alpha("Period", 10),
                    alpha("Shift", 10),
                    alpha("StardOd", 20),
                },
                6),
            {},
            {}};
}

db::TableLayout cod()
{
    // accnum is text here, while the other tables of this group keep AccNum as a Number, so
    // comparing accounts across them needs a conversion.
    return {"COD",
            1,
            {
                alpha("accnum", 20),
                alpha("accname", 30),
                alpha("reg", 20),
                alpha("add1", 30),
                alpha("add2", 30),
                alpha("add3", 30),
                alpha("ref", 20),
                alpha("tel", 20),
                alpha("date", 20),
                alpha("time", 20),
                money("invtotal"),
                money("paytotal"),
                money("total"),
                logical("paid"),
                alpha("shift", 10),
                alpha("InvNu", 20),
                alpha("Description", 30),
                alpha("liters", 20),
            },
            {},
            {}};
}

db::TableLayout login()
{
    // The index on LoggedIn lets the rows of users still logged in be found without a scan. As
    // there is no key, one Username can have a row for each login.
    return {"Login",
            1,
            withReserves(
                {
                    alpha("Username", 20),
                    alpha("InDate", 20),
                    alpha("InTime", 20),
                    alpha("OutDate", 20),
                    alpha("OutTime", 20),
                    logical("LoggedIn"),
                },
                2),
            {},
            {index("LoggedIn", {"LoggedIn"})}};
}

// A batch of debtor payments collected before posting; the shift folder keeps a table of the same shape.
db::TableLayout payTemp()
{
    // ReceiptNumber is a Number here and text in the account lines, so its value changes type on
    // posting. Both folders call this one function, which keeps the two tables alike.
    return {"PayTemp",
            1,
            withReserves(
                {
                    number("AccNum"),
                    alpha("AccName", 30),
                    number("ReceiptNumber"),
                    alpha("Date", 20),
                    alpha("Time", 20),
                    alpha("Description", 50),
                    money("Payment"),
                    longInt("Period"),
                },
                1),
            {},
            {}};
}

db::TableLayout debTemp()
{
    // AccNum is the key, so an account has one opening amount and cannot have a second row.
    return {"DebTemp", 1, {number("AccNum"), alpha("AccName", 30), money("Opening")}, {"AccNum"}, {}};
}

}  // namespace

std::vector<TableEntry> accountLayouts()
{
    return {
        {Folder::PermData, accountLines("DebTrans", 7)},
        {Folder::PermData, accountLines("DebTranH", 7)},  // the month end's history of DebTrans
        {Folder::TempData, accountLines("DebTrans", 1)},
        {Folder::TempData, debtRep()},
        {Folder::PermData, cod()},
        {Folder::TempData, login()},
        {Folder::PermData, debTemp()},
        {Folder::PermData, payTemp()},
        {Folder::TempData, payTemp()},
    };
}

}  // namespace qem::tables::layouts
