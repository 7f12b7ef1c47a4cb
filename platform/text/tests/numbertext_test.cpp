/*
 * Checks the number and money texts, which are grouped and rounded to a number of significant
 * digits before their decimals are filled in. numberText takes its decimals as an argument, while
 * moneyText takes them from the regional settings. cashierAmountText is the contrast: it puts the
 * currency symbol in front and does not shorten the amount to a precision.
 */
#include "platform/text/numbertext.h"

#include <gtest/gtest.h>

namespace qem::text {
namespace {

struct NumberCase {
    double value;
    int decimals;
    int precision;
    const char* text;
};

TEST(NumberText, GroupsRoundsToPrecisionAndKeepsTheDecimals)
{
    // ReportPrecision allows eight digits: 12345678 just fits, while 123456789 has nine and turns
    // to scientific notation.
    const NumberCase cases[] = {
        {1234.5, 2, ReportPrecision, "1,234.50"},
        {12345.67, 2, ReportPrecision, "12,345.67"},
        {1234567.891, 2, ReportPrecision, "1,234,567.90"},  // eight significant digits, then zeros
        {-1234.5, 2, ReportPrecision, "-1,234.50"},
        {0.5, 3, ReportPrecision, "0.500"},
        {45.67, 2, 3, "45.70"},
        {12345678.0, 0, ReportPrecision, "12,345,678"},
        {123456789.0, 2, ReportPrecision, "1.2345679E8"},  // more integer digits than the precision
        {1234567890123.0, 0, 13, "1,234,567,890,123"},     // an attendant number at precision 13
        {2.5, 0, ReportPrecision, "3"},
    };
    const RegionalSettings settings;
    for (const auto& c : cases)
        EXPECT_EQ(numberText(c.value, c.decimals, c.precision, settings), c.text) << c.value;
}

TEST(MoneyText, UsesTheRegionalCurrencyDecimalsAndSeparators)
{
    RegionalSettings settings;
    EXPECT_EQ(moneyText(Currency::fromRaw(12345000), ReportPrecision, settings), "1,234.50");
    // Raw -50 is -0.0050, a half that rounds away from zero to -0.01.
    EXPECT_EQ(moneyText(Currency::fromRaw(-50), ReportPrecision, settings), "-0.01");
    EXPECT_EQ(moneyText(Currency{}, ReportPrecision, settings), "0.00");
    // The amount is 12,345,678.90. Eight significant digits leave none for the decimals, so it
    // rounds up to 12,345,679 and gets zeros behind the point.
    EXPECT_EQ(moneyText(Currency::fromRaw(123456789000), ReportPrecision, settings), "12,345,679.00");
    settings.currencyDecimals = 3;
    settings.thousandSeparator = " ";
    settings.decimalSeparator = ",";
    EXPECT_EQ(moneyText(Currency::fromRaw(12345678), ReportPrecision, settings), "1 234,568");
}

TEST(CashierAmountText, IsTheSymbolTwoBlanksAndEveryDigitOfTheAmount)
{
    const RegionalSettings settings;
    // The amount that moneyText rounded above keeps its 90 cents here.
    EXPECT_EQ(cashierAmountText(Currency::fromRaw(123456789000), settings), "R  12,345,678.90");
    EXPECT_EQ(cashierAmountText(Currency{}, settings), "R  0.00");
    // The minus sign follows the symbol and its two blanks; -1.2345 is still rounded to two
    // decimals.
    EXPECT_EQ(cashierAmountText(Currency::fromRaw(-12345), settings), "R  -1.23");
}

}  // namespace
}  // namespace qem::text
