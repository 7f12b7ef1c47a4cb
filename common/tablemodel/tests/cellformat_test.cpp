// A value as a grid cell shows it, by the column's format and the station's regional settings.

#include "common/tablemodel/cellformat.h"

#include "platform/text/regionalsettings.h"

#include <gtest/gtest.h>

namespace qem::tablemodel::testing {
namespace {

// Builds a money value from ten-thousandths: 276000 is 27.60.
db::Value money(std::int64_t tenThousandths) { return db::Value::money({tenThousandths}); }

TEST(CellFormat, EachFormatReadsTheValueAsTheStationShowsIt)
{
    // Both separators and the number of decimals differ from the default settings, so a format
    // that ignored the current ones would be caught.
    text::RegionalSettings commaDecimals;
    commaDecimals.decimalSeparator = ",";
    commaDecimals.thousandSeparator = " ";
    commaDecimals.currencyDecimals = 3;
    struct Case {
        const char* rule;
        db::Value value;
        CellFormat format;
        // Expected under default settings; withCommaDecimals holds the same cell's text under the
        // settings above.
        const char* shown;
        const char* withCommaDecimals;
    };
    // The rounding case has a different outcome in each column: 12345 is 1.2345, which gives 1.23
    // at two decimals, but at three it is an exact half and goes up to 1,235.
    const Case cases[] = {
        {"text as the engine gives it", db::Value("COLA 2L"), CellFormat::Text, "COLA 2L", "COLA 2L"},
        {"a logical as text", db::Value(true), CellFormat::Text, "True", "True"},
        {"a blank text stays empty", db::Value(), CellFormat::Text, "", ""},
        {"a whole number without decimals", db::Value(101.0), CellFormat::Number, "101", "101"},
        {"a number with the regional point", db::Value(2.5), CellFormat::Number, "2.5", "2,5"},
        {"a blank number as 0", db::Value(), CellFormat::Number, "0", "0"},
        {"an amount with the currency decimals", money(276000), CellFormat::Amount, "27.60", "27,600"},
        {"an amount rounds half away from zero", money(12345), CellFormat::Amount, "1.23", "1,235"},
        {"a large amount stays ungrouped", money(12345670000), CellFormat::Amount, "1234567.00", "1234567,000"},
        {"a blank amount as 0", db::Value(), CellFormat::Amount, "0.00", "0,000"},
        {"money with the symbol, grouped", money(12345670000), CellFormat::Currency, "R 1,234,567.00",
         "R 1 234 567,000"},
        {"negative money in the negative format", money(-276000), CellFormat::Currency, "-R 27.60", "-R 27,600"},
        {"blank money as 0", db::Value(), CellFormat::Currency, "R 0.00", "R 0,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        {
            // The inner braces end the scope of these settings before the second set is put in
            // place, so the two do not overlap.
            text::ScopedRegionalSettings regional{text::RegionalSettings{}};
            EXPECT_EQ(cellText(c.value, c.format), c.shown);
        }
        text::ScopedRegionalSettings regional{commaDecimals};
        // The same value is simply asked for again, as cellText looks up the current settings at
        // each call.
        EXPECT_EQ(cellText(c.value, c.format), c.withCommaDecimals);
    }
}

}  // namespace
}  // namespace qem::tablemodel::testing
