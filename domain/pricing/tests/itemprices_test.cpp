// The price arithmetic: the shared price table, the rounding of a worked-back markup, and results
// past money's range.

#include "domain/pricing/itemprices.h"

#include "domain/pricing/tests/pricecases.h"
#include "platform/text/convert.h"

#include <gtest/gtest.h>

namespace qem::domain::pricing::testing {
namespace {

// A terse way to write an amount as text, so that no binary fraction stands between the test and
// the four-decimal value.
text::Currency money(const char* amount) { return text::strToCurr(amount); }

// The computation the confirmed box runs; nothing computed leaves the prices as they were.
ItemPrices confirm(const PriceCase& c, MarkupRounding rounding)
{
    ItemPrices prices = pricesOf(c.before);
    // Text that is no number, such as "1l4" or "", gives none here and goes on as none, so the
    // computations themselves have to refuse it.
    const auto entered = text::tryStrToCurr(c.entered);
    const auto percent = text::tryStrToFloat(c.percent);
    switch (c.confirmed) {
    case Confirmed::UnitPrice:
        return withUnitPrice(prices, entered, percent).value_or(prices);
    case Confirmed::SellingPrice:
        return withSellingPrice(prices, entered, percent, rounding).value_or(prices);
    case Confirmed::Cost:
        // The cost is set before the markup is looked at, so value_or(prices) returns the new cost
        // even when the markup box holds no number. The dereference relies on each Cost row of the
        // table having a numeric `entered`.
        prices.cost = *entered;
        return withMarkup(prices, percent).value_or(prices);
    }
    return prices;
}

TEST(ItemPrices, ThePriceTableHoldsWhateverTheMarkupsRounding)
{
    for (const MarkupRounding rounding : {MarkupRounding{}, MarkupRounding{.decimals = 2}}) {
        for (const PriceCase& c : priceCases()) {
            SCOPED_TRACE(c.what);
            EXPECT_EQ(confirm(c, rounding), pricesOf(c.after)) << "to " << rounding.decimals << " decimals";
        }
    }
}

TEST(ItemPrices, TheMarkupWorkedBackFromAPriceIsRoundedAsAsked)
{
    using enum MarkupRounding::Halves;
    struct Case {
        const char* cost;
        const char* price;  // at a VAT rate of 0, with and without VAT alike
        double wholeToEven;
        double wholeAwayFromZero;
        double twoDecimals;
    };
    // 1 ÷ 8 × 100 is 12.5, a tie: 12 is the even neighbour, 13 the one away from zero. 3 ÷ 8 × 100
    // is 37.5, where both rules meet at 38.
    const Case cases[] = {
        {"8.00", "9.00", 12, 13, 12.5},
        {"8.00", "7.00", -12, -13, -12.5},
        {"8.00", "11.00", 38, 38, 37.5},
        {"3.00", "4.00", 33, 33, 33.33},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.price) + " on " + c.cost);
        const auto markupAt = [&c](MarkupRounding rounding) {
            return withSellingPrice({.cost = money(c.cost)}, money(c.price), 0.0, rounding)->markup;
        };
        EXPECT_EQ(markupAt({.decimals = 0, .halves = ToEven}), c.wholeToEven);
        EXPECT_EQ(markupAt({.decimals = 0, .halves = AwayFromZero}), c.wholeAwayFromZero);
        // 33.33 has no exact binary form, so this comparison allows a few units in the last place;
        // whole numbers compare exactly.
        EXPECT_DOUBLE_EQ(markupAt({.decimals = 2}), c.twoDecimals);
    }
}

TEST(ItemPrices, AResultPastMoneysRangeComputesNothing)
{
    // For the first and last call the amount to add is 1000 × 1e300 ÷ 100 = 1e301, still a finite
    // double, so a check for infinity alone would not catch it.
    EXPECT_FALSE(withUnitPrice({}, money("1000.00"), 1e300));
    EXPECT_FALSE(withSellingPrice({}, money("1000.00"), 1e300, {}));
    EXPECT_FALSE(withMarkup({.cost = money("1000.00")}, 1e300));
}

}  // namespace
}  // namespace qem::domain::pricing::testing
