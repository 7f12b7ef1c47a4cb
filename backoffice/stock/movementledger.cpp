/*
 * Keeps the movement table in step with the stock table, matching the two on the item number. Each
 * row is written along the same path: look it up, edit it or append one with an opening, set its
 * fields and post. The opening comes from one of two pure functions that differ only for
 * quantities at or below zero; the seed uses one, bookings and new items the other. The ledger's
 * methods rely on the caller's transaction, while CreateMissingStMove wraps the creation and seed
 * in one of its own.
 */
#include "backoffice/stock/movementledger.h"

#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "tables/catalogue.h"
#include "tables/fieldnames.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace qem::backoffice::stock {

namespace {

namespace item = field::Stock;
namespace row = field::StMove;

// The two columns one kind of movement is booked in; they are looked up together so that a
// quantity cannot land beside another kind's value.
struct PairFields {
    db::FieldName quantity;
    db::FieldName value;
};

PairFields pairOf(Movement movement)
{
    // There is no default case, so a value outside the enumerators reaches the throw below instead
    // of being booked in some pair.
    switch (movement) {
    case Movement::Sale: return {row::SaleQty, row::SaleTotal};
    case Movement::Purchases: return {row::PurchasesQty, row::PurchasesTotal};
    case Movement::Lost: return {row::LostQty, row::LostTotal};
    case Movement::Adjust: return {row::AdjustQty, row::AdjustTotal};
    case Movement::Journal: return {row::JournalQty, row::JournalTotal};
    case Movement::TransferOut: return {row::TransferOutQty, row::TransferOutTotal};
    case Movement::TransferIn: return {row::TransferInQty, row::TransferInTotal};
    }
    throw std::invalid_argument("unknown stock movement");
}

std::vector<db::Value> keyOf(double plunumber)
{
    // The item number alone is the key, and the same key serves both the stock and the movement
    // table.
    return {db::Value::number(plunumber)};
}

StockItemFigures figuresOf(db::Table& stock)
{
    return {stock.fieldByName(item::Quantity).asFloat(), db::moneyOf(stock.fieldByName(item::CostPrice))};
}

// Description, group and VAT rate of the stock item on the movement row being written.
void copyItemDetails(db::Table& stock, db::Table& movements)
{
    movements.fieldByName(row::Description).setValue(stock.fieldByName(item::Description).value());
    movements.fieldByName(row::Group).setValue(stock.fieldByName(item::Group).value());
    movements.fieldByName(row::VATRate).setValue(stock.fieldByName(item::VATRate).value());
}

// The stock item's details and the opening given on the movement row being written.
void writeItemOpening(db::Table& stock, db::Table& movements, const Opening& opening)
{
    copyItemDetails(stock, movements);
    movements.fieldByName(row::OpeningQty).setAsFloat(opening.quantity);
    movements.fieldByName(row::OpeningTotal).setValue(db::moneyValue(opening.value));
}

// Starts a new movement row for the stock item with its details and the opening given.
void appendItemRow(db::Table& stock, db::Table& movements, const Opening& opening)
{
    // The new row is left unposted, so the caller can still add to it and has to post it.
    movements.append();
    movements.fieldByName(row::Plunumber).setAsFloat(stock.fieldByName(item::Plunumber).asFloat());
    writeItemOpening(stock, movements, opening);
}

}  // namespace

text::Currency absoluteCostValue(double quantity, text::Currency costPrice)
{
    // A cost price of -2.50 counts as 2.50, so 4 pieces give 10.00. The quantity keeps its sign,
    // so -4 pieces give -10.00.
    return (costPrice > text::Currency{} ? costPrice : -costPrice) * quantity;
}

Opening seededOpening(const StockItemFigures& item)
{
    // A stock of -3 at 5.00 is seeded as 0 and 0, where newItemOpening would give -3 and -15.00.
    if (item.quantity <= 0)
        return {};
    return newItemOpening(item);
}

Opening newItemOpening(const StockItemFigures& item)
{
    return {item.quantity, absoluteCostValue(item.quantity, item.costPrice)};
}

StockMovementLedger::StockMovementLedger(StockFolders folders, int warehouse)
    : folders_(std::move(folders)), tables_(WarehouseTables::of(warehouse))
{
}

void StockMovementLedger::CreateStMove()
{
    // The seed opens this table, so it has to exist first.
    folders_.mivoBack.createTable(tables::layoutOf(tables::Folder::MivoBack, tables_.movement));
    SeedStMoveOpening();
}

void StockMovementLedger::SeedStMoveOpening()
{
    db::Table stock(folders_.permData, tables_.stock);
    db::Table movements(folders_.mivoBack, tables_.movement);
    stock.open();
    movements.open();
    for (; !stock.eof(); stock.next()) {
        // A successful findKey leaves the movement table on the row found, which is the one edit()
        // then changes.
        if (movements.findKey(keyOf(stock.fieldByName(item::Plunumber).asFloat()))) {
            movements.edit();
            copyItemDetails(stock, movements);
        } else {
            appendItemRow(stock, movements, seededOpening(figuresOf(stock)));
        }
        movements.post();
    }
}

void StockMovementLedger::add(double plunumber, Movement movement, double quantity, text::Currency value)
{
    db::Table movements(folders_.mivoBack, tables_.movement);
    movements.open();
    // Whichever branch runs, the row ends up being edited or appended but not yet posted, so a new
    // row's opening and its first booking go out in the single post at the end.
    if (movements.findKey(keyOf(plunumber))) {
        movements.edit();
    } else {
        db::Table stock(folders_.permData, tables_.stock);
        stock.open();
        if (stock.findKey(keyOf(plunumber))) {
            // With 10 in stock at 2.00, a first sale of 3 opens the row at 10 and 20.00 and then
            // books 3. Had the stock already been lowered to 7, the opening would be 7 and the
            // sale would count twice.
            appendItemRow(stock, movements, newItemOpening(figuresOf(stock)));
        } else {
            movements.append();
            movements.fieldByName(row::Plunumber).setAsFloat(plunumber);
        }
    }
    const auto [quantityField, valueField] = pairOf(movement);
    auto booked = movements.fieldByName(quantityField);
    booked.setAsFloat(booked.asFloat() + quantity);
    auto bookedValue = movements.fieldByName(valueField);
    bookedValue.setValue(db::moneyValue(db::moneyOf(bookedValue) + value));
    movements.post();
}

void StockMovementLedger::openNewItem(double plunumber)
{
    db::Table stock(folders_.permData, tables_.stock);
    stock.open();
    // Checked before the movement table is opened, so an unknown number throws with nothing
    // written.
    if (!stock.findKey(keyOf(plunumber)))
        throw std::invalid_argument("no stock item " + std::to_string(plunumber));
    db::Table movements(folders_.mivoBack, tables_.movement);
    movements.open();
    const Opening opening = newItemOpening(figuresOf(stock));
    // An existing row gets a new opening but keeps its movement pairs, so repeated calls while a
    // new item is being filled in leave one row with the latest figures.
    if (movements.findKey(keyOf(plunumber))) {
        movements.edit();
        writeItemOpening(stock, movements, opening);
    } else {
        appendItemRow(stock, movements, opening);
    }
    movements.post();
}

void CreateMissingStMove(int warehouse, ui::Prompter& prompter)
{
    // The transaction lives inside the try block, so a throw ends it uncommitted before the
    // message is shown. A warehouse number out of range is caught here too, and the exception's
    // own text is not passed on.
    try {
        const auto folders = StockFolders::ofAliases();
        db::Transaction work({folders.permData, folders.mivoBack});
        StockMovementLedger(folders, warehouse).CreateStMove();
        work.commit();
    } catch (const std::exception&) {
        prompter.error("Error Creating Stmove.db");
    }
}

}  // namespace qem::backoffice::stock
