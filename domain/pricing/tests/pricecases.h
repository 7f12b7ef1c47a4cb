#pragma once
// The price table every stock item window is held to: the till's shop items run it through their
// window logic, the domain's tests through the computations themselves. The cases give no markup
// that the rounding of a worked-back markup would change.

#include "domain/pricing/itemprices.h"

#include <iosfwd>
#include <vector>

namespace qem::domain::pricing {

// Each field as it is shown.
void PrintTo(const ItemPrices& prices, std::ostream* out);

namespace testing {

// Prices as typed ("80.00", "25").
struct PriceTexts {
    const char* cost;
    const char* markup;
    const char* profit;
    const char* unitPrice;
    const char* vat;
    const char* sellingPrice;
};
ItemPrices pricesOf(const PriceTexts& texts);

enum class Confirmed {
    UnitPrice,     // `entered` is the price without VAT, `percent` the VAT rate
    SellingPrice,  // `entered` is the price with VAT, `percent` the VAT rate
    Cost,          // `entered` is the cost, stored; `percent` the markup box
};

struct PriceCase {
    const char* what;
    Confirmed confirmed;
    const char* entered;
    const char* percent;
    PriceTexts before;
    PriceTexts after;
};

const std::vector<PriceCase>& priceCases();

}  // namespace testing
}  // namespace qem::domain::pricing
