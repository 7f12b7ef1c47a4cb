/*
 * Carries a pack's sub-item between dataset rows and screen texts, and reprices it from the price
 * with VAT. Reading a stock item, reading a pack row and writing a pack row all walk one table
 * that ties a box to its fields, so both directions use the same mapping. The field's kind picks
 * the text form on the way out and the parser on the way back. Repricing works on texts alone and
 * touches no dataset, so its result reaches a row only through a later write.
 */
#include "backoffice/stock/subitemtexts.h"

#include "domain/pricing/itemprices.h"
#include "platform/db/moneyfield.h"
#include "platform/text/convert.h"
#include "platform/text/floatformat.h"
#include "tables/fieldnames.h"
#include "tables/fieldnames/numberedfields.h"

#include <array>
#include <optional>
#include <vector>

namespace qem::backoffice::stock {

namespace {

namespace pack = field::numbered::StockCom;
namespace pricing = domain::pricing;
using text::Currency;

// A box, the pack's fields it is written to and the stock item's field it is copied from.
struct BoxField {
    std::string SubItemTexts::*box;
    pack::PackItemFields packField;
    std::optional<db::FieldName> stockField;  // none: the quantity, which starts as 1
};

// The size is spelt out: with a row missing, the last entry would hold a null member pointer,
// which the loops below would dereference.
const std::array<BoxField, 11> kBoxes{{
    {&SubItemTexts::plunumber, pack::Plunumber, field::Stock::Plunumber},
    {&SubItemTexts::description, pack::Description, field::Stock::Description},
    {&SubItemTexts::group, pack::Group, field::Stock::Group},
    {&SubItemTexts::quantity, pack::Quantity, std::nullopt},
    {&SubItemTexts::costPrice, pack::CostPrice, field::Stock::CostPrice},
    {&SubItemTexts::markupPercent, pack::Markup, field::Stock::Markup},
    {&SubItemTexts::markup, pack::Profit, field::Stock::Profit},
    {&SubItemTexts::sellingExcl, pack::UnitPrice, field::Stock::UnitPrice},
    {&SubItemTexts::vatRate, pack::VATRate, field::Stock::VATRate},
    {&SubItemTexts::vatAmount, pack::Vat, field::Stock::Vat},
    {&SubItemTexts::sellingIncl, pack::SellingPrice, field::Stock::SellingPrice},
}};

// The markup percent shows with two decimals.
constexpr pricing::MarkupRounding kMarkupRounding{2, pricing::MarkupRounding::Halves::AwayFromZero};
constexpr int kMoneyPrecision = 18;
constexpr int kPercentPrecision = 15;

// Fixed format writes 1140.00 and not 1,140.00, which matters because these texts are parsed again
// as money when saved or repriced.
std::string boxMoneyText(Currency amount)
{
    return text::floatToStrF(amount, text::FloatFormat::Fixed, kMoneyPrecision,
                             text::RegionalSettings::current().currencyDecimals);
}

// A box's text in its field's kind; throws text::ConvertError for a text that is no number.
db::Value valueOfText(const db::FieldDef& field, const std::string& typed)
{
    // Tested ahead of the kind, so an empty box blanks a money or number field instead of going to
    // a parser.
    if (typed.empty())
        return db::Value{};
    switch (field.kind) {
    case db::FieldKind::Money:
        return db::moneyValue(text::strToCurr(typed));
    case db::FieldKind::Number:
        return db::Value::number(text::strToFloat(typed));
    case db::FieldKind::Short:
    case db::FieldKind::Long:
        return db::Value::integer(text::strToInt(typed));
    default:
        return db::Value::text(typed);
    }
}

}  // namespace

std::string fieldText(const db::Field& field)
{
    if (field.isNull())
        return {};
    // Money keeps its decimals, while a number takes its shortest form: a percent saved from the
    // text 14.00 reads back as 14.
    switch (field.kind()) {
    case db::FieldKind::Money:
        return boxMoneyText(db::moneyOf(field));
    case db::FieldKind::Number:
        return text::floatToStr(field.asFloat());
    default:
        return field.asString();
    }
}

SubItemTexts subItemOfStockItem(db::Dataset& item)
{
    SubItemTexts texts;
    for (const BoxField& box : kBoxes)
        texts.*box.box = box.stockField ? fieldText(item.fieldByName(*box.stockField)) : "1";
    return texts;
}

SubItemTexts subItemOfPack(db::Dataset& pack, int k)
{
    SubItemTexts texts;
    for (const BoxField& box : kBoxes)
        texts.*box.box = fieldText(pack.fieldByName(box.packField(k)));
    return texts;
}

void setSubItem(db::Dataset& pack, int k, const SubItemTexts& texts)
{
    // Two passes keep the row whole: every text is converted before the first field is set, so a
    // quantity of "two" throws while a changed description is still only in this list.
    std::vector<std::pair<db::Field, db::Value>> values;
    for (const BoxField& box : kBoxes) {
        db::Field field = pack.fieldByName(box.packField(k));
        values.emplace_back(field, valueOfText(field.def(), texts.*box.box));
    }
    for (auto& [field, value] : values)
        field.setValue(value);
}

SubItemTexts recalculatedFromIncl(SubItemTexts texts)
{
    // Only a whole rate counts: 14.5 returns the texts as they came.
    const std::optional<int> rate = text::tryStrToInt(texts.vatRate);
    if (!rate)
        return texts;
    // A cost that is no number is replaced by zero here because VAT and the price without VAT do
    // not depend on it: 11.40 at 14 still gives 1.40 and 10.00. The profit does depend on it, so
    // the function returns before that step.
    const std::optional<Currency> cost = text::tryStrToCurr(texts.costPrice);
    const std::optional<pricing::ItemPrices> prices =
        pricing::withSellingPrice({.cost = cost.value_or(Currency())}, text::tryStrToCurr(texts.sellingIncl),
                                  static_cast<double>(*rate), kMarkupRounding);
    if (!prices)
        return texts;
    texts.vatAmount = boxMoneyText(prices->vat);
    texts.sellingExcl = boxMoneyText(prices->unitPrice);
    if (!cost)
        return texts;
    texts.markup = boxMoneyText(prices->profit);
    // With a cost of 0 the percent box keeps its earlier text, though the profit has been renewed.
    if (*cost != Currency())  // no percent of nothing
        texts.markupPercent = text::floatToStrF(prices->markup, text::FloatFormat::Fixed, kPercentPrecision, 2);
    return texts;
}

}  // namespace qem::backoffice::stock
