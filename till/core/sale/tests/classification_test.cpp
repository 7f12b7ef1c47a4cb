/*
 * Checks the sale rules that need no database: how a typed code is classified, how a weighed item
 * is priced, how sale lines are added up and which invoice numbers have a successor. The tests
 * call the functions directly with small hand-made inputs, and the expected amounts are worked out
 * from those inputs. Money is written as text and converted by the helper at the top, so that no
 * amount passes through a binary fraction.
 */
#include "platform/text/convert.h"
#include "platform/text/regionalsettings.h"
#include "till/core/sale/invoicecounter.h"
#include "till/core/sale/opensale.h"
#include "till/core/sale/salecalculation.h"
#include "till/core/sale/shoplines.h"

#include <gtest/gtest.h>

namespace qem::till::core::sale {
namespace {

text::Currency money(const char* text) { return text::strToCurr(text); }

TEST(CodeClassification, DecidesBetweenPumpProductAndNothing)
{
    // The rows probe the borders. The same code changes its kind with the number of pumps: 32 is a
    // pump number on a till with 32 pumps but lies beyond the pumps on one with 8. With 32 pumps,
    // 33 is already a product.
    struct Case {
        const char* text;
        int pumpCount;
        CodeKind kind;
    };
    const Case cases[] = {
        {"", 8, CodeKind::Empty},
        {"0", 8, CodeKind::PumpNumber},  // the till then finds nothing outstanding
        {"8", 8, CodeKind::PumpNumber},
        {"9", 8, CodeKind::BeyondPumps},
        {"32", 8, CodeKind::BeyondPumps},
        {"32", 32, CodeKind::PumpNumber},
        {"33", 32, CodeKind::Product},
        {"6001234567890", 4, CodeKind::Product},
        {"12a", 4, CodeKind::NotANumber},
    };
    for (const auto& c : cases)
        EXPECT_EQ(classifyCode(c.text, c.pumpCount), c.kind) << '"' << c.text << "\" with " << c.pumpCount;
}

TEST(WeighedItem, PricedByTheBarCodeAndWeighedByCostAndMarkup)
{
    // Default settings are put in force for this scope, since both the expected amounts and
    // weighedPrice use the decimal separator.
    const text::ScopedRegionalSettings regional{text::RegionalSettings{}};
    // Characters 8-10 are whole units, 11-12 cents; the seventh and the thirteenth are not used.
    EXPECT_EQ(weighedPrice("1234569012347"), money("12.34"));
    // Four characters leave both slices empty, so only the separator is left to convert.
    EXPECT_THROW(weighedPrice("1234"), text::ConvertError);

    // The arguments are the price, the VAT rate in percent, the cost of a kilogram and the markup
    // in percent.
    const WeighedAmounts amounts = weighItem(money("12.34"), 15, money("80.00"), 25);
    EXPECT_EQ(amounts.totalCurr, money("12.34"));
    EXPECT_EQ(amounts.unitCost, money("10.7304"));  // 12.34 x 100 / 115
    EXPECT_EQ(amounts.vat, money("1.6096"));
    ASSERT_TRUE(amounts.kilograms);
    EXPECT_DOUBLE_EQ(*amounts.kilograms, 0.107);  // 107.304 g at 0.10 a gram
    EXPECT_EQ(*amounts.purcCost, money("8.5843"));
}

TEST(WeighedItem, WithoutCostPriceSellsAtItsPriceWithoutWeight)
{
    // A default Currency is zero, which makes the gram price zero. Weight and purchase cost must
    // then both stay empty while the price survives.
    const WeighedAmounts amounts = weighItem(money("12.34"), 15, text::Currency{}, 25);
    EXPECT_EQ(amounts.totalCurr, money("12.34"));
    EXPECT_FALSE(amounts.kilograms);
    EXPECT_FALSE(amounts.purcCost);
}

// Builds a line with only the fields set here; the other fields keep their defaults, so FuelSale
// has to be set by the tests that need it.
SaleTempLine shopLine(const char* saleType, double quantity, const char* unit, const char* vat, const char* total)
{
    SaleTempLine line;
    line.SaleType = saleType;
    line.Quantity = quantity;
    line.UnitCost = money(unit);
    line.VAT = money(vat);
    line.TotalCurr = money(total);
    return line;
}

TEST(SaleCalculation, CountsEachKindOfLineItsOwnWay)
{
    SaleTempLine fuel = shopLine("Cash", 15.92, "100.00", "0", "100.00");
    fuel.FuelSale = true;
    fuel.Description = "UNLEADED 95";
    const std::vector<SaleTempLine> lines{
        shopLine("Sundry", 3, "9.60", "1.44", "11.04"),      // by count
        shopLine("Combo", 1, "0", "0", "0"),                 // a pack's header carries nothing
        shopLine("Weight", 0.107, "10.7304", "1.6096", "12.34"),  // amounts of the whole line
        shopLine("Other", 2, "5.00", "0.75", "5.75"),        // counts nothing
        fuel,
    };
    const SaleCalculation calc = calculateSale(lines);
    // The Sundry line counts three times, 3 x 9.60 = 28.80, while Weight and fuel add their
    // amounts once although their quantities are 0.107 and 15.92. The Other line's 5.00 must not
    // appear.
    EXPECT_EQ(calc.totals.runningSubTotal, money("28.80") + money("10.7304") + money("100.00"));
    EXPECT_EQ(calc.totals.runningVat, money("4.32") + money("1.6096"));
    EXPECT_EQ(calc.totals.runningTotal, money("33.12") + money("12.34") + money("100.00"));
    // lineAmount is that of the last line, here the fuel, so the order of the vector matters to
    // this check.
    EXPECT_EQ(calc.totals.lineAmount, money("100.00"));
    EXPECT_TRUE(calc.lastLineIsFuel);
    EXPECT_EQ(calc.fuelDescription, "UNLEADED 95");
    EXPECT_DOUBLE_EQ(calc.litres, 15.92);
}

TEST(SaleCalculation, FollowsTheLastLineForTheFlashingLabelAndFuelData)
{
    SaleTempLine fuel = shopLine("Cash", 10, "50.00", "0", "50.00");
    fuel.FuelSale = true;
    // The pack header comes last and has no amount. The fuel data must therefore be empty although
    // a fuel line is present, while the running total still includes its 50.00.
    const SaleCalculation calc = calculateSale({fuel, shopLine("Combo", 1, "0", "0", "0")});
    EXPECT_FALSE(calc.lastLineHasAmount);
    EXPECT_TRUE(calc.anyLineHasAmount);
    EXPECT_FALSE(calc.lastLineIsFuel);
    EXPECT_TRUE(calc.fuelDescription.empty());
    EXPECT_EQ(calc.totals.runningTotal, money("50.00"));
}

TEST(InvoiceCounter, OnlyAWholeNumberHasANext)
{
    EXPECT_EQ(nextInvoiceNumber("1041"), 1042);
    EXPECT_EQ(nextInvoiceNumber("0"), 1);
    // Signs, spaces, fractions and trailing letters are all refused, not cut off. The last value
    // has twenty digits and is too large for a 64-bit integer.
    for (const char* bad : {"", "12a", "1.5", " 12", "-3", "99999999999999999999"})
        EXPECT_THROW(nextInvoiceNumber(bad), InvoiceNumberError) << '"' << bad << '"';
}

}  // namespace
}  // namespace qem::till::core::sale
