#pragma once
// The right flags of an attendant or cashier in `Attend`, named by their number in words; the
// n-th name is right n of the till's log-in.

#include <array>
#include <string_view>

namespace qem::tables {

inline constexpr std::array<std::string_view, 19> kAttendRights = {
    "One",     "Two",     "Three",     "Four",     "Five",     "Six",       "Seven",
    "Eight",   "Nine",    "Ten",       "Eleven",   "Twelve",   "Thirteen",  "Fourteen",
    "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen",
};

}  // namespace qem::tables
