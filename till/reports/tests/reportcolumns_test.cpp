// Columns and number texts of the printed reports.

#include "till/reports/reportcolumns.h"

#include "platform/text/regionalsettings.h"

#include <gtest/gtest.h>

namespace qem::till::reports {
namespace {

TEST(ReportColumns, CutAndJoinCountCharacters)
{
    // C3 89 is one character in UTF-8, so a cut to 4 characters keeps five bytes; counting bytes
    // would split the last letter.
    EXPECT_EQ(cutTo("CAF\xC3\x89 LATTE", 4), "CAF\xC3\x89");
    EXPECT_EQ(cutTo("WINE GUMS 100G EXTRA", 12), "WINE GUMS 10");
    EXPECT_EQ(cutTo("GUM", 12), "GUM");
    EXPECT_EQ(joinColumns({"A ", "B", " C"}), "A  B  C");
}

TEST(ReportColumns, NumberTextsRoundToTheirDigitsWithTheRegionalSeparators)
{
    text::RegionalSettings comma;
    comma.thousandSeparator = ".";
    comma.decimalSeparator = ",";
    // The number texts take their separators from the settings in force at the call, so this
    // object has to outlive the checks below.
    const text::ScopedRegionalSettings regional(comma);

    EXPECT_EQ(grouped(1234567.891, 10, 3), "1.234.567,891");
    EXPECT_EQ(grouped(123.456, 3, 2), "123,00");  // three significant digits first
    // Unlike grouped, fixed puts no separator between the thousands.
    EXPECT_EQ(fixed(1234567.891, 10, 2), "1234567,89");
    EXPECT_EQ(fixed(12.0, 8, 1), "12,0");
    EXPECT_EQ(money(text::Currency::fromDouble(2776.389)), "2.776,39");
    EXPECT_EQ(plain(12), "12");
    EXPECT_EQ(plain(12.5), "12,5");
    EXPECT_EQ(whole(12.4), "12");
    EXPECT_EQ(whole(12.6), "13");
    EXPECT_EQ(whole(-3), "-3");
}

}  // namespace
}  // namespace qem::till::reports
