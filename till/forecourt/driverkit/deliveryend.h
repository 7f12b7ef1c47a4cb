#pragma once
// The end of a delivery as every driver hands it to the posting. While the pump's file holds a
// delivery not yet posted (SaleOK 0, IdleToDisp 1), the sale is read from the pump once and stored
// with step One; from then on, at this and every later poll until the pump has been reset, the
// posting loads it (ReadPumpSale) and posts its remaining steps (CommitSale). A restart between
// any two of these resumes where the file says.

#include "domain/pumpfile/pumpfile.h"
#include "platform/text/currency.h"
#include "till/forecourt/driverkit/drivercontext.h"
#include "till/forecourt/pacing/task.h"

#include <functional>
#include <optional>

namespace qem::till::forecourt::driverkit {

struct PumpSaleData {
    text::Currency money;
    double liter = 0.0;
    text::Currency ppl;
    // What the driver keeps in the pump's file in the same write as the sale, so that a restart
    // finds both or neither (a hose still to be cleared).
    domain::pumpfile::PumpFileChanges alongside{};
};

using SaleFromPump = std::function<pacing::Task<std::optional<PumpSaleData>>()>;

// `readFromPump` asks the pump for its sale; nothing when the pump gave no usable answer, in
// which case it is asked again at the next poll. True when the sale went to CommitSale.
pacing::Task<bool> handOverFinishedDelivery(DriverContext& context, int pump, SaleFromPump readFromPump);

// The same past the SaleOK gate, for a protocol whose own poll tells that the pump holds a
// finished delivery: the sale is read unless step One is stored, then posted.
pacing::Task<bool> captureAndPostDelivery(DriverContext& context, int pump, SaleFromPump readFromPump);

}  // namespace qem::till::forecourt::driverkit
