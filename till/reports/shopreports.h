#pragma once
// The reports on the shop, the staff and the open shift's pay types: the stock items of a range of
// product numbers, the pay types, the attendants of a range of numbers, and the shop and attendant
// sales of a range of shifts (the sales history, summed in work tables).

#include "domain/printing/reportlines.h"
#include "platform/clock/localdatetime.h"
#include "till/core/settings/tillsettings.h"
#include "till/reports/reportrange.h"

#include <string>
#include <string_view>

namespace qem::till::reports {

// "SUNDRY ON-HAND LISTING": the items of the range with price, quantity, VAT rate and mark-up.
domain::printing::ReportLines sundriesOnHand(const ReportRange& range, std::string_view stockTable);

// "SUNDRY LISTING": product number, description and price of the items of the range.
domain::printing::ReportLines sundryListing(const ReportRange& range, std::string_view stockTable);

// "PAYTYPE LISTING FOR CURRENT SHIFT": each pay type that has a description.
domain::printing::ReportLines payTypes();

// "ATTENDANT LISTING": number, name, status and tag of each named attendant of the range. A tag
// shows only its last four characters; it lets its holder draw fuel and sign for accounts.
domain::printing::ReportLines attendants(const ReportRange& range);
std::string maskedTag(std::string_view tag);

// "SUNDRY DETAILS": quantity and total per product sold in the shifts of the range.
domain::printing::ReportLines sundrySales(const ReportRange& range);

// "ATTENDANT DETAILS": per attendant the deliveries, litres and fuel money, and the shop quantity
// and money, in the shifts of the range.
domain::printing::ReportLines attendantSales(const ReportRange& range, clock::LocalDateTime now);

}  // namespace qem::till::reports
