#pragma once
// The drawer's pay-type totals as the double click on the change panel lists them in the message
// list: the first four PayType rows in table order, named by their place, not their description.

#include <string>
#include <vector>

namespace qem::till::core::sale {

// "Cash - 150.00", "Card - ...", "Chek - ...", "Debt - ...": the amounts fixed, with the currency
// decimals. Fewer lines when PayType has fewer rows.
std::vector<std::string> payTypeSummaryLines();

}  // namespace qem::till::core::sale
