/*
 * Builds the layouts of the back-office tables for stock, purchases, invoices and attendant
 * reports. Some functions return field lists that several tables share; the layout functions join
 * such lists with append, and backOfficeLayouts pairs each finished layout with its folder. The
 * order of the append calls is the order of the fields, so moving one shifts the position of the
 * fields after it. Booking and invoice lines are keyed by an automatic number because items repeat
 * in them, while the closing and the sales accumulator are keyed by the item.
 */
#include "tables/layouts/groups.h"

#include "tables/layouts/fieldlist.h"
#include "tables/layouts/fields.h"
#include "tables/layouts/stockfields.h"

#include <string>

namespace qem::tables::layouts {

namespace {

using namespace fields;

// The back office's copy of the account ledger for the current period.
db::TableLayout backOfficeDebTrans()
{
    // SearchNum gives each line a key of its own, since an account has many lines, and ByTNum
    // finds the lines of one account through AccNum. AccName, Description, ItemDescription and
    // DriverName hold 20 characters here, against 30 to 50 in the DebTrans tables of account.cpp.
    // Those tables have neither SearchNum nor the Open fields, so a copy between them must go by
    // field name and not by position.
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

// The period's closing per item.
db::TableLayout stockClosing()
{
    // The key Plunumber is not among the fields added below; it comes from the shared stock lists,
    // and renaming it there breaks the key here. One row per item means a new closing has to
    // replace the old one.
    auto fields = itemFields();
    append(fields, priceFields());
    append(fields, {number("QtySold"), longInt("Closing"), number("GpPercent"), longInt("GpAmount")});
    return {"StockCl", 1, std::move(fields), {"Plunumber"}, {}};
}

// Per-product accumulator of the sales and managers' reports.
db::TableLayout salesAccumulator()
{
    // With Plunumber as the key a product has a single row, so a further sale of it is added to
    // the amounts already there and not appended as a new row.
    auto fields = itemFields();
    append(fields, {
                       alpha("GroupShort", 10), number("Quantity"),   number("Liters"),     money("CostPriceOne"),
                       money("CostpriceFuel"), money("ZeroRate"),     money("Profit"),      number("ProfitPerfuel"),
                       money("Profitfuel"),    number("ProfitPer"),   money("SellingExcl"), money("Vat"),
                       money("SellingIncl"),   money("Total"),        money("TotalStock"),  money("TotalFuel"),
                       money("TotalExclZero"),
                   });
    return {"StTemp", 1, std::move(fields), {"Plunumber"}, {}};
}

// The item, why its stock changed and at what cost, as losses and adjustments book it.
std::vector<db::FieldDef> stockBookingItem()
{
    // StockPer and StockAdj both place these five fields right after their own leading fields. In
    // StockPer they are fields 3 to 7, behind Number and InvNumber; in StockAdj they are fields 2
    // to 6.
    return {number("Plunumber"), alpha("Description", 30), alpha("Reason", 30), alpha("Group", 10), money("CostPrice")};
}

std::vector<db::FieldDef> stockBookingStamp()
{
    return {alpha("Date", 50), alpha("Warehouse", 50), longInt("Period")};
}

db::TableLayout stockLosses()
{
    // The key is the automatic Number and not Plunumber, because the same item can be lost more
    // than once in a period.
    std::vector<db::FieldDef> fields{autoInc("Number"), alpha("InvNumber", 15)};
    append(fields, stockBookingItem());
    append(fields, {money("CostTotal"), longInt("VATRate"), number("Quantity")});
    append(fields, stockBookingStamp());
    return {"StockPer", 1, std::move(fields), {"Number"}, {}};
}

db::TableLayout stockAdjustments()
{
    std::vector<db::FieldDef> fields{autoInc("Number")};
    append(fields, stockBookingItem());
    // A change is kept as the quantity before and after, with separate fields for a decrease and
    // an increase in both quantity and cost value, where StockPer has one Quantity and one
    // CostTotal.
    append(fields, {money("CostValueLess"), money("CostValueOver"), longInt("VATRate"), number("OldQuantity"),
                    number("NewQuantity"), number("Less"), number("Plus")});
    append(fields, stockBookingStamp());
    return {"StockAdj", 1, std::move(fields), {"Number"}, {}};
}

// A line of a creditor's invoice: its number and the creditor.
std::vector<db::FieldDef> creditorInvoiceHead()
{
    // Number identifies the line and InvNumber the invoice. An invoice of three items gives three
    // rows with the same InvNumber and three different values of Number.
    return {autoInc("Number"), number("InvNumber"), number("CredNum"), alpha("CredName", 30)};
}

// The purchase line as entered: the item and its quantities, the new quantity spelt as each table spells it.
std::vector<db::FieldDef> purchaseLine(const std::string& newQuantity)
{
    // The head's 4 fields and the 11 added here make up the first 15 fields of both purchase
    // tables, so up to this point their positions agree even though the new quantity's name
    // differs in case.
    auto fields = creditorInvoiceHead();
    append(fields, {
                       alpha("Date", 12), logical("NewItem"), number("PluCode"), alpha("Warehouse", 10),
                       alpha("Description", 30), alpha("Group", 30), number("Quantity"), number("OldQty"),
                       number(newQuantity), number("DiscountPersent"), number("Discount"),
                   });
    return fields;
}

std::vector<db::FieldDef> purchasePrices()
{
    return {
        money("Costprice"),     money("SellingPrice"),   money("Vat"),
        money("CostpriceOne"),  money("SellingPriceone"), money("Vatone"),
        number("CostpriceOld"), number("CostpriceNew"),  number("Vatpersent"),
    };
}

std::vector<db::FieldDef> purchaseAmounts()
{
    return {
        number("PurchasesVatAmount"), number("PurchasesExclAmount"), number("PurchasesTotalAmount"),
        number("MarkupPersent"),      number("MarkupAmount"),        number("SellingPriceIncl"),
        number("SellingVatAmount"),   number("SellingPriceExcl"),
    };
}

// Purchase lines being entered, with the four posting-step flags.
db::TableLayout purchasesEntered()
{
    // After the shared 15 fields come 9 prices, 8 amounts and 4 flags, 36 fields in all. There is
    // no Period field here; the posted table has one.
    auto fields = purchaseLine("NewQty");
    append(fields, purchasePrices());
    append(fields, purchaseAmounts());
    append(fields, {logical("One"), logical("Two"), logical("Three"), logical("Four")});
    return {"InvTemp", 1, std::move(fields), {"Number"}, {}};
}

db::TableLayout purchasesPosted()
{
    // SelEach, SelTotal and Period are put before the prices, and ZeroRate and VatItem before the
    // amounts. Costprice is therefore field 16 in InvTemp but field 19 here, and the amounts start
    // at 25 there and at 30 here. Moving an entered line to this table has to match fields by
    // name.
    auto fields = purchaseLine("NewQTY");
    append(fields, {money("SelEach"), money("SelTotal"), longInt("Period")});
    append(fields, purchasePrices());
    append(fields, {number("ZeroRate"), number("VatItem")});
    append(fields, purchaseAmounts());
    return {"InvHist", 1, std::move(fields), {"Number"}, {}};
}

// Manual debtor invoice lines; the posted and the pending table keep four totals in other orders.
db::TableLayout debtorInvoiceLines(std::string name, std::vector<const char*> totals)
{
    std::vector<db::FieldDef> fields{
        autoInc("Number"),   number("InvNumber"),      longInt("Period"),    number("DebtNum"),
        alpha("DebtName", 30), number("PluCode"),      alpha("Warehouse", 10), alpha("Description", 30),
        number("Quantity"),  money("SelEach"),         money("SelIncl"),
    };
    // The totals follow 11 fixed fields and so take positions 12 to 15. DInvHist starts them with
    // SelTotal and ends with SelExcl, and DInvTemp does the reverse; the two in the middle agree.
    // A copy by position would swap these two amounts without any type error, since all four are
    // Money.
    for (const char* total : totals)
        fields.push_back(money(total));
    append(fields, {money("SelVat"), money("Vat"), alpha("Date", 12)});
    return {std::move(name), 1, std::move(fields), {"Number"}, {}};
}

// A creditor's invoice line between its head and its amounts, as fuel deliveries and the
// goods-received print keep them.
db::TableLayout creditorInvoiceLines(std::string name, std::vector<db::FieldDef> line)
{
    // The caller's fields go between the 4 of the head and the 6 fixed ones at the end. Fuel lines
    // pass 4 and get 14 fields; GrnTemp passes only Warehouse and gets 11. Quantity is thus field
    // 9 in the first and field 6 in the second.
    auto fields = creditorInvoiceHead();
    append(fields, std::move(line));
    append(fields, {number("Quantity"), money("SelEach"), money("SelTotal"), money("Vat"), money("Discount"),
                    alpha("Date", 12)});
    return {std::move(name), 1, std::move(fields), {"Number"}, {}};
}

db::TableLayout fuelDeliveryLines(std::string name)
{
    // A delivery is identified by its grade, so these lines have GradeNumber where purchase lines
    // have PluCode.
    return creditorInvoiceLines(std::move(name), {number("GradeNumber"), alpha("GradeName", 10),
                                                  alpha("UnitName", 30), alpha("Description", 30)});
}

db::TableLayout debtorReconciliation()
{
    // AccNum is the whole key, so an account has one row at a time. OrderNum is a Long here, while
    // the ledger copy above keeps it as text.
    return {"DebtTranTemp",
            1,
            {number("AccNum"), alpha("AccName", 20), alpha("Date", 20), alpha("Time", 20), longInt("OrderNum"),
             longInt("InvoiceNum"), money("Receipt"), money("Payment")},
            {"AccNum"},
            {}};
}

// A stock item's shape; the item added to a warehouse carries the warehouse's name.
db::TableLayout stockItemShape(std::string name, bool withWarehouse)
{
    auto fields = itemFields();
    fields.push_back(alpha("Size", 10));
    // Warehouse goes in before the prices, so from there on each field of StoAdd lies one position
    // later than in StockTemp.
    if (withWarehouse)
        fields.push_back(alpha("Warehouse", 10));
    append(fields, priceFields());
    append(fields, stockCountFields());
    return {std::move(name), 1, std::move(fields), {"Plunumber"}, {}};
}

db::TableLayout shelfLabels()
{
    // Without a key the same item can be listed more than once.
    return {"Labels",
            1,
            {autoInc("Number"), number("Plunumber"), alpha("Description", 30), alpha("Group", 10), money("SellingPrice")},
            {},
            {}};
}

db::TableLayout openingStock()
{
    // No key is declared, so an item can have an opening row for each warehouse and date.
    std::vector<db::FieldDef> fields{autoInc("Number")};
    append(fields, itemFields());
    append(fields, {alpha("Warehouse", 10), alpha("Date", 10)});
    append(fields, priceFields());
    append(fields, {number("OldQty"), longInt("NewQty")});
    return {"StOpen", 1, std::move(fields), {}, {}};
}

// The count of one group in one warehouse while a stock take is in progress.
db::TableLayout stockTake()
{
    // The item alone is the key. The same item cannot be held for two warehouses at once, which is
    // why the table serves one count at a time. The index on Description allows the list to be
    // read in name order.
    return {"StTake",
            1,
            {number("Plunumber"), alpha("Description", 30), alpha("Group", 30), alpha("WareHouse", 30),
             number("Quantity"), number("NewQuantity"), number("Diff"), number("CostPrice"), longInt("VATRate")},
            {"Plunumber"},
            {index("Descrip", {"Description"}, true)}};
}

// What an attendant or a shop item sold, as the attendant reports sum it.
std::vector<db::FieldDef> soldTotals()
{
    // Three report tables end their item fields with these four, so a change here reaches both
    // attendant tables and the shop item table.
    return {longInt("Quantity"), money("Total"), number("Liters"), logical("Petrol")};
}

db::TableLayout attendantSalesTemp()
{
    // Attendant is the key, so this table sums up to one row per attendant, although it also has
    // item fields.
    std::vector<db::FieldDef> fields{alpha("Attendant", 20), alpha("PLUCode", 20), alpha("Description", 30),
                                     longInt("SunQty"), money("SunTotal")};
    append(fields, soldTotals());
    append(fields, {number("Hours"), time("tt")});
    return {"Temp", 1, std::move(fields), {"Attendant"}, {}};
}

db::TableLayout attendantShopItems()
{
    // An attendant sells many items and an item is sold by many attendants, so neither can be the
    // key and an automatic Number takes that place.
    std::vector<db::FieldDef> fields{autoInc("Number"), alpha("Attendant", 20), alpha("PLUCode", 20),
                                     alpha("Description", 30)};
    append(fields, soldTotals());
    return {"TempOils", 1, std::move(fields), {"Number"}, {}};
}

}  // namespace

// It shares the name Temp with attendantSalesTemp but has another first field and PLUCode as its
// key, giving one row per item. A folder can hold only one of the two shapes under that name at a
// time. backOfficeLayouts lists the attendant's shape; this function lies outside the unnamed
// namespace so that other files can ask for the item shape directly.
db::TableLayout shopItemSalesTemp()
{
    std::vector<db::FieldDef> fields{alpha("PLUCode", 20), alpha("Attendant", 20), alpha("Description", 30)};
    append(fields, soldTotals());
    return {"Temp", 1, std::move(fields), {"PLUCode"}, {}};
}

std::vector<TableEntry> backOfficeLayouts()
{
    // Both pairs of posted and pending invoice tables come from a shared function, so a field
    // added there reaches both sides. The last two entries belong to Folder::Temp and not to
    // MivoBack.
    return {
        {Folder::MivoBack, backOfficeDebTrans()},
        {Folder::MivoBack, stockClosing()},
        {Folder::MivoBack, salesAccumulator()},
        {Folder::MivoBack, stockLosses()},
        {Folder::MivoBack, stockAdjustments()},
        {Folder::MivoBack, purchasesEntered()},
        {Folder::MivoBack, purchasesPosted()},
        {Folder::MivoBack, debtorInvoiceLines("DInvHist", {"SelTotal", "SelTExcl", "SelTVat", "SelExcl"})},
        {Folder::MivoBack, debtorInvoiceLines("DInvTemp", {"SelExcl", "SelTExcl", "SelTVat", "SelTotal"})},
        {Folder::MivoBack, fuelDeliveryLines("FInvHist")},
        {Folder::MivoBack, fuelDeliveryLines("FInvTemp")},
        {Folder::MivoBack, creditorInvoiceLines("GrnTemp", {alpha("Warehouse", 10)})},
        {Folder::MivoBack, debtorReconciliation()},
        {Folder::MivoBack, stockItemShape("StoAdd", true)},
        {Folder::MivoBack, stockItemShape("StockTemp", false)},
        {Folder::MivoBack, shelfLabels()},
        {Folder::MivoBack, openingStock()},
        {Folder::MivoBack, stockTake()},
        {Folder::Temp, attendantSalesTemp()},
        {Folder::Temp, attendantShopItems()},
    };
}

}  // namespace qem::tables::layouts
