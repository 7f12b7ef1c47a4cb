/*
 * Lets code walk the ten item slots of a StockCom row by index instead of spelling out ten sets of
 * column names. An entry groups the eight column names of one slot, so the index picks the slot
 * and the member picks the column: index 2 with quantity gives _3Quantity. The table holds names,
 * not values, and is fixed at compile time.
 */
#pragma once
// The fields of each of a combination pack's ten items in StockCom, item 1 first.

#include "tables/fieldnames.h"

#include <array>

namespace qem::till::core::sale {

// The table below fills these members by position and they share one type, so swapping two of them
// here would still compile and silently exchange their columns.
struct PackItemFields {
    db::FieldName plu, quantity, vat, description, sellingPrice, costPrice, unitPrice, group;
};

namespace packitems {
namespace sc = field::StockCom;
inline constexpr std::array<PackItemFields, 10> fields{{
    {sc::_1Plunumber, sc::_1Quantity, sc::_1Vat, sc::_1Description, sc::_1SellingPrice, sc::_1CostPrice,
     sc::_1UnitPrice, sc::_1Group},
    {sc::_2Plunumber, sc::_2Quantity, sc::_2Vat, sc::_2Description, sc::_2SellingPrice, sc::_2CostPrice,
     sc::_2UnitPrice, sc::_2Group},
    {sc::_3Plunumber, sc::_3Quantity, sc::_3Vat, sc::_3Description, sc::_3SellingPrice, sc::_3CostPrice,
     sc::_3UnitPrice, sc::_3Group},
    {sc::_4Plunumber, sc::_4Quantity, sc::_4Vat, sc::_4Description, sc::_4SellingPrice, sc::_4CostPrice,
     sc::_4UnitPrice, sc::_4Group},
    {sc::_5Plunumber, sc::_5Quantity, sc::_5Vat, sc::_5Description, sc::_5SellingPrice, sc::_5CostPrice,
     sc::_5UnitPrice, sc::_5Group},
    {sc::_6Plunumber, sc::_6Quantity, sc::_6Vat, sc::_6Description, sc::_6SellingPrice, sc::_6CostPrice,
     sc::_6UnitPrice, sc::_6Group},
    {sc::_7Plunumber, sc::_7Quantity, sc::_7Vat, sc::_7Description, sc::_7SellingPrice, sc::_7CostPrice,
     sc::_7UnitPrice, sc::_7Group},
    {sc::_8Plunumber, sc::_8Quantity, sc::_8Vat, sc::_8Description, sc::_8SellingPrice, sc::_8CostPrice,
     sc::_8UnitPrice, sc::_8Group},
    {sc::_9Plunumber, sc::_9Quantity, sc::_9Vat, sc::_9Description, sc::_9SellingPrice, sc::_9CostPrice,
     sc::_9UnitPrice, sc::_9Group},
    {sc::_10Plunumber, sc::_10Quantity, sc::_10Vat, sc::_10Description, sc::_10SellingPrice, sc::_10CostPrice,
     sc::_10UnitPrice, sc::_10Group},
}};
}  // namespace packitems

// A reference to the one table, which keeps the short sc alias out of the enclosing namespace.
inline constexpr const std::array<PackItemFields, 10>& packItemFields = packitems::fields;

}  // namespace qem::till::core::sale
