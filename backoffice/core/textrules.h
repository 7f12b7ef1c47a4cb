#pragma once
// Text normalisers the back office's windows compare with: letters a to z upper-cased, every
// other character as it stands.

#include <string>
#include <string_view>

namespace qem::backoffice::core {

std::string UpperCaseText(std::string_view text);

// Upper-cased, and every blank that has a character after it removed: a vehicle registration
// compares equal however it was spaced ("ab c" gives "ABC"; a final blank stays: "ab " gives "AB ").
std::string UpperNoBlanks(std::string_view text);

}  // namespace qem::backoffice::core
