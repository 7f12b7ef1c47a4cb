#pragma once
// The stock groups of PermData StoGrp: a short code, which each item's Group holds, and a
// description, which most group lists show. The code is the table's key, so a code already taken
// is refused and nothing is written.

#include "common/tablemodel/tablemodel.h"

#include <string>
#include <string_view>
#include <vector>

namespace qem::backoffice::stock {

// What the group screen takes: a code of 4 and a description of 20 characters, upper case.
inline constexpr int kGroupCodeLength = 4;
inline constexpr int kGroupDescriptionLength = 20;

// The group screen's grid: code and description.
std::vector<tablemodel::GridColumn> stockGroupColumns();
// Every group, in the table's (code) order, in place of the rows before.
void listStockGroups(tablemodel::TableModel& rows);

// Every group's description, in the table's (code) order.
std::vector<std::string> stockGroupDescriptions();

// A new group; code and description are stored upper case, cut to the screen's lengths. The code
// as stored; db::KeyViolation when it is taken.
std::string addStockGroup(std::string_view code, std::string_view description);

// The description of the group with `code`, stored as a new one is; its code stays, and with it
// the code its items hold. False when no group has that code.
bool changeGroupDescription(std::string_view code, std::string_view description);

}  // namespace qem::backoffice::stock
