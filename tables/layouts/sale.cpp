/*
 * Describes the tables of the open sale, the shift's sales, receipts, voids and history, and
 * returns them from saleLayouts() with their folders. Where several tables share a shape, one
 * function takes the table name, and for some the field count too, as parameters. The tables do
 * not agree on types: a time or a product code may be text in one and a time or number in another,
 * so code that moves rows between them has to convert. Key and index lists are empty where rows
 * may repeat.
 */
#include "tables/layouts/fields.h"
#include "tables/layouts/groups.h"
#include "tables/layouts/fieldlist.h"

namespace qem::tables::layouts {

using namespace fields;

namespace {

// The shop-item totals of the shift: one row per product number.
db::TableLayout sundryTotals(std::string name)
{
    // PluCode is the key, so a further sale of the same product has to add to the existing row,
    // not insert another. It is a number here but text in SunTemp and SunHist.
    return {std::move(name), 1,
            {number("PluCode"), alpha("Description", kTextWidth), number("Quantity"), money("Totals")},
            {"PluCode"}, {}};
}

db::TableLayout saleTemp()
{
    // 35 named fields and 2 reserves, 37 in all. The automatic Number is the key, so the same
    // product can stand on several lines of one sale. DATE, TIME and PumpTime are true date and
    // time fields here.
    return {"SaleTemp", 1,
            withReserves({autoInc("Number"), date("DATE"), time("TIME"), time("PumpTime"), longInt("Pump"),
                          longInt("Hose"), number("PluCode"), alpha("Description", kTextWidth), number("Quantity"),
                          money("UnitCost"), money("TotalCurr"), money("VAT"), money("PPL"), money("PurcCost"),
                          money("LineVAT"), money("LineTotal"), logical("FuelSale"), alpha("SaleType", kCodeWidth),
                          alpha("Standalone", kNameWidth), alpha("Invoice", kCodeWidth),
                          alpha("Attendant", kNameWidth), alpha("Cashier", kNameWidth), logical("Debtor"),
                          alpha("AccNum", kCodeWidth), alpha("AccName", kTextWidth), alpha("RegNum", kCodeWidth),
                          alpha("FleetNum", kCodeWidth), alpha("OrderNum", kCodeWidth),
                          alpha("OdoNum", kCodeWidth), alpha("DriverName", kNameWidth),
                          alpha("DriverNum", kCodeWidth), number("MecOpen"), number("MecClose"),
                          number("ElecOpen"), number("ElecClose")},
                         2),
            {"Number"}, {}};
}

db::TableLayout saleMast()
{
    // 41 named fields and 1 reserve, 42 in all. With no key, several rows can carry the same
    // Invoice. Some fields differ from SaleTemp: Time and PumpTime are text, TotalCurr becomes
    // TotalCur, and PPL_Cost stands where SaleTemp has PPL, so a copy by field name alone would
    // miss them. AccNum is text here as well, although the debtor tables hold it as a number.
    return {"SaleMast", 1,
            withReserves({alpha("Invoice", kCodeWidth), alpha("PayType", kCodeWidth), date("Date"),
                          alpha("Time", kCodeWidth), alpha("PumpTime", kCodeWidth), longInt("Pump"),
                          longInt("Hose"), number("PluCode"), alpha("Description", kTextWidth), money("PurcCost"),
                          money("PPL_Cost"), alpha("Attendant", kNameWidth), alpha("Cashier", kNameWidth),
                          number("Quantity"), money("UnitCost"), money("VAT"), money("TotalCur"),
                          alpha("OrderNum", kCodeWidth), alpha("SaleType", kCodeWidth), logical("FuelSale"),
                          alpha("Standalone", kNameWidth), logical("Debtor"), alpha("AccNum", kCodeWidth),
                          alpha("AccName", kTextWidth), alpha("RegNum", kCodeWidth), alpha("FleetNum", kCodeWidth),
                          alpha("OdoNum", kCodeWidth), alpha("DriverName", kNameWidth),
                          alpha("DriverNum", kCodeWidth), number("MecOpen"), number("MecClose"),
                          number("ElecOpen"), number("ElecClose"), alpha("OdoMeter", kCodeWidth),
                          alpha("BranchCode", kCodeWidth), alpha("Folio", kCodeWidth), money("TotalTend"),
                          money("TotalChange"), alpha("RekNu", kCodeWidth), money("InvTotal"), money("InvVat")},
                         1),
            {}, {}};
}

db::TableLayout repRec()
{
    // Date, Time and Pump are text here, the pump with five characters, so they sort as text: "10"
    // comes before "2". Inv speeds the search for an invoice but, unlike a key, is not declared as
    // the row's identity.
    return {"RepRec", 1,
            withReserves({alpha("Invoice", kCodeWidth), money("Tendered"), money("Change"), alpha("Pump", 5),
                          money("Total"), money("VAT"), alpha("PayType", kCodeWidth),
                          alpha("Attendant", kNameWidth), alpha("Cashier", kNameWidth), alpha("Date", kCodeWidth),
                          alpha("Time", kCodeWidth), logical("Reprint"), money("PumpTotal"),
                          money("DiscountTotal"), money("PPlDiscount")},
                         1),
            {}, {index("Inv", {"Invoice"})}};
}

db::TableLayout sunTemp()
{
    // Quantity is text in this table and a number in SunHist, so a total over these rows needs a
    // conversion first.
    return {"SunTemp", 1,
            withReserves({alpha("Attendant", kNameWidth), alpha("PluCode", kCodeWidth),
                          alpha("Description", kTextWidth), alpha("Quantity", kCodeWidth), money("Totals")},
                         1),
            {}, {}};
}

db::TableLayout sunHist()
{
    return {"SunHist", 1,
            {alpha("Attendant", kNameWidth), alpha("PluCode", kCodeWidth), alpha("Description", kTextWidth),
             number("Quantity"), money("Totals"), longInt("Shift")},
            {}, {}};
}

db::TableLayout pumpHist()
{
    // The hose fields are written out as four LHose numbers and four MHose money fields, not built
    // from kHosesPerPump, so a change to that constant does not reach this table. 13 named fields
    // and 1 reserve make 14. The same layout serves both History and TempData.
    return {"PumpHist", 1,
            withReserves({alpha("Attendant", kNameWidth), longInt("Pump"), longInt("Hose"), longInt("Shift"),
                          alpha("Description", kTextWidth), number("LHose1"), number("LHose2"), number("LHose3"),
                          number("LHose4"), money("MHose1"), money("MHose2"), money("MHose3"), money("MHose4")},
                         1),
            {}, {}};
}

db::TableLayout combSale()
{
    // Quantity is a long integer here, so it holds whole units, while the shift totals keep it as
    // a number.
    return {"CombSale", 1,
            {number("PluCode"), alpha("description", kTextWidth), longInt("quantity")},
            {"PluCode"}, {}};
}

db::TableLayout link()
{
    // Number is the key, not the attendant and product together, so the layout does not stop the
    // same pair from being linked twice.
    return {"Link", 1,
            {autoInc("Number"), number("AttNumber"), alpha("AttName", kNameWidth), number("PluNumber"),
             alpha("Description", kTextWidth)},
            {"Number"}, {}};
}

// A void of an open-sale line or of a whole receipt; the two tables differ in their reserves.
db::TableLayout voidLog(std::string name, int fieldCount)
{
    std::vector<db::FieldDef> named{number("Number"), alpha("Till", kCodeWidth), alpha("Cashier", kNameWidth),
                                    alpha("Date", kCodeWidth), alpha("Time", kCodeWidth), money("Amount")};
    // Taken before the list is moved, since argument evaluation order would not guarantee the size
    // is read first inside the call. With 6 named fields, a count of 11 gives 5 reserves (Void)
    // and 10 gives 4 (SaleVoid). A count of 6 or less adds none, because withReserves starts at 1
    // and stops at the count.
    const int reserves = fieldCount - static_cast<int>(named.size());
    return {std::move(name), 1, withReserves(std::move(named), reserves), {}, {}};
}

// Shift tables that every folder check expects but that no program reads or writes.
db::TableLayout unusedShiftTable(std::string name, int fieldCount)
{
    // Consists of reserves alone: a count of 5 gives Reserve1 to Reserve5.
    return {std::move(name), 1, withReserves({}, fieldCount), {}, {}};
}

}  // namespace

std::vector<TableEntry> saleLayouts()
{
    // The numbers passed to voidLog and unusedShiftTable are total field counts, unlike the
    // reserve counts that withReserves takes. PumpHist stands under two folders, so its name alone
    // does not identify it.
    return {
        {Folder::TempData, saleTemp()},
        {Folder::TempData, saleMast()},
        {Folder::TempData, repRec()},
        {Folder::TempData, sundryTotals("Sundry")},
        {Folder::TempData, sundryTotals("SpecSun")},
        {Folder::TempData, sundryTotals("SpecSun1")},
        {Folder::TempData, sunTemp()},
        {Folder::History, sunHist()},
        {Folder::History, pumpHist()},
        {Folder::TempData, pumpHist()},
        {Folder::TempData, combSale()},
        {Folder::TempData, link()},
        {Folder::TempData, voidLog("Void", 11)},
        {Folder::TempData, voidLog("SaleVoid", 10)},
        {Folder::TempData, unusedShiftTable("Receipt", 18)},
        {Folder::TempData, unusedShiftTable("Refund", 10)},
        {Folder::TempData, unusedShiftTable("StoVal", 5)},
    };
}

}  // namespace qem::tables::layouts
