#pragma once
// A tag number opens a pump to whoever holds it, so it is shown and logged masked: only its last
// four characters stand, the others become '*'. Only the enrolment fields hold it whole.

#include <string>
#include <string_view>

namespace qem::till::forecourt {

inline constexpr std::size_t VisibleTagCharacters = 4;

// "0000000B0003" becomes "********0003"; a tag of four characters or fewer stays as it is.
std::string maskedTag(std::string_view tag);

}  // namespace qem::till::forecourt
