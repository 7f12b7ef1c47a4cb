#pragma once
// Runs of fields that the stock tables of the till and the back office share: an item's key and
// names, its price structure and its stock counts.

#include "tables/layouts/fields.h"

#include <string>
#include <vector>

namespace qem::tables::layouts::fields {

// The product number, description and group that lead every table of stock lines.
inline std::vector<db::FieldDef> itemFields()
{
    return {number("Plunumber"), alpha("Description", 30), alpha("Group", 10)};
}

// The price structure of an item; a combination pack repeats it per sub-item under a prefix.
inline std::vector<db::FieldDef> priceFields(const std::string& prefix = {})
{
    return {
        money(prefix + "CostPrice"),
        number(prefix + "Markup"),
        money(prefix + "Profit"),
        money(prefix + "UnitPrice"),
        longInt(prefix + "VATRate"),
        money(prefix + "Vat"),
        money(prefix + "SellingPrice"),
    };
}

// An item's quantity on hand, its opening and limits, and its bar-code labels.
inline std::vector<db::FieldDef> stockCountFields()
{
    return {
        number("Quantity"), longInt("Opening"), longInt("Minimum"), longInt("Maximum"), logical("Barcode"), longInt("BarCount"),
    };
}

}  // namespace qem::tables::layouts::fields
