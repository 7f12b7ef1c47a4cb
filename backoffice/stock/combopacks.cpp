/*
 * Keeps the combo packs, rows of StockCom that hold a number, a description and a fixed set of
 * numbered sub-items. Each function opens the tables it needs and lets them go on return, so no
 * cursor is shared between calls; a number without a pack comes back as null, nullopt or false.
 * The ComboPackUpkeep methods put the questions to the user, and a new number passes through
 * packOfNewNumber, which keeps it apart from the stock items' numbers before addPack writes the
 * row.
 */
#include "backoffice/stock/combopacks.h"

#include "backoffice/stock/stockfolders.h"
#include "platform/db/table.h"
#include "platform/text/convert.h"
#include "tables/fieldnames.h"
#include "tables/fieldnames/numberedfields.h"
#include "tables/warehousetables.h"

#include <array>
#include <memory>

namespace qem::backoffice::stock {

namespace {

namespace packTable = field::StockCom;
namespace pack = field::numbered::StockCom;

constexpr std::string_view kPacks = "StockCom";
// The pack screen picks its sub-items from warehouse 1.
const std::string kItems = WarehouseTables::of(tables::FirstWarehouse).stock;

// Headings for comboPackDetails, one for each sub-item in order. A larger kPackItems needs more of
// them here, as the entries left over would be null pointers.
const std::array<const char*, kPackItems> kSubItemHeadings{
    "******First Combo Plu Detail************************",
    "******Second Combo Plu Detail***********************",
    "******Third Combo Plu Detail************************",
    "******Fourth Combo Plu Detail************************",
    "******Fifth Combo Plu Detail*************************",
    "******Six Combo Plu Detail**************************",
    "******Seventh Combo Plu Detail**********************",
    "******Eigth Combo Plu Detail*************************",
    "******Ninth Combo Plu Detail***********************",
    "******Tenth Combo Plu Detail*************************",
};

// A cursor on StockCom standing on the pack with the number; none when no pack has it.
std::unique_ptr<db::Table> openPack(double plunumber)
{
    auto packs = std::make_unique<db::Table>("PermData", kPacks);
    packs->open();
    if (!packs->findKey({db::Value::number(plunumber)}))
        return nullptr;
    return packs;
}

ComboPack packOf(db::Table& packs)
{
    return {packs.fieldByName(packTable::Plunumber).asFloat(), packs.fieldByName(packTable::Description).asString()};
}

// Writes a pack with its number and nothing else; describeComboPack and saveComboSubItem fill in
// the rest later. It does not look for an existing pack, so packOfNewNumber does that first.
ComboPack addPack(double plunumber)
{
    db::Table packs("PermData", kPacks);
    packs.open();
    packs.append();
    packs.fieldByName(packTable::Plunumber).setAsFloat(plunumber);
    packs.post();
    return {plunumber, {}};
}

}  // namespace

std::vector<tablemodel::GridColumn> comboPackColumns()
{
    return {{packTable::Plunumber, "Plunumber", 90, tablemodel::CellFormat::Number}, {packTable::Description, "Description", 220}};
}

void listComboPacks(tablemodel::TableModel& rows)
{
    db::Table packs("PermData", kPacks);
    packs.open();
    rows.load(packs);
}

std::vector<tablemodel::GridColumn> packStockColumns()
{
    namespace stock = field::Stock;
    return {{stock::Plunumber, "Plunumber", 90, tablemodel::CellFormat::Number},
            {stock::Description, "Description", 220},
            {stock::Group, "Group", 70},
            {stock::SellingPrice, "SellingPrice", 90, tablemodel::CellFormat::Amount,
             Qt::AlignRight | Qt::AlignVCenter}};
}

void listGroupItems(tablemodel::TableModel& rows, const std::string& groupCode)
{
    db::Table items("PermData", kItems);
    items.open();
    // The filter has to be set before load, which then sees just the matching rows. The lambda
    // refers to groupCode, which stays valid because the table goes out of scope with this
    // function. The match is exact, with no special case for a choice of all groups.
    items.setFilter(
        [&groupCode](db::Dataset& item) { return item.fieldByName(field::Stock::Group).asString() == groupCode; });
    rows.load(items);
}

std::optional<SubItemTexts> stockItemAsSubItem(double plunumber)
{
    db::Table items("PermData", kItems);
    items.open();
    if (!items.findKey({db::Value::number(plunumber)}))
        return std::nullopt;
    return subItemOfStockItem(items);
}

bool isComboPackNumber(double plunumber)
{
    // The order matters: a site without the table gets false here, where openPack would try to
    // open it.
    return db::Database::fromAlias("PermData").tableExists(kPacks) && openPack(plunumber) != nullptr;
}

// A number is taken if a single warehouse has it, so the search goes on through the warehouses
// until one does; one whose stock table does not exist is passed over.
bool isStockItemNumber(double plunumber)
{
    for (int warehouse = tables::FirstWarehouse; warehouse <= tables::LastWarehouse; ++warehouse) {
        db::Table items("PermData", WarehouseTables::of(warehouse).stock);
        if (!items.exists())
            continue;
        items.open();
        if (items.findKey({db::Value::number(plunumber)}))
            return true;
    }
    return false;
}

std::optional<ComboPack> findComboPack(double plunumber)
{
    const auto packs = openPack(plunumber);
    if (!packs)
        return std::nullopt;
    return packOf(*packs);
}

bool describeComboPack(double plunumber, std::string_view description)
{
    const auto packs = openPack(plunumber);
    if (!packs)
        return false;
    // The record is put into edit mode first, and the new description is stored by post.
    packs->edit();
    packs->fieldByName(packTable::Description).setValue(db::Value::text(std::string(description)));
    packs->post();
    return true;
}

std::optional<SubItemTexts> comboSubItem(double plunumber, int k)
{
    const auto packs = openPack(plunumber);
    if (!packs)
        return std::nullopt;
    return subItemOfPack(*packs, k);
}

bool saveComboSubItem(double plunumber, int k, const SubItemTexts& texts)
{
    const auto packs = openPack(plunumber);
    if (!packs)
        return false;
    packs->edit();
    setSubItem(*packs, k, texts);
    packs->post();
    return true;
}

std::optional<std::vector<std::string>> comboPackDetails(double plunumber)
{
    const auto packs = openPack(plunumber);
    if (!packs)
        return std::nullopt;
    const auto text = [&](db::FieldName name) { return fieldText(packs->fieldByName(name)); };
    std::vector<std::string> lines{
        "******Main Combo Plu Detail*************************",
        "  PLU CODE          " + text(packTable::Plunumber),
        "  Description          " + text(packTable::Description),
    };
    // Sub-items count from 1 in the field names but the headings count from 0, so k = 1 pairs
    // Plunumber(1) with entry 0.
    for (int k = 1; k <= kPackItems; ++k) {
        lines.emplace_back(kSubItemHeadings.at(static_cast<std::size_t>(k - 1)));
        lines.push_back("  PLU CODE          " + text(pack::Plunumber(k)));
        lines.push_back("  Description          " + text(pack::Description(k)));
        lines.push_back("  Quantity              " + text(pack::Quantity(k)));
        lines.push_back("  Selling Price       " + text(pack::SellingPrice(k)));
    }
    return lines;
}

std::optional<ComboPack> ComboPackUpkeep::create()
{
    const std::optional<std::string> answer =
        prompter_.input({"New Combo Item", "Please enter a new PLU Code for this Combo pack.", ""});
    // Cancel, an empty answer and, below, text that is not a number all end without a message.
    if (!answer || answer->empty())
        return std::nullopt;
    const std::optional<double> number = text::tryStrToFloat(*answer);
    if (!number)
        return std::nullopt;
    return packOfNewNumber(*number);
}

std::optional<ComboPack> ComboPackUpkeep::enterNumber(std::string_view typed)
{
    const std::optional<double> number = text::tryStrToFloat(typed);
    if (!number)
        return std::nullopt;
    // An existing pack is returned before the checks on new numbers, so a pack whose number would
    // be refused as new can still be opened.
    if (auto found = findComboPack(*number))
        return found;
    return packOfNewNumber(*number);
}

bool ComboPackUpkeep::remove(double plunumber)
{
    // Asked before the table is opened, so No leaves it untouched. False covers both that answer
    // and a number without a pack.
    if (!prompter_.askYesNo(ui::MessageKind::Information, "Would you like to DELETE this Record ?"))
        return false;
    const auto packs = openPack(plunumber);
    if (!packs)
        return false;
    packs->deleteRecord();
    return true;
}

std::optional<ComboPack> ComboPackUpkeep::packOfNewNumber(double plunumber)
{
    // The limit itself is refused as well, in keeping with "greater than" in the message.
    if (plunumber <= kHighestPumpNumber) {
        prompter_.information("Please Enter a number greater than 32 !");
        return std::nullopt;
    }
    if (isStockItemNumber(plunumber)) {
        prompter_.information("Plu number already used by another stock item,\n\rplease enter another number !");
        return std::nullopt;
    }
    // When create is given the number of an existing pack, that pack is returned, so no second row
    // with the number is added.
    if (auto found = findComboPack(plunumber))
        return found;
    return addPack(plunumber);
}

}  // namespace qem::backoffice::stock
