/*
 * Lays out the tables for the stock tests and turns rows into plain structs and back. The
 * constructor makes the folders, aliases and tables first, and everything else works through the
 * StockFolders it returns. Each helper opens its own table object, so it sees what has been
 * written to the tables and not the state of an object under test. The warehouse number is turned
 * into table names by WarehouseTables::of.
 */
#include "backoffice/stock/tests/stockstation.h"

#include "backoffice/stock/warehouses.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "tables/fieldnames.h"
#include "tables/files.h"

#include <ostream>

namespace qem::backoffice::stock::tests {

text::Currency money(const char* text) { return text::strToCurr(text); }

// GoogleTest finds this through the argument's namespace and uses it to show both rows when a
// comparison fails.
void PrintTo(const MovementRow& row, std::ostream* out)
{
    *out << "{" << row.description << ", " << row.group << ", VAT " << row.vatRate << ", opening " << row.openingQty
         << " / " << row.openingTotal << ", sale " << row.saleQty << " / " << row.saleTotal << ", purchases "
         << row.purchasesQty << " / " << row.purchasesTotal << "}";
}

namespace {

// Called from the initializer list, so the tables exist before the members and constructor bodies
// of derived fixtures run. The folders are looked up by alias, so this comes last.
StockFolders makeStockFolders()
{
    tables::CreatePermData();
    tables::CreateMivoBackDirectories("C:");
    tables::CreateMivoBackAlias("C:");
    tables::CreateWarehouse();
    tables::CreateStock();
    return StockFolders::ofAliases();
}

}  // namespace

StockStationTest::StockStationTest() : folders(makeStockFolders()) {}

void StockStationTest::addWarehouse(int number, const std::string& name)
{
    db::Table warehouses(folders.permData, "StoWH");
    warehouses.open();
    warehouses.append();
    warehouses.fieldByName(field::StoWH::Number).setAsInteger(number);
    warehouses.fieldByName(field::StoWH::Name).setValue(db::Value::text(name));
    warehouses.post();
}

void StockStationTest::addItem(int warehouse, const ItemRow& item)
{
    namespace f = field::Stock;
    // Runs before every insert, so several items for one warehouse end up in the same table.
    CreateStockTable(folders.permData, warehouse);
    db::Table stock(folders.permData, WarehouseTables::of(warehouse).stock);
    stock.open();
    stock.append();
    stock.fieldByName(f::Plunumber).setAsFloat(item.plunumber);
    stock.fieldByName(f::Description).setValue(db::Value::text(item.description));
    stock.fieldByName(f::Group).setValue(db::Value::text(item.group));
    stock.fieldByName(f::Quantity).setAsFloat(item.quantity);
    stock.fieldByName(f::CostPrice).setValue(db::moneyValue(item.costPrice));
    stock.fieldByName(f::VATRate).setAsInteger(item.vatRate);
    stock.post();
}

// Gives nullopt when the number has no row, so a test can tell a missing row from one that holds
// only zeros. The table itself has to exist.
std::optional<MovementRow> StockStationTest::movementRow(int warehouse, double plunumber)
{
    namespace f = field::StMove;
    db::Table movements(folders.mivoBack, WarehouseTables::of(warehouse).movement);
    movements.open();
    if (!movements.findKey({db::Value::number(plunumber)}))
        return std::nullopt;
    // Both helpers read the record that findKey has just found, so they are of use only after it
    // succeeded.
    const auto number = [&](db::FieldName name) { return movements.fieldByName(name).asFloat(); };
    const auto amount = [&](db::FieldName name) { return db::moneyOf(movements.fieldByName(name)); };
    // The values are given by position and have to follow the order of the fields in MovementRow;
    // two swapped quantities would still compile.
    return MovementRow{movements.fieldByName(f::Description).asString(),
                       movements.fieldByName(f::Group).asString(),
                       static_cast<int>(movements.fieldByName(f::VATRate).asInteger()),
                       number(f::OpeningQty),
                       amount(f::OpeningTotal),
                       number(f::SaleQty),
                       amount(f::SaleTotal),
                       number(f::PurchasesQty),
                       amount(f::PurchasesTotal)};
}

int StockStationTest::movementRows(int warehouse)
{
    db::Table movements(folders.mivoBack, WarehouseTables::of(warehouse).movement);
    movements.open();
    return movements.recordCount();
}

}  // namespace qem::backoffice::stock::tests
