#pragma once
// The cash in the drawer: what the cash drop and payout windows may take out, and what the
// cash-drop warning compares with the drawer limit once the float is taken off.

#include "platform/text/currency.h"

#include <string_view>

namespace qem::till::core::sale {

// Sum of Amount less Drop over the shift's pay types that go into the drawer (CDrop set).
text::Currency cashInDrawer();

// [Main] Float read as an amount; 0 when it is missing or no amount.
text::Currency cashFloat();
// The same of a float as written in the settings file.
text::Currency cashFloatOf(std::string_view text);

// The cash in the drawer less the float.
text::Currency CheckCashDropLimit();

}  // namespace qem::till::core::sale
