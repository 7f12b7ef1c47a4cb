#pragma once
// The group choice that filters nothing: every list of groups that filters offers it first.

namespace qem::backoffice::stock {

inline constexpr const char* kAllGroups = "All";

}  // namespace qem::backoffice::stock
