/*
 * Clears the pending flag before touching the tile, and swallows whatever the optional ShowPrePay
 * link throws, so a display failure cannot leave a used preset pending.
 */
#include "till/forecourt/driverkit/presets.h"

namespace qem::till::forecourt::driverkit {

void presetTaken(DriverContext& context, int pump) noexcept
{
    context.pumps[pump].PumpPresetPending = false;
    try {
        if (context.links.ShowPrePay)
            context.links.ShowPrePay("NoPay", pump, "");
    } catch (...) {
        // The tile's caption is a display only.
    }
}

void dropPreset(DriverContext& context, DriverVoice& voice, int pump) noexcept
{
    presetTaken(context, pump);
    voice.notice(pump, BadAmountNotice);
}

}  // namespace qem::till::forecourt::driverkit
