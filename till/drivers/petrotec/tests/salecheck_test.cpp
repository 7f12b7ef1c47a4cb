// The sale check: litres at the hose's price within one unit of the money, in money arithmetic.

#include "till/drivers/petrotec/salecheck.h"
#include "till/drivers/petrotec/tests/amounts.h"

#include <gtest/gtest.h>

namespace qem::till::drivers::petrotec {
namespace {

using K = MessageKind;


struct CheckCase {
    K kind;
    double litres;
    text::Currency ppl, money;
    std::optional<Reject> refusal;
    text::Currency difference;  // litres x price - money, when taken
};

TEST(SaleCheck, TakesASaleWithinOneUnitOfMoney)
{
    const CheckCase cases[] = {
        {K::FiveDigitSale, 20.0, cents(1000), cents(20090), std::nullopt, cents(-90)},
        {K::FiveDigitSale, 20.0, cents(1000), cents(20150), Reject::AmountsDisagree, {}},
        {K::FiveDigitSale, 20.0, cents(1000), cents(19900), std::nullopt, cents(100)},  // exactly 1
        {K::FiveDigitSale, 20.0, cents(1000), cents(19899), Reject::AmountsDisagree, {}},
        {K::SixDigitLostSale, 12.34, cents(1299), tenThousandths(1602966), std::nullopt, tenThousandths(0)},  // 12.34 x 12.99
        {K::StandAloneSale, 0.01, cents(1000), cents(10), std::nullopt, cents(0)},
        // Only the 6-digit sales round the difference (two decimals, three digits) first.
        {K::SixDigitSale, 2.004, cents(100), cents(100), std::nullopt, cents(100)},     // 1.004 is 1.00
        {K::SixDigitSaleT, 2.004, cents(100), cents(100), std::nullopt, cents(100)},
        {K::FiveDigitSale, 2.004, cents(100), cents(100), Reject::AmountsDisagree, {}},
        {K::SixDigitSale, 2.006, cents(100), cents(100), Reject::AmountsDisagree, {}},  // 1.006 is 1.01
        {K::SixDigitSale, 1020.0, cents(100), cents(100), Reject::AmountsDisagree, {}},
        // Nothing is taken without litres, money and a price.
        {K::FiveDigitSale, 0.0, cents(1000), cents(20000), Reject::MissingValue, {}},
        {K::FiveDigitSale, 20.0, cents(1000), text::Currency(), Reject::MissingValue, {}},
        {K::FiveDigitSale, 20.0, text::Currency(), cents(20000), Reject::MissingValue, {}},
        {K::FiveDigitSale, 20.0, cents(-1000), cents(-20000), Reject::MissingValue, {}},
    };
    for (const CheckCase& c : cases) {
        const auto checked = checkSale(c.kind, common::Sale{c.ppl, c.litres, c.money});
        if (c.refusal) {
            ASSERT_FALSE(checked) << c.litres << " " << c.money;
            EXPECT_EQ(checked.reason(), *c.refusal) << c.litres << " " << c.money;
        } else {
            ASSERT_TRUE(checked) << c.litres << " " << c.money << ": " << describe(checked.reason());
            EXPECT_EQ(*checked, c.difference) << c.litres << " " << c.money;
        }
    }
}

TEST(SaleCheck, ReadsTheFramesDigitsByTheCountryCodes)
{
    // Region A, comma code 1: litre digits 02000 are 20.00 litres, money digits 20000 are 200.00.
    const auto sale = decodeMessage(":EA0200020000135\r\n", CheckRule::Xor);
    ASSERT_TRUE(sale);
    const common::Sale amounts = amountsOf(*sale, 'A', '1', cents(1000));
    EXPECT_EQ(amounts, (common::Sale{cents(1000), 20.0, cents(20000)}));
    EXPECT_TRUE(checkSale(sale->kind, amounts));
    // The same frame without the litre comma is 2000 litres, which 200.00 does not pay for.
    EXPECT_EQ(checkSale(sale->kind, amountsOf(*sale, 'A', '0', cents(1000))).reason(), Reject::AmountsDisagree);
}

}  // namespace
}  // namespace qem::till::drivers::petrotec
