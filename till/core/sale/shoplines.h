#pragma once
// The SaleTemp values of the shop lines a code rings: a stock item, a weighed item priced by
// its bar code, and the items of a combination pack.

#include "platform/db/dataset.h"
#include "platform/db/fieldname.h"
#include "platform/db/value.h"
#include "platform/text/currency.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qem::till::core::sale {

// SaleTemp fields with their values.
using LineValues = std::vector<std::pair<db::FieldName, db::Value>>;

struct ShopLine {
    LineValues values;
    std::string description;
    text::Currency totalCurr;
};

// A weighed item: characters 1-6 of the bar code name the item, 8-10 and 11-12 its price.
struct WeighedAmounts {
    text::Currency totalCurr;
    text::Currency unitCost;  // the price excluding VAT
    text::Currency vat;
    // Worked out from cost and markup; nothing when the item has no cost to weigh by.
    std::optional<double> kilograms;
    std::optional<text::Currency> purcCost;
};

// Throws ConvertError when the price characters are not a number.
text::Currency weighedPrice(std::string_view barCode);
WeighedAmounts weighItem(text::Currency price, double vatRate, text::Currency costPrice, double markup);

// `stock` positioned on the item's row.
ShopLine stockItemLine(db::Dataset& stock);
ShopLine weighedItemLine(std::string_view barCode, std::string_view itemCode, db::Dataset& stock);
// `pack` positioned on the pack's row: the header line, then one line per item that is set.
ShopLine packHeaderLine(std::string_view packCode, db::Dataset& pack);
std::vector<ShopLine> packItemLines(db::Dataset& pack);

}  // namespace qem::till::core::sale
