#pragma once
// The sales calculation over the lines of the open sale, free of tables and screens.

#include "till/core/sale/saletempline.h"
#include "till/core/sale/saletotals.h"

#include <string>
#include <vector>

namespace qem::till::core::sale {

struct SaleCalculation {
    SaleTotals totals;
    bool lastLineHasAmount = false;
    bool anyLineHasAmount = false;
    // The last line's fuel data, empty when the last line is not a fuel line.
    std::string fuelDescription;
    double litres = 0;
    text::Currency pumpTotal;
    bool lastLineIsFuel = false;
};

SaleCalculation calculateSale(const std::vector<SaleTempLine>& lines);

}  // namespace qem::till::core::sale
