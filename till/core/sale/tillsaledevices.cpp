#include "till/core/sale/tillsaledevices.h"

namespace qem::till {

void TillSaleDevices::SignalSoundEvent(int event) { sounds_.SignalSoundEvent(event); }

void TillSaleDevices::ShowPoleItem(std::string_view description, Currency lineAmount, Currency saleTotal)
{
    pole_.ShowItem(description, lineAmount, saleTotal);
}

// The idle text comes back with the display's idle timer.
void TillSaleDevices::StartPoleIdle() { pole_.Timer1.start(); }

}  // namespace qem::till
