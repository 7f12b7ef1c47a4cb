// Columns and number texts of the printed reports.

#include "till/reports/reportcolumns.h"

#include "platform/db/database.h"
#include "platform/db/table.h"
#include "platform/text/regionalsettings.h"
#include "testing/station/tempstation.h"

#include <gtest/gtest.h>

namespace qem::reports {
namespace {

TEST(ReportColumns, PadsFillToExactlyTheWidthAndNeverCut)
{
    const struct {
        const char* text;
        int width;
        const char* right;
        const char* left;
    } cases[] = {
        {"ABC", 5, "ABC  ", "  ABC"}, {"ABCDE", 5, "ABCDE", "ABCDE"}, {"ABCDEFG", 5, "ABCDEFG", "ABCDEFG"},
        {"", 3, "   ", "   "},        {"ABC", 0, "ABC", "ABC"},       {"ABC", -2, "ABC", "ABC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReportPadRight(c.text, c.width), c.right) << c.text << " " << c.width;
        EXPECT_EQ(ReportPadLeft(c.text, c.width), c.left) << c.text << " " << c.width;
    }
    // Widths count characters, so an accented name takes the room of any other.
    EXPECT_EQ(ReportPadRight("CAF\xC3\x89", 6), "CAF\xC3\x89  ");
    EXPECT_EQ(ReportPadLeft("CAF\xC3\x89", 6), "  CAF\xC3\x89");
    EXPECT_EQ(cutTo("CAF\xC3\x89 LATTE", 4), "CAF\xC3\x89");
    EXPECT_EQ(cutTo("WINE GUMS 100G EXTRA", 12), "WINE GUMS 10");
    EXPECT_EQ(cutTo("GUM", 12), "GUM");
    EXPECT_EQ(joinColumns({"A ", "B", " C"}), "A  B  C");
}

TEST(ReportColumns, NumberTextsRoundToTheirDigitsWithTheRegionalSeparators)
{
    RegionalSettings comma;
    comma.thousandSeparator = ".";
    comma.decimalSeparator = ",";
    const ScopedRegionalSettings regional(comma);

    EXPECT_EQ(grouped(1234567.891, 10, 3), "1.234.567,891");
    EXPECT_EQ(grouped(123.456, 3, 2), "123,00");  // three significant digits first
    EXPECT_EQ(fixed(1234567.891, 10, 2), "1234567,89");
    EXPECT_EQ(fixed(12.0, 8, 1), "12,0");
    EXPECT_EQ(money(Currency::fromDouble(2776.389)), "2.776,39");
    EXPECT_EQ(plain(12), "12");
    EXPECT_EQ(plain(12.5), "12,5");
    EXPECT_EQ(whole(12.4), "12");
    EXPECT_EQ(whole(12.6), "13");
    EXPECT_EQ(whole(-3), "-3");
}

TEST(ReportColumns, FieldsReadAsTextInTheRegionalFormats)
{
    const ScopedRegionalSettings regional{RegionalSettings{}};
    const testing::TempStation station;
    db::Database folder = db::Database::fromPath(station.root());
    folder.createTable({"Sample",
                        1,
                        {{"Day", db::FieldKind::Date},
                         {"At", db::FieldKind::Time},
                         {"Number", db::FieldKind::Number},
                         {"Count", db::FieldKind::Long},
                         {"Open", db::FieldKind::Logical},
                         {"Name", db::FieldKind::Alpha, 10}},
                        {},
                        {}});
    db::Table sample(folder, "Sample");
    sample.open();
    sample.append();
    sample.fieldByName("Day").setAsString("2026-03-01");
    sample.fieldByName("At").setAsString("14:05:09");
    sample.fieldByName("Number").setAsFloat(12.5);
    sample.fieldByName("Count").setAsInteger(3);
    sample.fieldByName("Open").setAsBoolean(true);
    sample.post();

    EXPECT_EQ(fieldText(sample.fieldByName("Day")), "2026/03/01");
    EXPECT_EQ(fieldText(sample.fieldByName("At")), "02:05:09 PM");
    EXPECT_EQ(fieldText(sample.fieldByName("Number")), "12.5");
    EXPECT_EQ(fieldText(sample.fieldByName("Count")), "3");
    EXPECT_EQ(fieldText(sample.fieldByName("Open")), "True");
    EXPECT_EQ(fieldText(sample.fieldByName("Name")), "");
}

}  // namespace
}  // namespace qem::reports
