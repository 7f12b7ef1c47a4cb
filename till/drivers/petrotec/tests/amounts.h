#pragma once
// Money in the tests' own words.

#include "platform/text/currency.h"

#include <cstdint>

namespace qem::petrotec {

inline Currency cents(std::int64_t count) { return Currency::fromRaw(count * 100); }
inline Currency tenThousandths(std::int64_t count) { return Currency::fromRaw(count); }

}  // namespace qem::petrotec
