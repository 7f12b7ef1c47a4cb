/*
 * Builds the layouts of the debtor, creditor and COD tables as plain data and pairs them with the
 * folder they live in. debtorLayouts() is the one entry point; the functions before it are local
 * to this code, keep no state and build a fresh layout on each call. Field lists are put together
 * from shared runs (age buckets, payment allocation, address) plus a table's own fields, and the
 * reserves go on last. CredMast and DebtDet come out twice, because two folders hold them with
 * different numbers of reserves.
 */
#include "tables/layouts/groups.h"

#include "tables/layouts/fieldlist.h"
#include "tables/layouts/fields.h"

#include <string>

namespace qem::tables::layouts {

namespace {

using namespace fields;

// Independent of the grade rows, of which configSeedRows leaves six: DebtMast carries ten discount
// fields whatever the grade table holds. Raising this to 11 would also mean dropping one reserve
// in debtors() to keep its field count.
constexpr int kDiscountGrades = 10;

// The aged balance of an account and its payment allocation, shared by the account and its age copy.
std::vector<db::FieldDef> ageBuckets()
{
    // DebtMast and DebtAge both take these five fields from here, so a change to a name or type
    // reaches the two together and they stay alike.
    return {money("Current"), money("30Days"), money("60Days"), money("90Days"), money("120Days")};
}

// Six fields against the five age buckets, so the two lists do not pair up by position.
std::vector<db::FieldDef> paymentAllocation()
{
    return {money("PaycurNAllowC"), money("PaycurAlloC"), money("PayCurrent"),
            money("Pay30Days"),     money("Pay60Days"),   money("Pay90Days")};
}

// Street and postal address with contact details, as accounts and creditors carry them.
std::vector<db::FieldDef> addressFields()
{
    return {
        alpha("PAdress1", 20),   alpha("PAdress2", 20),   alpha("PAdress3", 20),   alpha("Pcode", 10),
        alpha("PosAdress1", 20), alpha("PosAdress2", 20), alpha("PosAdress3", 20), alpha("Poscode", 10),
        alpha("Contact", 20),    alpha("Tel", 20),        alpha("Fax", 20),
    };
}

// Comes to 55 fields: 5 at the start, 11 of address, 5 of age, 13 of account settings and totals,
// 6 of allocation, AllowDiscount, 10 grade discounts, AllowPriceGroups and 3 reserves. A named
// field added without taking away a reserve makes it 56, which no longer matches the count the
// programs check.
db::TableLayout debtors()
{
    std::vector<db::FieldDef> fields{
        number("AccNum"), alpha("AccName", 30), alpha("OpenDate", 20), logical("Disable"), money("Deposit"),
    };
    append(fields, addressFields());
    append(fields, ageBuckets());
    append(fields, {
                       longInt("PriceGroup"),
                       logical("Discount"),
                       money("DAmount"),
                       logical("ForceOrder"),
                       alpha("TagNumber", 30),
                       money("RunningTotal"),
                       money("AccLimit"),
                       money("RunningTotalFC"),
                       money("RunningTotalBO"),
                       number("BoReceipt"),
                       number("BoPayment"),
                       number("PermReceipt"),
                       number("Permpayment"),
                   });
    append(fields, paymentAllocation());
    fields.push_back(logical("AllowDiscount"));
    // Counts from 1 up to and including the limit, giving DiscountGrade1 to DiscountGrade10.
    for (int grade = 1; grade <= kDiscountGrades; ++grade)
        fields.push_back(money("DiscountGrade" + std::to_string(grade)));
    fields.push_back(logical("AllowPriceGroups"));
    // ByName and ByDebName index the same field in the same way under two names, so removing one
    // breaks whoever asks for it by name. The list is moved out here, so nothing may read `fields`
    // after this point.
    return {"DebtMast",
            1,
            withReserves(std::move(fields), 3),
            {"AccNum"},
            // ByTag: a tag read at a pump is looked up while the pump waits.
            {index("ByName", {"AccName"}, true), index("ByDebName", {"AccName"}, true), index("ByTag", {"TagNumber"})}};
}

// The registration alone is the key, so a vehicle can stand under one account at a time, while
// ByVNum gathers the vehicles of an account. ByName orders by Driver here, unlike in DebtMast,
// where it orders by AccName; that order is called ByVName in this table.
db::TableLayout vehicles()
{
    return {"DebtVech",
            1,
            withReserves(
                {
                    alpha("VechReg", 20),
                    number("AccNum"),
                    alpha("AccName", 30),
                    alpha("TagNumber", 30),
                    logical("ForceOrder"),
                    alpha("Driver", 30),
                    alpha("StardOd", 20),
                    alpha("RunningOd", 20),
                    alpha("FleetNum", 20),
                    alpha("runningodfc", 20),
                },
                3),
            {"VechReg"},
            {index("ByName", {"Driver"}, true), index("ByVName", {"AccName"}, true), index("ByVNum", {"AccNum"}),
             index("ByTag", {"TagNumber"})}};
}

db::TableLayout drivers()
{
    // EmpNu alone is the key, not EmpNu with AccNum, so two accounts cannot both hold a driver
    // under the same EmpNu.
    return {"Drivers",
            1,
            withReserves(
                {alpha("EmpNu", 20), alpha("Name", 30), number("AccNum"), alpha("AccName", 30), alpha("TagNumber", 30)},
                1),
            {"EmpNu"},
            {index("ByName", {"Name"}, true)}};
}

// The age buckets copied from every account when the ledger is aged.
db::TableLayout ageCopy()
{
    // The order differs from DebtMast: Deposit is the fifth field there and the ninth here. Values
    // therefore have to be matched by field name, not by position.
    std::vector<db::FieldDef> fields{number("AccNum"), alpha("AccName", 30)};
    append(fields, ageBuckets());
    fields.push_back(money("DAmount"));
    fields.push_back(money("Deposit"));
    append(fields, paymentAllocation());
    return {"DebtAge", 1, withReserves(std::move(fields), 2), {}, {}};
}

db::TableLayout codAccounts()
{
    return {"CODMast",
            1,
            withReserves(
                {
                    number("AccNum"),
                    alpha("AccName", 30),
                    alpha("Add1", 30),
                    alpha("Add2", 30),
                    alpha("Add3", 30),
                    alpha("Tel", 20),
                    alpha("Contact", 20),
                    logical("AutoPay"),
                    number("Balanse"),
                },
                1),
            {"AccNum"},
            {}};
}

db::TableLayout codVehicles()
{
    return {"CODVech", 1, {number("AccNum"), alpha("AccName", 30), alpha("VechReg", 20)}, {"VechReg"}, {}};
}

// The creditor fields the back office keeps; the till's table adds reserves.
db::TableLayout creditors(int reserves)
{
    // 15 named fields (3 here, 11 of address, then Current), which makes 21 with 6 reserves and
    // stays 15 with 0, where withReserves adds nothing. AccName is 20 wide, against 30 in the
    // debtor tables.
    std::vector<db::FieldDef> fields{number("AccNum"), alpha("AccName", 20), alpha("OpenDate", 20)};
    append(fields, addressFields());
    fields.push_back(money("Current"));
    return {"CredMast", 1, withReserves(std::move(fields), reserves), {"AccNum"}, {}};
}

// The vehicle-management lines of one account, as the debtor reports fill them; the till's and
// the back office's tables differ in their reserves.
db::TableLayout vehicleDetail(int reserves)
{
    // 23 named fields, so 28 with 5 reserves and 35 with 12. There is no key, so one invoice or
    // registration may fill several rows.
    return {"DebtDet",
            1,
            withReserves(
                {
                    alpha("Invoice", 20),
                    alpha("Date", 20),
                    alpha("Time", 20),
                    alpha("Dates", 20),
                    alpha("Times", 20),
                    longInt("Pump"),
                    number("PluCode"),
                    money("Totalfuel"),
                    money("SundryTotal"),
                    number("liters"),
                    number("Quantity"),
                    number("RunningOd"),
                    number("OpenOd"),
                    alpha("Description", 30),
                    alpha("Cashier", 30),
                    money("TotalCur"),
                    number("AccNum"),
                    alpha("AccName", 30),
                    alpha("RegNum", 20),
                    alpha("OrderNum", 10),
                    number("KMTrav"),
                    number("KMPerLiter"),
                    alpha("StandAlone", 5),
                },
                reserves),
            {},
            {}};
}

}  // namespace

std::vector<TableEntry> debtorLayouts()
{
    // The reserve count has to go with the folder: creditors(6) under MivoBack would describe 21
    // fields where that folder's table has 15.
    return {
        {Folder::PermData, debtors()},
        {Folder::PermData, vehicles()},
        {Folder::PermData, drivers()},
        {Folder::PermData, ageCopy()},
        {Folder::PermData, codAccounts()},
        {Folder::PermData, codVehicles()},
        {Folder::PermData, creditors(6)},
        {Folder::PermData, vehicleDetail(5)},
        {Folder::MivoBack, creditors(0)},
        {Folder::MivoBack, vehicleDetail(12)},
    };
}

}  // namespace qem::tables::layouts
