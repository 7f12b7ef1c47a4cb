#pragma once
// The cash in the drawer: what the cash drop and payout windows may take out, and what the
// cash-drop warning compares with the drawer limit once the float is taken off.

#include "platform/text/currency.h"

#include <string_view>

namespace qem::till {

// Sum of Amount less Drop over the shift's pay types that go into the drawer (CDrop set).
Currency cashInDrawer();

// [Main] Float read as an amount; 0 when it is missing or no amount.
Currency cashFloat();
// The same of a float as written in the settings file.
Currency cashFloatOf(std::string_view text);

// The cash in the drawer less the float.
Currency CheckCashDropLimit();

}  // namespace qem::till
