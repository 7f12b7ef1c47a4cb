#pragma once
// The link window's work (TfrmLink): an attendant takes a shop item to the forecourt, and the item
// is written to TempData Link against the attendant until it is rung up or the shift reports it.

#include "platform/ui/prompter.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::core::pumpsale {

struct AttendantChoice {
    double number = 0;  // AttendantNo
    std::string name;   // AttendantName
};

// The attendant search's grid: PermData Attend in its primary order.
std::vector<AttendantChoice> attendantChoices();

// The item's description in the first warehouse's stock table, whatever the till's own; tells
// "Plu Code not on file" when there is none.
std::optional<std::string> FindStockItem(ui::Prompter& prompter, std::string_view pluText);

// Links the item to the attendant with this number (Link is created when missing); tells
// "Attendant not on file ! " when Attend holds no such attendant. True when linked.
bool AddLink(ui::Prompter& prompter, double attNumber, std::string_view pluText, const std::string& description);

}  // namespace qem::till::core::pumpsale
