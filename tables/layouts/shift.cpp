/*
 * Describes the tables behind a shift: totalisers, pay types, drops, payouts, the record of an
 * unfinished close, and the work tables of the reports. shiftLayouts() returns them with their
 * folders, followed by one-field placeholder tables. Fields repeated per hose or per denomination
 * are generated by addNumbered, so their names follow from a prefix, a number and sometimes a
 * suffix.
 */
#include "tables/layouts/fields.h"
#include "tables/layouts/groups.h"
#include "tables/layouts/fieldlist.h"

#include <string>

namespace qem::tables::layouts {

using namespace fields;

namespace {


// `prefix`1 .. `prefix`<count>, each built by `make`.
template <typename Make>
void addNumbered(std::vector<db::FieldDef>& fields, const std::string& prefix, int count, Make make,
                 const std::string& suffix = {})
{
    // The numbers start at 1 and carry no leading zero. `make` gets the name and nothing else, so
    // number, money or longInt can be passed as they are, while alpha, which also needs a width,
    // would have to be wrapped.
    for (int n = 1; n <= count; ++n)
        fields.push_back(make(prefix + std::to_string(n) + suffix));
}

db::TableLayout totalise()
{
    // One row per NumberHose, with the hoses side by side as fields: MTote1 to MTote4, and so on.
    // Eight runs of four plus the key make 33, and 16 reserves bring it to 49. A fifth hose per
    // pump would add eight fields, to be taken from the reserves.
    std::vector<db::FieldDef> fields{longInt("NumberHose")};
    addNumbered(fields, "MTote", kHosesPerPump, number);
    addNumbered(fields, "OpMTote", kHosesPerPump, number);
    addNumbered(fields, "AddEToteL", kHosesPerPump, number);
    addNumbered(fields, "AddEToteC", kHosesPerPump, money);
    addNumbered(fields, "CloseEToteL", kHosesPerPump, number);
    addNumbered(fields, "CloseEToteC", kHosesPerPump, money);
    addNumbered(fields, "EToteL", kHosesPerPump, number);
    addNumbered(fields, "FileHose", kHosesPerPump, number);
    return {"Totalise", 1, withReserves(std::move(fields), 16), {"NumberHose"}, {}};
}

db::TableLayout toteHist()
{
    return {"ToteHist", 1,
            withReserves({longInt("Period"), alpha("Shift", kCodeWidth), longInt("Pump"), longInt("Hose"),
                          number("OpenLit"), money("OpenCurr")},
                         3),
            {}, {}};
}

db::TableLayout toteLog()
{
    return {"ToteLog", 1,
            {alpha("Time", kCodeWidth), longInt("Pump"), longInt("hose"), number("NewTote"), number("oldTote"),
             number("LitresDiff")},
            {}, {}};
}

// The configured pay types and the shift's copy share one layout.
db::TableLayout payType()
{
    // Because the layout is shared, a field added for the shift's copy also appears in the
    // configured table. Amount, Count and Drop are therefore present in both folders.
    return {"PayType", 1,
            withReserves({longInt("Number"), alpha("Description", kCodeWidth), logical("CDrop"), logical("CardType"),
                          money("Amount"), longInt("Count"), money("Drop")},
                         1),
            {"Number"}, {index("PDesc", {"Description"})}};
}

db::TableLayout dropLog()
{
    return {"DropLog", 1,
            withReserves({alpha("Till", 5), number("Shift"), alpha("Cashier", kNameWidth), date("Date"), time("Time"),
                          money("Amount")},
                         2),
            {}, {}};
}

db::TableLayout dropType()
{
    // Twenty money fields, Type1 to Type20, come first, and then twenty counts, Type1Count to
    // Type20Count. The amount and count of one denomination are thus twenty places apart, not next
    // to each other. With description and 3 reserves the table has 44 fields.
    constexpr int kDenominations = 20;
    std::vector<db::FieldDef> fields{alpha("description", kNameWidth)};
    addNumbered(fields, "Type", kDenominations, money);
    addNumbered(fields, "Type", kDenominations, longInt, "Count");
    return {"DropType", 1, withReserves(std::move(fields), 3), {}, {}};
}

db::TableLayout cashPay()
{
    return {"CashPay", 1,
            {autoInc("Number"), alpha("Till", kCodeWidth), alpha("Description", kCodeWidth), alpha("Type", kCodeWidth),
             alpha("Cashier", kNameWidth), date("Date"), time("Time"), money("Amount")},
            {"Number"}, {}};
}

// A shift close that has committed but not yet done all its file steps (the report file, the
// settings, the sale trace, the retention, the company record), so that the next start finishes it.
db::TableLayout shiftEnd()
{
    // Shift is the key, so a close has one row to resume from. Report and Settings are memo fields
    // because their text has no fixed width to declare.
    return {"ShiftEnd", 1,
            {longInt("Shift"), longInt("NewShift"), alpha("TillName", kCodeWidth), memo("Report"),
             number("ReportOffset"), logical("PrintReport"), memo("Settings"), longInt("Done")},
            {"Shift"}, {}};
}

// Work tables of the shop-item and attendant sales reports.
db::TableLayout pumpTemp()
{
    return {"PumpTemp", 1,
            {number("pump"), alpha("description", kTextWidth), number("Quantity"), money("Total")},
            {"pump"}, {}};
}

db::TableLayout attTemp()
{
    // SundryTotal is a number while FuelTotal is money, so the two totals of a row differ in type.
    return {"AttTemp", 1,
            {alpha("Attendant", kNameWidth), longInt("Car"), number("Liters"), money("FuelTotal"),
             number("SundryQty"), number("SundryTotal")},
            {"Attendant"}, {}};
}

}  // namespace

std::vector<TableEntry> shiftLayouts()
{
    // PayType comes from the same function under both ConfigData and TempData, and the folder is
    // what tells the two apart.
    return {
        {Folder::ConfigData, totalise()},
        {Folder::ConfigData, toteHist()},
        {Folder::TempData, toteLog()},
        {Folder::ConfigData, payType()},
        {Folder::ConfigData, shiftEnd()},
        {Folder::TempData, payType()},
        {Folder::TempData, dropLog()},
        {Folder::TempData, dropType()},
        {Folder::TempData, cashPay()},
        {Folder::TempData, pumpTemp()},
        {Folder::TempData, attTemp()},
        // The configuration folder's shift table and the control table of each folder, which the
        // repair tool opens to prove the engine works.
        {Folder::ConfigData, placeholder("Shifts")},
        {Folder::DispData, placeholder("DummyDisp")},
        {Folder::PermData, placeholder("DummyPerm")},
        {Folder::TempData, placeholder("DummyTemp")},
    };
}

}  // namespace qem::tables::layouts
