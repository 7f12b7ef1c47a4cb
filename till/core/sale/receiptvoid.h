#pragma once
// The void of a completed receipt: its pay-type total and count taken back, its RepRec row marked
// "Void", a SaleVoid row, its lines back in the open sale with the effects of the sale on stock,
// shop items, special groups, histories and attendants reversed, and its SaleMast lines deleted.
// All of it is one commit over TempData, PermData and History: a table failure is thrown (for the
// window guard to tell) and changes nothing.

#include "till/core/sale/opensale.h"

#include <string_view>

namespace qem::till::core::sale {

enum class ReceiptVoidOutcome {
    NotFound,     // RepRec holds no such receipt: nothing said, nothing done
    AlreadyVoid,  // refused with a message
    Debtor,       // refused with a message
    Voided,       // the returned lines are the open sale
};

ReceiptVoidOutcome VoidSale(OpenSale& sale, std::string_view invoice);

}  // namespace qem::till::core::sale
