#include "tables/layouts/groups.h"

#include "tables/layouts/fieldlist.h"
#include "tables/layouts/fields.h"

#include <string>

namespace qem::tables::layouts {

namespace {

using namespace fields;

constexpr int kPathWidth = 100;
constexpr int kDenominations = 10;

// One row per imported shift, in the order imported: a shift imported again is a second row.
db::TableLayout importLog()
{
    return {"Import",
            1,
            withReserves(
                {
                    longInt("Shift"),
                    alpha("PosUnit", 10),
                    logical("Imported"),
                    logical("Processed"),
                    alpha("FromPath", kPathWidth),
                    alpha("ToPath", kPathWidth),
                    longInt("Period"),
                    alpha("ImportDate", 20),
                    alpha("ImportTime", 20),
                    alpha("ShiftStartDate", 20),
                    alpha("TimeStartTime", 20),
                    alpha("ShiftStopDate", 20),
                    alpha("TimeStopTime", 20),
                },
                1),
            {},
            {}};
}

// A unit's sale lines of the period, in the order booked: the reports take the last row's shift
// as the last one the table holds, so the table has no key.
db::TableLayout unitSales(std::string name)
{
    return {std::move(name),
            1,
            withReserves(
                {
                    longInt("Period"),
                    longInt("Shift"),
                    alpha("PosUnit", 10),
                    alpha("Invoice", kCodeWidth),
                    date("Date"),
                    alpha("Time", kCodeWidth),
                    alpha("Cashier", kNameWidth),
                    alpha("Attendant", kNameWidth),
                    longInt("Pump"),
                    longInt("Hose"),
                    number("PluCode"),
                    alpha("Description", kTextWidth),
                    number("Quantity"),
                    money("UnitCost"),
                    money("TotalCur"),
                    money("VAT"),
                    alpha("StandAlone", kNameWidth),
                    alpha("SaleType", kCodeWidth),
                    alpha("Groups", 10),
                    logical("FuelSale"),
                    logical("Debtor"),
                    alpha("AccNum", kCodeWidth),
                    alpha("AccName", kTextWidth),
                    alpha("RegNum", kCodeWidth),
                    alpha("OdoMeter", kCodeWidth),
                },
                3),
            {},
            {}};
}

// Items whose cost a transfer revalued.
db::TableLayout stockJournal()
{
    return {"Journal",
            1,
            {alpha("InvoiceNum", 10), number("PluCode"), alpha("Description", 30), alpha("Grp", 10),
             number("QuantityOnHand"), number("OldCost"), number("OldValue"), number("NewCost"), number("NewValue")},
            {},
            {}};
}

// A shift's cash count against the till's totals, kept as the window shows them; a finished one
// in Recon, the one in progress in TempRecon.
db::TableLayout shiftReconciliation(std::string name)
{
    std::vector<db::FieldDef> fields{alpha("Unit", 10), alpha("Shift", 10)};
    for (const char* kind : {"C", "N"}) {
        for (int row = 1; row <= kDenominations; ++row)
            fields.push_back(alpha(kind + std::to_string(row), 10));
        for (int row = 1; row <= kDenominations; ++row)
            fields.push_back(alpha(kind + std::to_string(row) + "Type", 10));
    }
    for (const char* total : {"PcCash", "PcCard", "PcCheque", "PcAccount", "PcTrans", "PcCod", "PcAutoSale", "PcSub1",
                              "PcPayOut", "PcSub2", "PcDrop", "PcTotal", "AcCash", "AcCard", "AcCheque", "AcAccount",
                              "AcTrans", "AcCod", "AcSub1", "AcPayOut", "AcSub2", "AcDrop", "AcTotal"})
        fields.push_back(alpha(total, 20));
    append(fields, {money("Over"), money("Short")});
    return {std::move(name), 1, withReserves(std::move(fields), 2), {}, {}};
}

// Fuel used per vehicle of one account, one row per registration.
db::TableLayout vehicleConsumption()
{
    return {"DebtCons",
            1,
            {alpha("RegNum", kCodeWidth), alpha("AccNum", kCodeWidth), alpha("AccName", kTextWidth), number("StartOd"),
             number("RunningOd"), number("Totalkm"), number("Quantity"), number("kml"), number("l100km"),
             money("TotalCur")},
            {"RegNum"},
            {}};
}

// Receipts counted per hour of the day: one row, a counter per band in clock order from midnight.
db::TableLayout hourBandCounts()
{
    std::vector<db::FieldDef> fields;
    for (const char* band : {"Twalfe", "One", "Two", "Three", "Four", "Five", "Six", "Sewen", "Eight", "Nine", "Ten",
                             "Eleven", "Zero", "Thirteen", "Fourteen", "Fiveteen", "Sixteen", "Sewenteen", "Eighteen",
                             "Nineteen", "Twenteen", "twenteenOne", "Twenteentwo", "twenteenthree"})
        fields.push_back(longInt(band));
    fields.push_back(alpha("PosUnit", kCodeWidth));
    return {"TZone", 1, std::move(fields), {}, {}};
}

// One row per receipt of the chosen shifts, with its hour band.
db::TableLayout hourBandReceipts()
{
    return {"Time",
            1,
            {alpha("Time", kCodeWidth), alpha("Date", kCodeWidth), alpha("Description", kTextWidth), number("Quantity"),
             money("TotalCur"), alpha("PosUnit", kCodeWidth)},
            {},
            {}};
}

}  // namespace

std::vector<TableEntry> backOfficeLibraryLayouts()
{
    std::vector<TableEntry> entries{
        {Folder::MivoBack, placeholder("Tracker")},
        {Folder::MivoBack, importLog()},
        {Folder::MivoBack, unitSales("Sales")},
        {Folder::MivoBack, unitSales("SalesFC")},
        {Folder::MivoBack, unitSales("SalesFC1")},
    };
    for (int till = 1; till <= kShopTills; ++till)
        entries.push_back({Folder::MivoBack, unitSales("SalesPOS" + std::to_string(till))});
    entries.insert(entries.end(), {
                                      {Folder::MivoBack, stockJournal()},
                                      {Folder::MivoBack, shiftReconciliation("Recon")},
                                      {Folder::MivoBack, shiftReconciliation("TempRecon")},
                                      {Folder::MivoBack, placeholder("DebGroup")},
                                      {Folder::MivoBack, placeholder("OpenPay")},
                                      {Folder::MivoBack, vehicleConsumption()},
                                      {Folder::Temp, hourBandCounts()},
                                      {Folder::Temp, hourBandReceipts()},
                                  });
    return entries;
}

}  // namespace qem::tables::layouts
