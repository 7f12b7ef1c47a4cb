#include "till/core/payment/paymentdevices.h"

namespace qem::till {

void TillPaymentDevices::openReceiptDrawer() { drawer_.OpenCashDrawer(1, qempos::Printers::Receipt); }

void TillPaymentDevices::ShowChange(Currency tendered, Currency change) { pole_.ShowChange(tendered, change); }

}  // namespace qem::till
