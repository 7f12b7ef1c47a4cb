#pragma once
// Shop items an attendant took to the forecourt (TempData Link): offered when one of the
// attendant's pump sales is rung up, rung as shop lines marked "LinkSale", and given back to the
// attendant when such a line leaves the sale.

#include "till/core/sale/opensale.h"
#include "till/core/sale/saletempline.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::core::pumpsale {

inline constexpr const char* kLinkSaleMarker = "LinkSale";

struct LinkedItem {
    int Number = 0;
    double AttNumber = 0;
    std::string AttName;
    double PluNumber = 0;
    std::string Description;
};

// The attendant's `AttendantNo` in PermData Attend, found by name; 1 when there is none.
double attendantNumberOf(std::string_view attendantName);

// The attendant's number when Link holds items for that attendant (OfferLinkedItems).
std::optional<double> attendantWithLinkedItems(std::string_view attendantName);

// The items linked to the attendant, in Link's order: the link-sale window's grid.
std::vector<LinkedItem> linkedItemsOf(double attNumber);

struct LinkRingResult {
    sale::EntryResult entry;  // what ringing the item's code gave (NotOnStockFile: show the scan error)
    bool anyLeft = true;  // the attendant still has linked items
};

// Enter in the link-sale window: rings the linked item with this Link Number as a shop line marked
// "LinkSale" and takes it off Link. The line and the Link row change together; an item that no
// longer rings stays linked to the attendant.
LinkRingResult ringLinkedItem(sale::OpenSale& sale, int linkNumber);

// Gives the marked lines among these back to their attendants in Link.
void returnLinkedItems(const std::vector<sale::SaleTempLine>& lines);
// ReturnLinkedLine: the SaleTemp line with this Number, when it is still in the sale.
void ReturnLinkedLine(int recordNumber);
// ReturnLinkedLines: every line of SaleTemp.
void ReturnLinkedLines();

}  // namespace qem::till::core::pumpsale
