#include "till/core/sale/tillsaledevices.h"

namespace qem::till::core::sale {

void TillSaleDevices::SignalSoundEvent(int event) { sounds_.SignalSoundEvent(event); }

void TillSaleDevices::ShowPoleItem(std::string_view description, text::Currency lineAmount, text::Currency saleTotal)
{
    pole_.ShowItem(description, lineAmount, saleTotal);
}

// The idle text comes back with the display's idle timer.
void TillSaleDevices::StartPoleIdle() { pole_.Timer1.start(); }

}  // namespace qem::till::core::sale
