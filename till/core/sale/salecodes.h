#pragma once
// Names the sale shares across its files.

#include "till/core/tillsettingsfile.h"

namespace qem::till::core::sale {

// Codes up to this are pump numbers, above it product numbers.
inline constexpr int kHighestPump = 32;

}  // namespace qem::till::core::sale
