/*
 * Forwards a payment's calls to the real devices; the drawer goes through slot 1 and the receipt
 * printer's key.
 */
#include "till/core/payment/paymentdevices.h"

namespace qem::till::core::payment {

void TillPaymentDevices::openReceiptDrawer() { drawer_.OpenCashDrawer(1, qem::settings::qempos::Printers::Receipt); }

void TillPaymentDevices::ShowChange(text::Currency tendered, text::Currency change)
{
    pole_.ShowChange(tendered, change);
}

}  // namespace qem::till::core::payment
