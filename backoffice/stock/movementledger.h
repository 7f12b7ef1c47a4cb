#pragma once
// A warehouse's stock movement table (MivoBack StMove, StMove1 to StMove9): one row per stock item
// with the period's opening and what each kind of movement added to it. This is the table's one
// writer. It writes inside the caller's transaction over both folders and opens none of its own;
// a failure throws and the caller's rollback leaves both tables as they were.
//
//     StockFolders folders = StockFolders::ofAliases();
//     db::Transaction work({folders.permData, folders.mivoBack});
//     StockMovementLedger(folders, warehouse).add(plu, Movement::Purchases, quantity, value);
//     ... the stock item's own change ...
//     work.commit();

#include "backoffice/stock/stockfolders.h"
#include "platform/text/currency.h"
#include "platform/ui/prompter.h"

namespace qem::backoffice::stock {

// The quantity and value pairs that movements add to.
enum class Movement { Sale, Purchases, Lost, Adjust, Journal, TransferOut, TransferIn };

// A stock item's figures that its opening derives from.
struct StockItemFigures {
    double quantity = 0;
    text::Currency costPrice;
};

struct Opening {
    double quantity = 0;
    text::Currency value;

    bool operator==(const Opening&) const = default;
};

// The quantity times the cost price taken without its sign.
text::Currency absoluteCostValue(double quantity, text::Currency costPrice);
// The seed's opening: the stock quantity and its absolute cost value, or 0 and 0 when the
// quantity is not above zero.
Opening seededOpening(const StockItemFigures& item);
// A new item's opening: its stock quantity as it stands and that quantity's absolute cost value.
Opening newItemOpening(const StockItemFigures& item);

class StockMovementLedger {
public:
    // The ledger of warehouse 1..10 (std::out_of_range otherwise) in the given folders.
    StockMovementLedger(StockFolders folders, int warehouse);

    const WarehouseTables& tables() const { return tables_; }

    // Makes the movement table afresh, replacing one of its name, and seeds it.
    void CreateStMove();
    // Gives every item of the warehouse's stock table that has no movement row one with the
    // seed's opening. A row that exists keeps its opening and movements; its description, group
    // and VAT rate are taken again from the item. Rows of items no longer in stock stay.
    void SeedStMoveOpening();
    // Adds quantity and value to the item's pair of the movement. An item without a row first
    // gets one with a new item's opening (from its stock row as it stands now, so book before the
    // item's quantity changes); an item missing from the stock table gets a row of its number
    // with nothing opened.
    void add(double plunumber, Movement movement, double quantity, text::Currency value);
    // A new item's row, made or brought up to date with its stock row as it stands: details and
    // a new item's opening. For an item made by the same transaction, or changed before anything
    // moved it. std::invalid_argument when the stock table lacks the item.
    void openNewItem(double plunumber);

private:
    StockFolders folders_;
    WarehouseTables tables_;
};

// The start's creator of a warehouse's missing movement table: the table and its seed in one
// transaction of their own. A failure shows "Error Creating Stmove.db" and leaves no table, so
// the next start tries again.
void CreateMissingStMove(int warehouse, ui::Prompter& prompter);

}  // namespace qem::backoffice::stock
