#pragma once
// The sizes of the forecourt that every per-pump array and file shares.

#include <cstddef>

namespace qem::domain::pumpfile {

inline constexpr std::size_t MaxPumps = 32;      // pumps are numbered 1..32
inline constexpr std::size_t HosesPerPump = 4;   // hoses 1..4
inline constexpr std::size_t SaleSteps = 7;      // `One` (sale read) .. `Seven` (tank level)
inline constexpr std::size_t PresetValues = 4;   // price per litre, unused, litres, money
inline constexpr std::size_t TagRequirements = 5;

// Longest texts the loaders and the tag matching keep (first characters only).
inline constexpr std::size_t PumpTagTypeLength = 20;
inline constexpr std::size_t PumpAttendantLength = 20;
inline constexpr std::size_t PumpAccNumLength = 20;
inline constexpr std::size_t PumpAccNameLength = 40;
inline constexpr std::size_t PumpVechNumLength = 20;

}  // namespace qem::domain::pumpfile
