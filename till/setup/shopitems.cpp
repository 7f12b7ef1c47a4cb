#include "till/setup/shopitems.h"

#include "platform/db/moneyfield.h"
#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"
#include "till/core/settings/lockcleanup.h"

#include <cmath>

namespace qem::till::setup {

namespace {

namespace stock = field::Stock;
using db::moneyOf;
using db::moneyValue;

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

std::optional<text::Currency> enteredMoney(std::string_view text) { return text::tryStrToCurr(text); }

// A box the run time's conversion refuses, told in its words.
void tellNotANumber(ui::Prompter& prompter, std::string_view text, bool whole)
{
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
    if (text.empty())
        return db::Value{};
    switch (field.kind) {
    case db::FieldKind::Money:
        if (const auto amount = enteredMoney(text))
            return moneyValue(*amount);
        return std::nullopt;
    case db::FieldKind::Number:
        if (const auto number = text::tryStrToFloat(text))
            return db::Value::number(*number);
        return std::nullopt;
    case db::FieldKind::Short:
    case db::FieldKind::Long:
        if (const auto number = text::tryStrToInt(text))
            return db::Value::integer(*number);
        return std::nullopt;
    default:
        return db::Value::text(std::string(text));
    }
}

}  // namespace

ShopItems::ShopItems(const core::settings::TillSettings& settings, ui::Prompter& prompter)
    : settings_(settings),
      prompter_(prompter),
      items_("PermData", core::settings::stockTableName(settings.StockTableSuffix))
{
}

void ShopItems::open()
{
    items_.open([this] { DeletePermDataLocks(settings_); });
}

std::optional<ShopItem> ShopItems::current()
{
    if (!items_.hasRow())
        return std::nullopt;
    return itemOf(*items_);
}

ItemOpening ShopItems::openItem(std::string_view pluText)
{
    const auto number = text::tryStrToFloat(pluText);
    if (!number) {
        tellNotANumber(prompter_, pluText, false);
        return ItemOpening::NotANumber;
    }
    if (*number <= HighestPumpNumber) {
        prompter_.information("Please Enter a value greater than 32 !");
        return ItemOpening::PumpNumber;
    }
    db::Table& items = *items_;
    const std::string numberText = text::floatToStr(*number);
    if (items.findKey({db::Value::number(*number)})) {
        const bool edit = prompter_.askYesNo(ui::MessageKind::Information, "Number  " + numberText + "  is already used." +
                                                                                "\n\r" + "Would you like to Edit this Record ?");
        return edit ? ItemOpening::Editing : ItemOpening::Declined;
    }
    items.append();
    items.fieldByName(stock::Plunumber).setAsFloat(*number);
    items.fieldByName(stock::BarCount).setAsInteger(static_cast<std::int64_t>(numberText.size()));
    items.fieldByName(stock::Barcode).setAsBoolean(false);
    items.fieldByName(stock::VATRate).setAsFloat(settings_.CompanyVatRate);
    items.post();
    return ItemOpening::Created;
}

bool ShopItems::storeText(db::FieldName field, std::string_view text)
{
    const db::FieldDef& def = items_->fieldByName(field).def();
    const auto value = valueOf(def, text);
    if (!value) {
        tellNotANumber(prompter_, text, def.kind == db::FieldKind::Short || def.kind == db::FieldKind::Long);
        return false;
    }
    items_.change([&](db::Table& items) { items.fieldByName(field).setValue(*value); });
    return true;
}

void ShopItems::pricesFromUnitPrice(std::string_view unitPriceText, std::string_view vatRateText)
{
    const auto unit = enteredMoney(unitPriceText);
    const auto rate = text::tryStrToFloat(vatRateText);
    if (!unit || !rate)
        return;
    const text::Currency vat = (*unit * *rate) / 100.0;
    items_.change([&](db::Table& items) {
        items.fieldByName(stock::UnitPrice).setValue(moneyValue(*unit));
        items.fieldByName(stock::Vat).setValue(moneyValue(vat));
        items.fieldByName(stock::SellingPrice).setValue(moneyValue(*unit + vat));
    });
}

void ShopItems::pricesFromSellingPrice(std::string_view sellingPriceText, std::string_view vatRateText)
{
    const auto selling = enteredMoney(sellingPriceText);
    const auto rate = text::tryStrToFloat(vatRateText);
    if (!selling || !rate || *rate == -100.0)
        return;
    const text::Currency vat = (*selling * *rate) / (*rate + 100.0);
    const text::Currency unit = *selling - vat;
    items_.change([&](db::Table& items) {
        const text::Currency cost = moneyOf(items.fieldByName(stock::CostPrice));
        const text::Currency profit = unit - cost;
        items.fieldByName(stock::SellingPrice).setValue(moneyValue(*selling));
        items.fieldByName(stock::Vat).setValue(moneyValue(vat));
        items.fieldByName(stock::UnitPrice).setValue(moneyValue(unit));
        items.fieldByName(stock::Profit).setValue(moneyValue(profit));
        if (cost != text::Currency())
            items.fieldByName(stock::Markup).setAsFloat(std::nearbyint(profit.toDouble() / cost.toDouble() * 100.0));
    });
}

void ShopItems::pricesFromMarkup(std::string_view markupText)
{
    const auto markup = text::tryStrToInt(markupText);
    if (!markup)
        return;
    items_.change([&](db::Table& items) {
        const text::Currency cost = moneyOf(items.fieldByName(stock::CostPrice));
        items.fieldByName(stock::Markup).setAsFloat(static_cast<double>(*markup));
        items.fieldByName(stock::UnitPrice).setValue(moneyValue(cost + (cost * static_cast<double>(*markup)) / 100.0));
    });
}

void ShopItems::costEntered(std::string_view costText, std::string_view markupText)
{
    if (!storeText(stock::CostPrice, costText) || markupText.empty())
        return;
    const auto markup = text::tryStrToFloat(markupText);
    if (!markup)
        return;
    items_.change([&](db::Table& items) {
        const text::Currency cost = moneyOf(items.fieldByName(stock::CostPrice));
        const text::Currency unit = (cost * *markup) / 100.0 + cost;
        items.fieldByName(stock::UnitPrice).setValue(moneyValue(unit));
        items.fieldByName(stock::Profit).setValue(moneyValue(unit - cost));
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
        quantity.setAsFloat(quantity.asFloat() + *received);
    });
}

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
