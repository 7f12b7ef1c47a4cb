#pragma once
// The forecourt on the till's main screen and what the sale and the keys do with the pumps.

#include "till/app/ui/tillforecourt.h"

namespace qem::till::app {

class TillSaleDesk;

// Creates the screen's forecourt (without its protocol host) and ties it to the sale and the
// keys. `screen` and `desk` must outlive what they are tied to.
TillForecourt& attachForecourt(TMainScreen& screen, TillSaleDesk& desk, TillForecourtServices services);

}  // namespace qem::till::app
