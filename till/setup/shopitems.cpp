/*
 * Keeps the till's shop items: finds or creates an item by number, stores what is typed into its
 * boxes, recalculates its prices, adds stock and deletes. The work is done on the current row of
 * one window table, so openItem decides which item the later calls change. Typed text is converted
 * first, and text that is no number leaves the field as it was. Price calculations read the stored
 * row, let the pricing functions work out a full set of prices and write back only the fields that
 * belong to the box that was left.
 */
#include "till/setup/shopitems.h"

#include "domain/pricing/itemprices.h"
#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"
#include "till/core/settings/lockcleanup.h"

namespace qem::till::setup {

namespace {

namespace stock = field::Stock;
using db::moneyOf;
using db::moneyValue;
namespace pricing = domain::pricing;
using pricing::ItemPrices;

// The markup worked back from the price with VAT: a whole number, halves to even.
constexpr pricing::MarkupRounding WholeMarkup{};

// The row is copied into a plain structure, so later moves of the table do not change an item
// already handed out.
ShopItem itemOf(db::Table& table)
{
    ShopItem item;
    item.Plunumber = table.fieldByName(stock::Plunumber).asFloat();
    item.Description = table.fieldByName(stock::Description).asString();
    item.Size = table.fieldByName(stock::Size).asString();
    item.CostPrice = moneyOf(table.fieldByName(stock::CostPrice));
    item.Markup = table.fieldByName(stock::Markup).asFloat();
    item.Profit = moneyOf(table.fieldByName(stock::Profit));
    item.UnitPrice = moneyOf(table.fieldByName(stock::UnitPrice));
    item.VATRate = table.fieldByName(stock::VATRate).asFloat();
    item.Vat = moneyOf(table.fieldByName(stock::Vat));
    item.SellingPrice = moneyOf(table.fieldByName(stock::SellingPrice));
    item.Quantity = table.fieldByName(stock::Quantity).asFloat();
    item.Barcode = table.fieldByName(stock::Barcode).asBoolean();
    item.BarCount = static_cast<int>(table.fieldByName(stock::BarCount).asInteger());
    return item;
}

// The current item's prices; each computation stores only the fields its box computes.
ItemPrices pricesOf(db::Table& items)
{
    return {.cost = moneyOf(items.fieldByName(stock::CostPrice)),
            .markup = items.fieldByName(stock::Markup).asFloat(),
            .profit = moneyOf(items.fieldByName(stock::Profit)),
            .unitPrice = moneyOf(items.fieldByName(stock::UnitPrice)),
            .vat = moneyOf(items.fieldByName(stock::Vat)),
            .sellingPrice = moneyOf(items.fieldByName(stock::SellingPrice))};
}

void setMoney(db::Table& items, db::FieldName field, text::Currency amount)
{
    items.fieldByName(field).setValue(moneyValue(amount));
}

// Computes from the current item's prices and stores what `store` takes of the result; nothing
// without an item or when nothing is computed.
template <typename Compute, typename Store>
void reprice(tablemodel::WindowTable& items, Compute compute, Store store)
{
    // The calculation starts from the stored row and not from what the boxes show, so a value
    // typed in another box counts only once it is stored or passed in as text.
    if (!items.hasRow())
        return;
    if (const std::optional<ItemPrices> prices = compute(pricesOf(*items)))
        items.change([&](db::Table& row) { store(row, *prices); });
}

// A box the run time's conversion refuses, told in its words.
void tellNotANumber(ui::Prompter& prompter, std::string_view text, bool whole)
{
    // The conversion is repeated here only to make it throw, because its exception carries the
    // message to show. The flag must match the conversion that failed: if this one succeeds,
    // nothing is shown.
    try {
        if (whole)
            text::strToInt(text);
        else
            text::strToFloat(text);
    } catch (const text::ConvertError& error) {
        prompter.error(error.what());
    }
}

// Enter in a box bound to a field: its text in the field's kind, or nothing when it is none.
std::optional<db::Value> valueOf(const db::FieldDef& field, std::string_view text)
{
    // Empty text is a valid entry and gives a default value, which clears the field. It must stay
    // distinct from nullopt, which tells the caller that the text was refused.
    if (text.empty())
        return db::Value{};
    switch (field.kind) {
    case db::FieldKind::Money:
        if (const auto amount = text::tryStrToCurr(text))
            return moneyValue(*amount);
        return std::nullopt;
    case db::FieldKind::Number:
        if (const auto number = text::tryStrToFloat(text))
            return db::Value::number(*number);
        return std::nullopt;
    case db::FieldKind::Short:
    case db::FieldKind::Long:
        // Whole-number fields take only text that converts to an integer, so 12.5 is refused here
        // but accepted by a Number field.
        if (const auto number = text::tryStrToInt(text))
            return db::Value::integer(*number);
        return std::nullopt;
    default:
        return db::Value::text(std::string(text));
    }
}

}  // namespace

// The stock table's name is worked out once, from the suffix in the settings at construction; a
// suffix changed later does not move this object to another table.
ShopItems::ShopItems(const core::settings::TillSettings& settings, ui::Prompter& prompter)
    : settings_(settings),
      prompter_(prompter),
      items_("PermData", core::settings::stockTableName(settings.StockTableSuffix))
{
}

void ShopItems::open()
{
    // The lock cleanup is passed as a callback, so the window table decides whether and when to
    // run it while opening.
    items_.open([this] { DeletePermDataLocks(settings_); });
}

std::optional<ShopItem> ShopItems::current()
{
    if (!items_.hasRow())
        return std::nullopt;
    return itemOf(*items_);
}

// The checks run from cheapest to most lasting: the text must be a number, then lie above the pump
// numbers, and only then is the table searched. A new row is written only when the number is not
// found, so the earlier outcomes add nothing to the table.
ItemOpening ShopItems::openItem(std::string_view pluText)
{
    const auto number = text::tryStrToFloat(pluText);
    if (!number) {
        tellNotANumber(prompter_, pluText, false);
        return ItemOpening::NotANumber;
    }
    // The numbers up to this limit are kept for pumps, so 32 is refused and 33 passes. Zero and
    // negative numbers fail the same test.
    if (*number <= HighestPumpNumber) {
        prompter_.information("Please Enter a value greater than 32 !");
        return ItemOpening::PumpNumber;
    }
    db::Table& items = *items_;
    const std::string numberText = text::floatToStr(*number);
    if (items.findKey({db::Value::number(*number)})) {
        const bool edit = prompter_.askYesNo(ui::MessageKind::Information, "Number  " + numberText + "  is already used." +
                                                                                "\n\r" + "Would you like to Edit this Record ?");
        // Saying no only returns Declined; the existing item is not altered.
        return edit ? ItemOpening::Editing : ItemOpening::Declined;
    }
    items.append();
    items.fieldByName(stock::Plunumber).setAsFloat(*number);
    // The count is the length of the number as text, so item 6001 gets 4. It comes from the
    // converted number and not from the typed text, so extra leading zeros do not count.
    items.fieldByName(stock::BarCount).setAsInteger(static_cast<std::int64_t>(numberText.size()));
    items.fieldByName(stock::Barcode).setAsBoolean(false);
    // A new item starts with the company's VAT rate, and the row is posted at once so that the
    // price calculations find a stored item.
    items.fieldByName(stock::VATRate).setAsFloat(settings_.CompanyVatRate);
    items.post();
    return ItemOpening::Created;
}

bool ShopItems::storeText(db::FieldName field, std::string_view text)
{
    // The field's own definition chooses the conversion, so the same call serves money, number and
    // text boxes.
    const db::FieldDef& def = items_->fieldByName(field).def();
    const auto value = valueOf(def, text);
    if (!value) {
        tellNotANumber(prompter_, text, def.kind == db::FieldKind::Short || def.kind == db::FieldKind::Long);
        return false;
    }
    items_.change([&](db::Table& items) { items.fieldByName(field).setValue(*value); });
    return true;
}

// Only the unit price, the VAT and the selling price are written back; markup and profit keep
// their stored values even if the calculation returns others.
void ShopItems::pricesFromUnitPrice(std::string_view unitPriceText, std::string_view vatRateText)
{
    reprice(
        items_,
        [&](const ItemPrices& now) {
            return pricing::withUnitPrice(now, text::tryStrToCurr(unitPriceText), text::tryStrToFloat(vatRateText));
        },
        [](db::Table& items, const ItemPrices& prices) {
            setMoney(items, stock::UnitPrice, prices.unitPrice);
            setMoney(items, stock::Vat, prices.vat);
            setMoney(items, stock::SellingPrice, prices.sellingPrice);
        });
}

// Works backwards from the price with VAT, so the unit price and the profit are written as well,
// and the markup when there is a cost to measure it against.
void ShopItems::pricesFromSellingPrice(std::string_view sellingPriceText, std::string_view vatRateText)
{
    reprice(
        items_,
        [&](const ItemPrices& now) {
            return pricing::withSellingPrice(now, text::tryStrToCurr(sellingPriceText),
                                             text::tryStrToFloat(vatRateText), WholeMarkup);
        },
        [](db::Table& items, const ItemPrices& prices) {
            setMoney(items, stock::SellingPrice, prices.sellingPrice);
            setMoney(items, stock::Vat, prices.vat);
            setMoney(items, stock::UnitPrice, prices.unitPrice);
            setMoney(items, stock::Profit, prices.profit);
            // With a cost of zero the stored markup is left as it was, while the other four fields
            // are still written.
            if (prices.cost != text::Currency())  // else there is no markup to store
                items.fieldByName(stock::Markup).setAsFloat(prices.markup);
        });
}

// The markup is read as a whole number here, whereas costEntered accepts decimals. Only the markup
// and the unit price are stored; VAT, selling price and profit are not touched by this step.
void ShopItems::pricesFromMarkup(std::string_view markupText)
{
    reprice(
        items_, [&](const ItemPrices& now) { return pricing::withMarkup(now, text::tryStrToInt(markupText)); },
        [](db::Table& items, const ItemPrices& prices) {
            items.fieldByName(stock::Markup).setAsFloat(prices.markup);
            setMoney(items, stock::UnitPrice, prices.unitPrice);
        });
}

void ShopItems::costEntered(std::string_view costText, std::string_view markupText)
{
    // The cost must be stored first, because reprice reads it back from the row. If the text is
    // refused, the prices stay as they were.
    if (!storeText(stock::CostPrice, costText))
        return;
    reprice(
        items_, [&](const ItemPrices& now) { return pricing::withMarkup(now, text::tryStrToFloat(markupText)); },
        [](db::Table& items, const ItemPrices& prices) {
            // The markup serves only as input here and is not written back; the selling price and
            // the VAT also keep their stored values.
            setMoney(items, stock::UnitPrice, prices.unitPrice);
            setMoney(items, stock::Profit, prices.profit);
        });
}

void ShopItems::addStock()
{
    const std::string entered = prompter_.inputBox("Please input the stock received!",
                                                   "The new Quantity will automatically be added", "0");
    const auto received = text::tryStrToFloat(entered);
    if (!received) {
        tellNotANumber(prompter_, entered, false);
        return;
    }
    items_.change([&](db::Table& items) {
        auto quantity = items.fieldByName(stock::Quantity);
        // The entry is added to the stored quantity: 12 in stock and 5 received give 17. The
        // suggested 0 changes nothing, and a negative entry lowers the stock.
        quantity.setAsFloat(quantity.asFloat() + *received);
    });
}

// False means that nothing was deleted, either because the table is empty or because the question
// was answered with no. Only the second case shows a message.
bool ShopItems::deleteCurrent()
{
    db::Table& items = *items_;
    if (items.isEmpty())
        return false;
    if (!prompter_.askYesNo(ui::MessageKind::Warning,
                            "Do you wish to DELETE this Record ? \n\rPlease remember that this action is \n\rnot "
                            "reversable and you could loose all \n\rthe current Data ! ")) {
        prompter_.information("Stock Item was not Deleted ! ");
        return false;
    }
    items.deleteRecord();
    return true;
}

}  // namespace qem::till::setup
