/*
 * Links a right to the Attend field that stores it, by position in one array, for code that walks
 * the rights by number or asks for a single one.
 */
#pragma once
// The `Attend` fields of the nineteen rights, right n at index n - 1.

#include "domain/staff/rights.h"
#include "tables/fieldnames.h"

#include <array>

namespace qem::domain::staff {

// The order carries the meaning: two swapped entries would still compile and exchange two rights.
inline constexpr std::array<db::FieldName, kRightCount> RightFields = {
    field::Attend::One,      field::Attend::Two,      field::Attend::Three,     field::Attend::Four,
    field::Attend::Five,     field::Attend::Six,      field::Attend::Seven,     field::Attend::Eight,
    field::Attend::Nine,     field::Attend::Ten,      field::Attend::Eleven,    field::Attend::Twelve,
    field::Attend::Thirteen, field::Attend::Fourteen, field::Attend::Fifteen,   field::Attend::Sixteen,
    field::Attend::Seventeen, field::Attend::Eighteen, field::Attend::Nineteen,
};

// Right counts from One = 1, so Nineteen reads index 18.
inline db::FieldName rightField(Right right) { return RightFields[static_cast<std::size_t>(right) - 1]; }

}  // namespace qem::domain::staff
