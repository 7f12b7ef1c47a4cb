#pragma once
// The combination packs of PermData StockCom: a pack has a number of its own, which no stock item
// of any warehouse has and which is above the pump numbers (32), a description and up to ten
// sub-items, each a copy of a stock item's fields with its quantity in the pack. The tills sell
// a pack by its number and ring each sub-item whose number is not 0.

#include "backoffice/stock/subitemtexts.h"
#include "common/tablemodel/tablemodel.h"
#include "platform/ui/prompter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::backoffice::stock {

inline constexpr double kHighestPumpNumber = 32;
inline constexpr int kPackItems = 10;

struct ComboPack {
    double plunumber = 0;
    std::string description;

    bool operator==(const ComboPack&) const = default;
};

// The pack screen's grid of packs: number and description.
std::vector<tablemodel::GridColumn> comboPackColumns();
// Every pack, in number order, in place of the rows before.
void listComboPacks(tablemodel::TableModel& rows);

// The pack screen's grid of warehouse 1's items: number, description, group and price with VAT.
std::vector<tablemodel::GridColumn> packStockColumns();
// Warehouse 1's items of the group with the code, in number order, in place of the rows before.
void listGroupItems(tablemodel::TableModel& rows, const std::string& groupCode);
// Warehouse 1's item with the number as a sub-item of quantity 1; none when no item has it.
std::optional<SubItemTexts> stockItemAsSubItem(double plunumber);

// Whether a pack has the number (the item screens refuse it for a new item); false without a
// pack table.
bool isComboPackNumber(double plunumber);
// Whether a stock item of any warehouse has the number.
bool isStockItemNumber(double plunumber);

// The pack with the number; none when no pack has it.
std::optional<ComboPack> findComboPack(double plunumber);
// The pack's description; false when no pack has the number.
bool describeComboPack(double plunumber, std::string_view description);
// Sub-item `k` (1 to 10) of the pack; none when no pack has the number.
std::optional<SubItemTexts> comboSubItem(double plunumber, int k);
// Writes sub-item `k`'s fields of the pack, and only those; false when no pack has the number.
// A text its field cannot take throws text::ConvertError and nothing is written.
bool saveComboSubItem(double plunumber, int k, const SubItemTexts& texts);

// The details the pack screen's memo shows, line by line; none when no pack has the number.
std::optional<std::vector<std::string>> comboPackDetails(double plunumber);

// The pack screen's steps that ask and tell.
class ComboPackUpkeep {
public:
    explicit ComboPackUpkeep(ui::Prompter& prompter) : prompter_(prompter) {}

    // "Create New Main Combo Pack": asks for the number; the pack that has it, or a new one of
    // that number. None when the answer is empty or no number, or the number is refused (said).
    std::optional<ComboPack> create();
    // A number typed in "Combo Id": the pack that has it, or a new one when the number passes
    // the checks of a new pack (refusals said). None for a text that is no number or a refusal.
    std::optional<ComboPack> enterNumber(std::string_view typed);
    // "Delete Combo Pack", after its question; true when deleted.
    bool remove(double plunumber);

private:
    // The pack of a number that passed the checks, made when missing.
    std::optional<ComboPack> packOfNewNumber(double plunumber);

    ui::Prompter& prompter_;
};

}  // namespace qem::backoffice::stock
