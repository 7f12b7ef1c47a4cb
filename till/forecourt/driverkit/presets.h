#pragma once
// A cashier's pre-pay at the pump, as every maker's driver handles it: the pump takes the preset
// once, and a preset its protocol cannot carry is dropped rather than cut. Either way the pump's
// tile gives up the pre-paid amount.

#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/driverkit/drivervoice.h"

namespace qem::till::forecourt::driverkit {

// The tile's notice for a preset the pump's protocol cannot carry.
inline constexpr const char* BadAmountNotice = "Bad Amount!";

// The pump took the pending preset: it is used up.
void presetTaken(DriverContext& context, int pump) noexcept;

// The pending preset cannot go to the pump: the cashier sets one that fits, told by the tile's
// notice. What could not be sent, and why, is the driver's to log.
void dropPreset(DriverContext& context, DriverVoice& voice, int pump) noexcept;

}  // namespace qem::till::forecourt::driverkit
