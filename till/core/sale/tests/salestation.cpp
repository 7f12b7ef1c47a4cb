/*
 * Sets up the station the sale tests run on and supplies their helpers. The constructor copies the
 * demo data and names the cashier; the add functions then write stock, packs or fuel lines
 * directly into the tables, and the reading functions return table contents for comparison. The
 * helpers open tables of their own and do not go through the sale object, so they signal no sounds
 * and update no totals themselves.
 */
#include "till/core/sale/tests/salestation.h"

#include "platform/db/database.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/ini/inifile.h"
#include "platform/text/convert.h"
#include "tables/fieldnames.h"
#include "testing/demo/demostationcopy.h"
#include "testing/station/tablerows.h"
#include "till/core/sale/packitemfields.h"

namespace qem::till::core::sale::testing {

text::Currency money(const char* text) { return text::strToCurr(text); }

namespace {

// The pump count decides which short codes are taken as pumps: the tests use 3 as a pump and 5 as
// a number beyond the last one. Settings not named here keep their defaults until a test changes
// them.
SaleSettings demoSaleSettings()
{
    SaleSettings settings;
    settings.PumpCount = 4;
    settings.PoleDisplayEnabled = true;
    settings.CurrentShift = 7;
    return settings;
}

}  // namespace

// Members are built in the order the class declares them, so the devices, prompts and clock exist
// before the environment, and the environment before the sale. The sale is therefore already
// constructed when this body copies the demo files.
SaleStationTest::SaleStationTest()
    : environment{demoSaleSettings(), devices, {}, prompts, clock, log::ErrorLog(clock)}
{
    qem::testing::demo::copyDemoStation(station.root(), "demo");
    // Written after the copy, so that the copied files cannot replace the number.
    ini::IniFile("C:\\QemPos\\QemPos.Ini").writeString("Main", "InvoiceNumber", "1041");
    // The cashier's name is held in two places, which are kept the same here. Tests expect this
    // name as the attendant of a stock line that no pump attendant rang.
    sale.cashierLabel = "MANAGER";
    sale.ReceiptData.SaleCashier = "MANAGER";
}

std::vector<std::vector<db::Value>> SaleStationTest::rows(std::string_view alias, std::string_view table)
{
    return qem::testing::station::tableRows(alias, table);
}

std::vector<text::Currency> SaleStationTest::voidAmounts(std::string_view table)
{
    std::vector<text::Currency> amounts;
    // The table name may vary but the folder is fixed to TempData. Amounts come back in table
    // order, which lets tests tell an earlier void from a later one.
    db::Table t("TempData", table);
    t.open();
    for (t.first(); !t.eof(); t.next())
        amounts.push_back(db::moneyOf(t.fieldByName(field::Void::Amount)));  // SaleVoid's Amount too
    t.close();
    return amounts;
}

int SaleStationTest::rowCount(std::string_view alias, std::string_view table)
{
    return qem::testing::station::tableRowCount(alias, table);
}

std::map<std::string, std::vector<std::vector<db::Value>>> SaleStationTest::snapshot()
{
    // Keys have the form "TempData/SaleTemp". The table names are listed at the time of the call,
    // so a table created or deleted between two snapshots shows up as a difference, as does a
    // changed row.
    std::map<std::string, std::vector<std::vector<db::Value>>> all;
    for (const char* alias : {"TempData", "PermData", "History", "DispData"}) {
        for (const auto& table : db::Database::fromAlias(alias).tableNames())
            all[std::string(alias) + "/" + table] = rows(alias, table);
    }
    return all;
}

void SaleStationTest::addFuelLine(int pump, int hose, const char* litres, const char* amount, const char* ppl,
                                  const std::string& attendant, const std::string& grade)
{
    namespace f = field::SaleTemp;
    db::Table saleTemp("TempData", "SaleTemp");
    saleTemp.open();
    saleTemp.append();
    saleTemp.fieldByName(f::DATE).setAsString("2026-03-01");
    saleTemp.fieldByName(f::TIME).setAsString("13:58:00");
    saleTemp.fieldByName(f::PumpTime).setAsString("13:58:00");
    saleTemp.fieldByName(f::Pump).setAsInteger(pump);
    saleTemp.fieldByName(f::Hose).setAsInteger(hose);
    saleTemp.fieldByName(f::Description).setValue(grade);
    saleTemp.fieldByName(f::Quantity).setAsFloat(text::strToFloat(litres));
    // Both fields take the full amount of the delivery; the price per litre goes into PPL. Nothing
    // is calculated from the litres, so callers pass figures that fit together, such as 10.00
    // litres at 6.28 for 62.80.
    saleTemp.fieldByName(f::UnitCost).setValue(db::moneyValue(money(amount)));
    saleTemp.fieldByName(f::TotalCurr).setValue(db::moneyValue(money(amount)));
    saleTemp.fieldByName(f::VAT).setValue(db::moneyValue(text::Currency{}));
    saleTemp.fieldByName(f::PPL).setValue(db::moneyValue(money(ppl)));
    saleTemp.fieldByName(f::PurcCost).setValue(db::moneyValue(money("5.50")));
    saleTemp.fieldByName(f::FuelSale).setAsBoolean(true);
    saleTemp.fieldByName(f::SaleType).setValue("Cash");
    saleTemp.fieldByName(f::Attendant).setValue(attendant);
    saleTemp.fieldByName(f::Cashier).setValue("MANAGER");
    saleTemp.post();
    saleTemp.close();
}

void SaleStationTest::addPack(int plu, const std::vector<int>& itemPlus)
{
    db::Table packs("PermData", "StockCom");
    packs.open();
    packs.append();
    packs.fieldByName(field::StockCom::Plunumber).setAsFloat(plu);
    packs.fieldByName(field::StockCom::Description).setValue("PARTY PACK");
    for (std::size_t i = 0; i < itemPlus.size(); ++i) {
        // A pack is one record with a set of fields for each item position. at() throws when the
        // list is longer than the positions available.
        const PackItemFields& item = packItemFields.at(i);
        // The product number is stored even when it is 0, which marks the position as empty; its
        // other fields are then left unset.
        packs.fieldByName(item.plu).setAsFloat(itemPlus[i]);
        if (itemPlus[i] == 0)
            continue;
        packs.fieldByName(item.description).setValue("PACK ITEM " + std::to_string(itemPlus[i]));
        packs.fieldByName(item.group).setValue("COLD");
        packs.fieldByName(item.quantity).setAsFloat(2);
        packs.fieldByName(item.costPrice).setValue(db::moneyValue(money("8.00")));
        // Prices are for one unit, and 10.00 + 1.50 must stay equal to 11.50, since tests check
        // subtotal, VAT and total separately. With quantity 2 an item line comes to 23.00.
        packs.fieldByName(item.unitPrice).setValue(db::moneyValue(money("10.00")));
        packs.fieldByName(item.vat).setValue(db::moneyValue(money("1.50")));
        packs.fieldByName(item.sellingPrice).setValue(db::moneyValue(money("11.50")));
    }
    packs.post();
    packs.close();
}

void SaleStationTest::addWeighedItem(int plu)
{
    namespace f = field::Stock;
    db::Table stock("PermData", "Stock");
    stock.open();
    stock.append();
    stock.fieldByName(f::Plunumber).setAsFloat(plu);
    stock.fieldByName(f::Description).setValue("BILTONG PER KG");
    stock.fieldByName(f::Group).setValue("SNAC");
    // No selling price is stored, only what it is worked out from: cost, markup and VAT rate.
    // These give 115.00 a kilogram, and the quantities expected of weighed lines depend on them.
    stock.fieldByName(f::CostPrice).setValue(db::moneyValue(money("80.00")));
    stock.fieldByName(f::Markup).setAsFloat(25);
    stock.fieldByName(f::VATRate).setAsInteger(15);
    stock.fieldByName(f::Quantity).setAsFloat(5);
    stock.post();
    stock.close();
}

}  // namespace qem::till::core::sale::testing
