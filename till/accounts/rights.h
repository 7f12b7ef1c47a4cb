#pragma once
// The rule by which a guarded function of the till tests the cashier's right, and the box it
// shows when it refuses.

#include "domain/staff/rights.h"

#include <string>

namespace qem::till::accounts {

// Functions that grant themselves their right when rights are not enforced; the others (End Of
// Shift, the main menu's entries and the supervisor check) follow the rights even then.
bool selfGranted(domain::staff::Right right);

// The text of the no-rights box shown when a guarded function is refused.
std::string noRightsWarningText();

}  // namespace qem::till::accounts
