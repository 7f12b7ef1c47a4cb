#pragma once
// The shift's void tables in TempData: `Void` takes one row for every line or open sale taken off,
// `SaleVoid` one for every completed receipt voided. Each row is numbered by its own counter in
// the till's settings ([Main] EndCount, SaleEndCount), which the shift close sets back to 1.

#include "domain/documents/documentcounter.h"
#include "platform/clock/localdatetime.h"
#include "platform/text/currency.h"

#include <string_view>

namespace qem::till::core::sale {

enum class VoidTable {
    OpenSale,  // Void, [Main] EndCount
    Receipt,   // SaleVoid, [Main] SaleEndCount
};

// Adds the row inside the caller's transaction; the returned advance goes to commitWithCounters,
// so the row and its number are kept or lost together.
domain::documents::CounterAdvance addVoidRow(VoidTable table, std::string_view cashier, clock::LocalDateTime now,
                                             text::Currency amount);

}  // namespace qem::till::core::sale
