#pragma once
// The stock items of one warehouse as the item screen keeps them: walked one at a time, filtered
// by group, priced from whichever price box was confirmed, and new items numbered. A new item's
// movement row is made with the item and follows its quantity and cost in the same transaction,
// so its opening never waits for the screen to close.

#include "backoffice/stock/stockfolders.h"
#include "common/tablemodel/windowtable.h"
#include "domain/pricing/itemprices.h"
#include "platform/db/fieldname.h"
#include "platform/ui/prompter.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace qem::backoffice::stock {

// Product numbers up to this one are the pumps' fuel numbers.
inline constexpr double kHighestFuelNumber = 32;

// The markup worked back from the price with VAT keeps two decimals, halves to even.
inline constexpr domain::pricing::MarkupRounding kItemMarkupRounding{2};

// The current item's stored prices.
domain::pricing::ItemPrices storedPrices(db::Table& items);

// The stored prices a computation writes back.
enum class Price { Markup, Profit, UnitPrice, Vat, SellingPrice };

enum class NewItemOutcome {
    Nothing,       // no number, or a refused one (told)
    Declined,      // the number is an item's and is not to be edited
    EditExisting,  // the number is an item's: the table stands on it
    Inserted,      // a new item with its movement row: the table stands on it
};

class StockItems {
public:
    // The items of warehouse 1..10 (std::out_of_range otherwise); `prompter` outlives this.
    StockItems(StockFolders folders, int warehouse, ui::Prompter& prompter);

    // Opens the stock table on its first item. Throws the engine's errors.
    void open() { items_.open(); }
    void close() { items_.close(); }
    tablemodel::WindowTable& items() { return items_; }
    int warehouse() const { return warehouse_; }

    // "Insert New Item": the dialog's number and weighted box after OK.
    NewItemOutcome insertNewItem(std::string_view numberText, bool weighted);
    // An item inserted through this object: its quantity on hand may be typed.
    bool isNewItem();

    // A box bound to `field` confirmed: stored as typed. The table's refusal is told and leaves
    // the row as it was; false then.
    bool storeText(db::FieldName field, std::string_view text);

    // The recalculating boxes: each stores its box and what follows from it; a value that is no
    // number computes nothing, silently.
    // "Cost Excl." confirmed or left: false with "Please Supply Cost Price" when it is empty.
    bool costEntered(std::string_view costText, std::string_view markupText);
    void markupEntered(std::string_view markupText, std::string_view vatRateText);
    void unitPriceEntered(std::string_view unitPriceText, std::string_view vatRateText);
    void sellingPriceEntered(std::string_view sellingPriceText, std::string_view vatRateText);

    // "All" shows every item, a group code only that group's.
    void filterByGroup(const std::string& group);
    // "Search Plu": the filter off, the table on the first item numbered at or above the text's.
    void moveToNearest(std::string_view numberText);
    // "Delete": the current item once confirmed. Its movement row, packs and labels stay.
    void deleteCurrent();

private:
    // Numbers that are no stock item's to make: told, true.
    bool refusedNumber(double number, std::string_view numberText);
    // Edits the current item with `apply` and posts it; a new item's movement row follows in
    // the same transaction.
    void change(const std::function<void(db::Table&)>& apply);
    // Computes from the current item's prices and stores the `stored` ones of the result.
    void reprice(const std::function<std::optional<domain::pricing::ItemPrices>(const domain::pricing::ItemPrices&)>& compute,
                 std::initializer_list<Price> stored);

    StockFolders folders_;
    int warehouse_;
    ui::Prompter& prompter_;
    tablemodel::WindowTable items_;
    std::set<double> newItems_;
};

}  // namespace qem::backoffice::stock
