/*
 * Carries the item screen's edits into one warehouse's stock table and keeps the movement rows of
 * newly inserted items in step. The price boxes go through reprice, which computes from the stored
 * prices and writes back only the fields its caller names. Both reprice and storeText write
 * through change, which holds the transaction for an edit and renews a new item's opening. Which
 * items count as new is remembered in this object alone, so that treatment ends with it.
 */
#include "backoffice/stock/stockitems.h"

#include "backoffice/stock/allgroups.h"
#include "backoffice/stock/combopacks.h"
#include "backoffice/stock/movementledger.h"
#include "platform/db/errors.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/db/transaction.h"
#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"

namespace qem::backoffice::stock {

namespace {

namespace item = field::Stock;
namespace pricing = domain::pricing;
using pricing::ItemPrices;

void storePrice(db::Table& items, const ItemPrices& prices, Price price)
{
    const auto money = [&](db::FieldName field, text::Currency amount) {
        items.fieldByName(field).setValue(db::moneyValue(amount));
    };
    // Each case returns from the function, so none needs a break. The markup is stored as a plain
    // number, the other four as money.
    switch (price) {
    case Price::Markup: return items.fieldByName(item::Markup).setAsFloat(prices.markup);
    case Price::Profit: return money(item::Profit, prices.profit);
    case Price::UnitPrice: return money(item::UnitPrice, prices.unitPrice);
    case Price::Vat: return money(item::Vat, prices.vat);
    case Price::SellingPrice: return money(item::SellingPrice, prices.sellingPrice);
    }
}

// The percent shown in "Vat % :": its whole number.
std::optional<double> wholeRate(std::string_view text)
{
    // Text that does not parse as an integer, such as 14.5 or an empty box, gives no rate, and the
    // pricing functions are handed that absence.
    if (const auto rate = text::tryStrToInt(text))
        return static_cast<double>(*rate);
    return std::nullopt;
}

}  // namespace

ItemPrices storedPrices(db::Table& items)
{
    return {.cost = db::moneyOf(items.fieldByName(item::CostPrice)),
            .markup = items.fieldByName(item::Markup).asFloat(),
            .profit = db::moneyOf(items.fieldByName(item::Profit)),
            .unitPrice = db::moneyOf(items.fieldByName(item::UnitPrice)),
            .vat = db::moneyOf(items.fieldByName(item::Vat)),
            .sellingPrice = db::moneyOf(items.fieldByName(item::SellingPrice))};
}

// The table name is resolved here, so a bad warehouse number fails at construction and not at
// open().
StockItems::StockItems(StockFolders folders, int warehouse, ui::Prompter& prompter)
    : folders_(std::move(folders)),
      warehouse_(warehouse),
      prompter_(prompter),
      items_("PermData", WarehouseTables::of(warehouse).stock)
{
}

bool StockItems::refusedNumber(double number, std::string_view numberText)
{
    // This takes in 32 itself, zero and negative numbers; 33 is the first whole number to pass.
    // Such numbers are refused before the combo pack test is made.
    if (number <= kHighestFuelNumber) {
        prompter_.information("Please Enter a value greater than 32 !");
        return true;
    }
    if (isComboPackNumber(number)) {
        prompter_.information("Number  " + std::string(numberText) + "  is used by a Combo Pack.");
        return true;
    }
    return false;
}

NewItemOutcome StockItems::insertNewItem(std::string_view numberText, bool weighted)
{
    if (numberText.empty())
        return NewItemOutcome::Nothing;
    const auto number = text::tryStrToFloat(numberText);
    if (!number) {
        prompter_.error("Wrong Entry. Please try Again!!");
        return NewItemOutcome::Nothing;
    }
    if (refusedNumber(*number, numberText))
        return NewItemOutcome::Nothing;
    db::Table& items = *items_;
    // A group filter still in force could hide an existing item from the lookup and make its
    // number look free.
    items.clearFilter();
    const std::vector<db::Value> key{db::Value::number(*number)};
    if (items.findKey(key)) {
        // The lookup has already moved the table to the existing item, so it stands there
        // whichever answer is given.
        const bool edit = prompter_.askYesNo(ui::MessageKind::Information,
                                             "Number  " + text::floatToStr(*number) + "  is already used.\n\r" +
                                                 "Would you like to Edit this Record ?");
        return edit ? NewItemOutcome::EditExisting : NewItemOutcome::Declined;
    }
    // One transaction covers both rows, so an item is not committed without its movement row. The
    // item is posted first because openNewItem looks it up in the stock table and throws when it
    // is missing.
    db::Transaction work({folders_.permData, folders_.mivoBack});
    items.append();
    items.fieldByName(item::Plunumber).setAsFloat(*number);
    items.fieldByName(item::Barcode).setAsBoolean(weighted);
    items.post();
    StockMovementLedger(folders_, warehouse_).openNewItem(*number);
    work.commit();
    // Remembered only after the commit, so a failed insert does not leave its number marked as
    // new.
    newItems_.insert(*number);
    items.findKey(key);
    return NewItemOutcome::Inserted;
}

bool StockItems::isNewItem()
{
    // The doubles are compared exactly, so this relies on the field giving back the number as it
    // was inserted.
    return items_.hasRow() && newItems_.contains(items_->fieldByName(item::Plunumber).asFloat());
}

void StockItems::change(const std::function<void(db::Table&)>& apply)
{
    if (!items_.hasRow())
        return;
    // Read before the edit, so the test for a new item below uses the number the row had when the
    // change began.
    const double number = items_->fieldByName(item::Plunumber).asFloat();
    db::Transaction work({folders_.permData, folders_.mivoBack});
    items_.change(apply);
    // This comes after the edit because openNewItem reads the stored row: a new item now at
    // quantity 10 and cost 2.00 gets an opening of 10 and 20.00. For other items the opening stays
    // as it was, since movements may already have been booked against it.
    if (newItems_.contains(number))
        StockMovementLedger(folders_, warehouse_).openNewItem(number);
    work.commit();
}

bool StockItems::storeText(db::FieldName field, std::string_view text)
{
    // Only a refused value is caught; other errors pass to the caller. The exception leaves change
    // before its commit. With no current row nothing is stored, nothing is told and the result is
    // true.
    try {
        change([&](db::Table& items) { items.fieldByName(field).setAsString(text); });
        return true;
    } catch (const db::ValueError& refused) {
        prompter_.error(refused.what());
        return false;
    }
}

void StockItems::reprice(const std::function<std::optional<ItemPrices>(const ItemPrices&)>& compute,
                         std::initializer_list<Price> stored)
{
    if (!items_.hasRow())
        return;
    // An empty result means there was nothing to compute, and no transaction is opened. Otherwise
    // only the listed fields are written, so another price the computation changed does not reach
    // the table.
    if (const std::optional<ItemPrices> prices = compute(storedPrices(*items_)))
        change([&](db::Table& items) {
            for (const Price price : stored)
                storePrice(items, *prices, price);
        });
}

bool StockItems::costEntered(std::string_view costText, std::string_view markupText)
{
    if (costText.empty()) {
        prompter_.information("Please Supply Cost Price");
        return false;
    }
    // A refused cost also returns true: false is kept for the empty box, and storeText has already
    // told the user. The prices are then left alone.
    if (!storeText(item::CostPrice, costText))
        return true;
    // The cost was stored just before, so `now` already carries the new one, while the markup is
    // taken from its box and not from the row.
    reprice([&](const ItemPrices& now) { return pricing::withMarkup(now, text::tryStrToFloat(markupText)); },
            {Price::UnitPrice, Price::Profit});
    return true;
}

void StockItems::markupEntered(std::string_view markupText, std::string_view vatRateText)
{
    reprice(
        [&](const ItemPrices& now) -> std::optional<ItemPrices> {
            // The markup gives a unit price first, and that price is then the input for VAT and
            // selling price. The return on an empty result keeps the second step from
            // dereferencing nothing.
            const auto marked = pricing::withMarkup(now, text::tryStrToFloat(markupText));
            if (!marked)
                return std::nullopt;
            return pricing::withUnitPrice(*marked, marked->unitPrice, wholeRate(vatRateText));
        },
        {Price::Markup, Price::UnitPrice, Price::Profit, Price::Vat, Price::SellingPrice});
}

void StockItems::unitPriceEntered(std::string_view unitPriceText, std::string_view vatRateText)
{
    reprice(
        [&](const ItemPrices& now) {
            return pricing::withUnitPrice(now, text::tryStrToCurr(unitPriceText), wholeRate(vatRateText));
        },
        {Price::UnitPrice, Price::Vat, Price::SellingPrice});
}

void StockItems::sellingPriceEntered(std::string_view sellingPriceText, std::string_view vatRateText)
{
    // This works backwards from the price with VAT, so all five derived prices are written and
    // only the cost stays as it was.
    reprice(
        [&](const ItemPrices& now) {
            return pricing::withSellingPrice(now, text::tryStrToCurr(sellingPriceText), wholeRate(vatRateText),
                                             kItemMarkupRounding);
        },
        // On a cost of 0 the markup comes back as it was.
        {Price::SellingPrice, Price::Vat, Price::UnitPrice, Price::Profit, Price::Markup});
}

void StockItems::filterByGroup(const std::string& group)
{
    if (!items_.isOpen())
        return;
    if (group == kAllGroups) {
        items_->clearFilter();
        return;
    }
    // The group is captured by copy because the filter stays in use after this call has returned.
    items_->setFilter([group](db::Dataset& row) { return row.fieldByName(item::Group).asString() == group; });
}

void StockItems::moveToNearest(std::string_view numberText)
{
    const auto number = text::tryStrToFloat(numberText);
    // Text that is no number leaves both the filter and the current position as they were.
    if (!number || !items_.isOpen())
        return;
    items_->clearFilter();
    items_->findNearest({db::Value::number(*number)});
}

void StockItems::deleteCurrent()
{
    if (!items_.hasRow())
        return;
    // The deletion goes straight to the table and not through change, which would edit the row
    // and, for a new item, write its movement row again.
    if (prompter_.askYesNo(ui::MessageKind::Information, "Would you like to DELETE this Record ?"))
        items_->deleteRecord();
}

}  // namespace qem::backoffice::stock
