#pragma once
// Money in the tests' own words.

#include "platform/text/currency.h"

#include <cstdint>

namespace qem::till::drivers::petrotec {

inline text::Currency cents(std::int64_t count) { return text::Currency::fromRaw(count * 100); }
inline text::Currency tenThousandths(std::int64_t count) { return text::Currency::fromRaw(count); }

}  // namespace qem::till::drivers::petrotec
