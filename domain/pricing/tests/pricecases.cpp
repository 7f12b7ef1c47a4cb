/*
 * Supplies the rows that price computations are checked against, written as texts and turned into
 * ItemPrices on demand. A test takes a row from priceCases(), converts its starting prices with
 * pricesOf(), runs the computation the row names and compares the outcome with the converted
 * expected prices. When the two differ, PrintTo() writes both out field by field.
 */
#include "domain/pricing/tests/pricecases.h"

#include "platform/text/convert.h"

#include <ostream>

namespace qem::domain::pricing {

// googletest finds this overload through the namespace of its argument, so it has to stand beside
// ItemPrices and not in the nested testing namespace.
void PrintTo(const ItemPrices& prices, std::ostream* out)
{
    *out << "{cost " << prices.cost << ", markup " << prices.markup << ", profit " << prices.profit << ", unit "
         << prices.unitPrice << ", vat " << prices.vat << ", selling " << prices.sellingPrice << "}";
}

namespace testing {

ItemPrices pricesOf(const PriceTexts& texts)
{
    // The values are matched to the members of ItemPrices by position. Five of the six are
    // Currency, so two of them swapped would still compile; keep this order in step with the
    // struct.
    return {text::strToCurr(texts.cost),      text::strToFloat(texts.markup), text::strToCurr(texts.profit),
            text::strToCurr(texts.unitPrice), text::strToCurr(texts.vat),     text::strToCurr(texts.sellingPrice)};
}

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. First row: VAT 114 × 14 ÷ 114 = 14, price without VAT 114 − 14 = 100, profit 100 − 80 =
// 20, markup 20 ÷ 80 × 100 = 25. The rows that compute nothing start from non-zero prices, so a
// stray write shows; their markup of 7 does not fit a profit of 1.00 on 80.00, so working it back
// would show too.
const std::vector<PriceCase>& priceCases()
{
    // Fields:                   cost     markup  profit   unit        vat        selling
    static const std::vector<PriceCase> cases{
        {"114.00 at 14: VAT 14.0000 and 100.0000 without; on a cost of 80.00 a margin of 20.0000 and a markup of 25",
         Confirmed::SellingPrice, "114.00", "14",
         {"80.00", "7", "0", "0", "0", "0"},
         {"80.00", "25", "20.0000", "100.0000", "14.0000", "114.00"}},
        {"a cost of 0: VAT, the price without VAT and the margin, the markup left as it was",
         Confirmed::SellingPrice, "114.00", "14",
         {"0", "7", "0", "0", "0", "0"},
         {"0", "7", "100.0000", "100.0000", "14.0000", "114.00"}},
        {"100.00 without VAT at 14: VAT 14.0000 and 114.0000 with it; the margin stays",
         Confirmed::UnitPrice, "100.00", "14",
         {"80.00", "7", "5.00", "0", "0", "0"},
         {"80.00", "7", "5.00", "100.0000", "14.0000", "114.0000"}},
        {"markup 33.333 on a cost of 10.00: 13.3333 without VAT, a margin of 3.3333",
         Confirmed::Cost, "10.00", "33.333",
         {"0", "33.333", "0", "0", "0", "0"},
         {"10.00", "33.333", "3.3333", "13.3333", "0", "0"}},
        {"the cost confirmed leaves VAT and the price with VAT as they were",
         Confirmed::Cost, "80.00", "25",
         {"60.00", "25", "15.00", "75.00", "10.50", "85.50"},
         {"80.00", "25", "20.0000", "100.0000", "10.50", "85.50"}},
        {"a price with VAT that is no number computes nothing",
         Confirmed::SellingPrice, "1l4", "14",
         {"80.00", "7", "1.00", "81.00", "11.34", "92.34"},
         {"80.00", "7", "1.00", "81.00", "11.34", "92.34"}},
        {"an empty VAT rate computes nothing",
         Confirmed::SellingPrice, "114.00", "",
         {"80.00", "7", "1.00", "81.00", "11.34", "92.34"},
         {"80.00", "7", "1.00", "81.00", "11.34", "92.34"}},
        {"a VAT rate of -100 computes nothing",
         Confirmed::SellingPrice, "114.00", "-100",
         {"80.00", "7", "1.00", "81.00", "11.34", "92.34"},
         {"80.00", "7", "1.00", "81.00", "11.34", "92.34"}},
        {"a VAT rate that is no number computes nothing",
         Confirmed::UnitPrice, "100.00", "fourteen",
         {"80.00", "7", "1.00", "81.00", "11.34", "92.34"},
         {"80.00", "7", "1.00", "81.00", "11.34", "92.34"}},
        {"a markup box that is no number: the cost is stored, nothing computed",
         Confirmed::Cost, "90.00", "x",
         {"80.00", "7", "1.00", "81.00", "11.34", "92.34"},
         {"90.00", "7", "1.00", "81.00", "11.34", "92.34"}},
        {"an empty markup box: the cost is stored, nothing computed",
         Confirmed::Cost, "90.00", "",
         {"80.00", "7", "1.00", "81.00", "11.34", "92.34"},
         {"90.00", "7", "1.00", "81.00", "11.34", "92.34"}},
    };
    return cases;
}

}  // namespace testing
}  // namespace qem::domain::pricing
