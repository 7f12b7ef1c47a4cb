#pragma once
// The posting of finished deliveries as the drivers call it. The posting implements it.

#include <string>

namespace qem {

class SaleHandOver {
public:
    virtual ~SaleHandOver() = default;

    // Loads the pump's finished sale from its pump file; false when none is pending or it cannot.
    virtual bool ReadPumpSale(int pump) = 0;
    // Posts the loaded sale's remaining steps; the pump is reset once all are done.
    virtual void CommitSale(int pump) = 0;
    // Clears the pump's sale without posting it; `reason` goes to the sale trace.
    virtual void ResetPumpAfterSale(int pump, const std::string& reason) = 0;
};

}  // namespace qem
