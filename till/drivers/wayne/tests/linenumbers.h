#pragma once
// Pump and hose numbers the tests know to be on the line.

#include "till/drivers/wayne/address.h"

namespace qem::till::drivers::wayne::testing {

inline LinePump linePump(int number) { return *LinePump::of(number); }
inline LineHose lineHose(int number) { return *LineHose::of(number); }

}  // namespace qem::till::drivers::wayne::testing
