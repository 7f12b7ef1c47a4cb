// The reported sale: its three digit fields and the rule that a sale with a value of 0 is none.

#include "till/drivers/common/sale.h"

#include <gtest/gtest.h>

namespace qem::till::drivers::common {
namespace {

// Each pair is a place counted from 1 and a number of digits, so the three fields cover the six
// bytes of the reply without a gap.
constexpr SaleFields ThreeFieldsOfTwo{{1, 2}, {3, 2}, {5, 2}};

TEST(SaleDigitFields, AreReadWhereTheMakerPutsThemAndRefusedWhenOneIsNotDecimal)
{
    const linecodec::Bytes reply = {0xE5, 0xE8, 0xE0, 0xE3, 0xE1, 0xE2};
    // The lower digit comes first in each field: E5 E8 reads as 85, E0 E3 as 30 and E1 E2 as 21.
    EXPECT_EQ(readSaleDigits(reply, ThreeFieldsOfTwo), (SaleDigits{85, 30, 21}));
    // These indices count from 0 and hit each field once: 0 the price, 3 the volume, 5 the money.
    for (std::size_t at : {0, 3, 5}) {
        linecodec::Bytes garbled = reply;
        garbled[at] = 0xEB;
        EXPECT_FALSE(readSaleDigits(garbled, ThreeFieldsOfTwo)) << at;
    }
}

TEST(SaleValues, ASaleIsCompleteOnlyWithAllThreeAboveZero)
{
    const text::Currency price = text::Currency::fromRaw(98500), money = text::Currency::fromRaw(246300);
    struct Case {
        Sale sale;
        bool complete;
    };
    // Each value is set to zero in turn while the other two stay good. The negative price shows
    // that the rule asks for more than zero, not merely for a value other than zero.
    const Case cases[] = {
        {{price, 2.5, money}, true},
        {{text::Currency(), 2.5, money}, false},
        {{price, 0.0, money}, false},
        {{price, 2.5, text::Currency()}, false},
        {{-price, 2.5, money}, false},
        {{}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.sale.hasAllValues(), c.complete) << c.sale.unitPrice << " " << c.sale.volume << " " << c.sale.money;
}

}  // namespace
}  // namespace qem::till::drivers::common
