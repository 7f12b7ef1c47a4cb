#pragma once
// The cash the drawer should hold above its float: what the cash-drop warning compares with the
// drawer limit.

#include "platform/text/currency.h"

namespace qem::till {

// Sum of Amount less Drop over the shift's pay types that go into the drawer, less [Main] Float.
Currency CheckCashDropLimit();

}  // namespace qem::till
