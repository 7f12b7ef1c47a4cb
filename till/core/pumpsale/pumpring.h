#pragma once
// The ring window's logic (TfrmRing): a pump's stacked deliveries in DispData Display, and taking
// one of them into the open sale as a fuel line. The delivery leaves the stack and becomes the
// sale line in one transaction, so it is always in exactly one of the two places.

#include "platform/text/currency.h"
#include "till/core/sale/opensale.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qem::till::core::pumpsale {

// The settings the account-sale rule reads.
struct PumpRingSettings {
    bool TaggingEnabled = false;
    bool UlmaqMode = false;
};

// One row of the ring window's grid.
struct StackedDelivery {
    int Number = 0;
    std::string Time;  // regional long time format
    std::string Attendant;
    std::string FuelType;
    text::Currency UnitCost;  // "PPL"
    double Quantity = 0;  // "Liters"
    text::Currency TotalCurr;  // "Money"
};

// The pump's deliveries waiting on its stack, in stack order.
std::vector<StackedDelivery> pumpStack(int pump);

enum class TakeOutcome {
    Taken,     // the fuel line is in the sale and the delivery off the stack
    NotFound,  // no delivery of that number (already taken elsewhere)
    Refused,   // the account-sale rule refused it (already told)
    Failed,    // a table failed; the stack and the sale are as they were
};

struct TakeResult {
    TakeOutcome outcome = TakeOutcome::NotFound;
    // The attendant whose linked items wait in Link, when the taken delivery's attendant has any.
    std::optional<double> linkedAttendant;
};

// The grade's cost per litre (`Price2`), 0 when the grade is unknown or on any failure.
text::Currency GradeCostPrice(std::string_view gradeName);

class PumpRing {
public:
    // `sale` must outlive the ring.
    PumpRing(sale::OpenSale& sale, PumpRingSettings settings) : sale_(sale), settings_(settings) {}

    // Moves the delivery with this Number from the stack into the sale; `cashierName` is the
    // logged-in cashier.
    TakeResult TakePumpSale(std::string_view number, const std::string& cashierName);

    // True when no line of the open sale is a pump line or an account line.
    static bool SaleAllowsPumpSale();

private:
    sale::OpenSale& sale_;
    PumpRingSettings settings_;
};

}  // namespace qem::till::core::pumpsale
