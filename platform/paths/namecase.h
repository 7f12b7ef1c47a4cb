#pragma once
// Names in the station's folders compare without regard to case, as on the drives the station's
// paths were written for.

#include <string_view>

namespace qem::paths {

bool equalsIgnoringCase(std::string_view a, std::string_view b);
// True when `name` is longer than `ending` and ends with it ("PARADOX.LCK" and ".lck").
bool endsWithIgnoringCase(std::string_view name, std::string_view ending);

}  // namespace qem::paths
