#pragma once
// TempData SaleTemp, the open sale's lines: the one place in the till that names the table, so
// the one place that appends, changes or removes its lines. The ring-up, the linked items, the
// voids, the payment and the completion call these operations. A call holds nothing between
// calls and opens no transaction: it works inside whatever transaction its caller holds, and a
// table failure is thrown for that transaction to roll back.

#include "till/core/sale/saletempline.h"
#include "till/core/sale/shoplines.h"

#include <optional>
#include <string_view>
#include <vector>

namespace qem::till::core::sale {

class SaleTempTable {
public:
    // Every line, in Number order.
    std::vector<SaleTempLine> lines() const;
    // The line with this Number, when it is still in the sale.
    std::optional<SaleTempLine> line(int number) const;
    bool empty() const;

    // A new line with these values; its other fields stay blank and it takes the next Number.
    void append(const LineValues& values);
    // Sets these fields of the line with this Number; false when there is no such line.
    bool change(int number, const LineValues& values);
    // Takes the line with this Number out; false when there is no such line.
    bool remove(int number);
    // Takes every line out.
    void clear();
};

// A text for a line's field as the cashier would type it: an empty text leaves the field blank.
db::Value typedText(std::string_view text);

}  // namespace qem::till::core::sale
