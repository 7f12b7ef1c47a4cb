/*
 * Keeps the StoWH rows together with the stock and movement tables that belong to each number.
 * insert() checks the name, then picks a number, writes the row and makes the tables in one
 * transaction, while rename() and remove() touch the row alone. A failure while making a table
 * travels as CreatorFailed up to insert(). A refused name or count is told through the prompter,
 * and the caller gets false or nullopt.
 */
#include "backoffice/stock/warehouses.h"

#include "backoffice/stock/movementledger.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/catalogue.h"
#include "tables/fieldnames.h"
#include "tables/warehousetables.h"

#include <algorithm>
#include <stdexcept>

namespace qem::backoffice::stock {

namespace {

namespace wh = field::StoWH;

constexpr std::string_view kWarehouseTable = "StoWH";

// A creator's failure, carrying the box the window shows for it.
class CreatorFailed : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Replaces a standard exception from the work by CreatorFailed with the text for the box; the
// original message is dropped. insert() catches this type alone, so an exception from its own
// steps, such as posting the row, goes on to its caller.
template <typename Work>
void asCreator(const char* failureText, Work work)
{
    try {
        work();
    } catch (const std::exception&) {
        throw CreatorFailed(failureText);
    }
}

// An empty text counts as blank too, since all_of holds for an empty range.
bool isBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' '; });
}

// StoWH open on the warehouse's row; false when no row has the number.
bool openOn(db::Table& warehouses, int number)
{
    warehouses.open();
    return warehouses.findKey({db::Value::integer(number)});
}

}  // namespace

std::vector<Warehouse> listWarehouses(const db::Database& permData)
{
    db::Table table(permData, kWarehouseTable);
    table.open();
    std::vector<Warehouse> warehouses;
    for (; !table.eof(); table.next())
        warehouses.push_back({static_cast<int>(table.fieldByName(wh::Number).asInteger()),
                              table.fieldByName(wh::Name).asString()});
    return warehouses;
}

std::vector<tablemodel::GridColumn> warehouseColumns()
{
    return {{wh::Number, "Number", 60, tablemodel::CellFormat::Number, Qt::AlignRight | Qt::AlignVCenter},
            {wh::Name, "Name", 160}};
}

void loadWarehouseGrid(const db::Database& permData, tablemodel::TableModel& rows)
{
    db::Table table(permData, kWarehouseTable);
    table.open();
    rows.load(table);
}

// Gaps are filled first: with 1, 2 and 4 taken the result is 3, so the number of a deleted
// warehouse is handed out again.
std::optional<int> lowestFreeNumber(const std::vector<Warehouse>& warehouses)
{
    for (int number = tables::FirstWarehouse; number <= tables::LastWarehouse; ++number)
        if (std::none_of(warehouses.begin(), warehouses.end(), [&](const Warehouse& w) { return w.number == number; }))
            return number;
    return std::nullopt;
}

// A number reused after a delete can find the former warehouse's stock table here, because
// remove() leaves the tables.
void CreateStockTable(db::Database permData, int warehouse)
{
    const auto table = WarehouseTables::of(warehouse).stock;
    if (!permData.tableExists(table))
        permData.createTable(tables::layoutOf(tables::Folder::PermData, table));
}

WarehouseMaintenance::WarehouseMaintenance(StockFolders folders, ui::Prompter& prompter)
    : folders_(std::move(folders)), prompter_(prompter)
{
}

std::optional<int> WarehouseMaintenance::insert(const std::string& name)
{
    if (!acceptsName(name, 0))
        return std::nullopt;
    std::optional<int> number;
    try {
        // Both folders take part because the row and the stock table live in permData and the
        // movement table in mivoBack. Leaving the block without commit() gives up the work in
        // both.
        db::Transaction work({folders_.permData, folders_.mivoBack});
        number = lowestFreeNumber(list());
        if (number) {
            db::Table warehouses(folders_.permData, kWarehouseTable);
            warehouses.open();
            warehouses.append();
            warehouses.fieldByName(wh::Number).setAsInteger(*number);
            warehouses.fieldByName(wh::Name).setValue(db::Value::text(name));
            warehouses.post();
            createTables(*number);
            work.commit();
        }
    } catch (const CreatorFailed& failure) {
        // The transaction ended when the exception left the try block, so it is not held open
        // while the box waits for the user.
        prompter_.error(failure.what());
        return std::nullopt;
    }
    if (!number)
        refuseEleventh();
    return number;
}

std::optional<int> WarehouseMaintenance::nextNumber() const
{
    const auto number = lowestFreeNumber(list());
    if (!number)
        refuseEleventh();
    return number;
}

void WarehouseMaintenance::refuseEleventh() const
{
    prompter_.error("There are ten warehouses already.");
}

// The stock table has to come first, as the movement table is seeded from it. Warehouse 1 without
// a movement table takes the same CreateStMove() path as the others.
void WarehouseMaintenance::createTables(int warehouse)
{
    asCreator("Error Creating Table", [&] { CreateStockTable(folders_.permData, warehouse); });
    asCreator("Error Creating Stmove.db", [&] {
        StockMovementLedger ledger(folders_, warehouse);
        // Warehouse 1 always exists: its movements of the period stay.
        if (warehouse == 1 && folders_.mivoBack.tableExists(ledger.tables().movement))
            ledger.SeedStMoveOpening();
        else
            ledger.CreateStMove();
    });
}

bool WarehouseMaintenance::rename(int number, const std::string& name)
{
    if (!acceptsName(name, number))
        return false;
    db::Table warehouses(folders_.permData, kWarehouseTable);
    // A row that is no longer there ends the rename without a box.
    if (!openOn(warehouses, number))
        return false;
    warehouses.edit();
    warehouses.fieldByName(wh::Name).setValue(db::Value::text(name));
    warehouses.post();
    return true;
}

bool WarehouseMaintenance::remove(int number)
{
    if (!prompter_.askYesNo(ui::MessageKind::Information, "Would you like to DELETE this Record ?"))
        return false;
    // This also catches 0, which the window passes when no row is selected.
    if (number <= 1) {
        prompter_.error("You cannot Delete This Warehouse!");
        return false;
    }
    db::Table warehouses(folders_.permData, kWarehouseTable);
    if (!openOn(warehouses, number))
        return false;
    warehouses.deleteRecord();
    return true;
}

// The number is the warehouse that may already hold the name. insert() passes 0, below the numbers
// handed out, so each row counts as another warehouse. With MAIN as 1 and STORE as 2, renaming 2
// to STORE passes and renaming it to MAIN is refused.
bool WarehouseMaintenance::acceptsName(const std::string& name, int number) const
{
    if (isBlank(name)) {
        prompter_.error("A warehouse needs a name.");
        return false;
    }
    if (name.size() > kWarehouseNameLength) {
        prompter_.error("A warehouse name has at most 10 characters.");
        return false;
    }
    const auto warehouses = list();
    if (std::any_of(warehouses.begin(), warehouses.end(),
                    [&](const Warehouse& w) { return w.name == name && w.number != number; })) {
        prompter_.error("There is already a warehouse named " + name + ".");
        return false;
    }
    return true;
}

}  // namespace qem::backoffice::stock
