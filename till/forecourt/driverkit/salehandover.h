#pragma once
// The posting of finished deliveries as the drivers call it. The posting implements it.

#include "till/forecourt/pacing/task.h"

#include <string>

namespace qem::till::forecourt::driverkit {

class SaleHandOver {
public:
    virtual ~SaleHandOver() = default;

    // Loads the pump's finished sale from its pump file; false when none is pending or it cannot.
    virtual bool ReadPumpSale(int pump) = 0;
    // Posts the loaded sale's remaining steps, with the posting's pauses between them; the pump is
    // reset once all are done.
    virtual pacing::Task<> CommitSale(int pump) = 0;
    // For a pump whose sale is proven by its totaliser: loads the pump's finished sale and its
    // totaliser reading from the pump file, then posts it or, when the totaliser did not move,
    // resets the pump. True when a decision was taken.
    virtual pacing::Task<bool> VerifySaleByTotes(int pump) = 0;
    // Clears the pump's sale without posting it; `reason` goes to the sale trace.
    virtual void ResetPumpAfterSale(int pump, const std::string& reason) = 0;
};

}  // namespace qem::till::forecourt::driverkit
