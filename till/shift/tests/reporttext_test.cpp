// The report's columns and the bytes of its file.

#include "till/shift/reportcolumns.h"
#include "till/shift/stationtext.h"

#include <gtest/gtest.h>

namespace qem::shift {
namespace {

struct ColumnCase {
    const char* text;
    int width;
    const char* padRight;
    const char* padCutLeft;
    const char* figure;
    const char* code;
};

TEST(ReportColumns, FillOrCutToTheWidthCountingCharactersAndNeverCutFiguresOrCodes)
{
    const ColumnCase cases[] = {
        {"ABC", 5, "ABC  ", "  ABC", "  ABC", "ABC  "},
        {"ABCDEFG", 5, "ABCDE", "ABCDE", "ABCDEFG", "ABCDEFG"},
        {"100.00", 5, "100.0", "100.0", "100.00", "100.00"},
        {"ABC", 0, "", "", "ABC", "ABC"},
        {"ABC", -2, "", "", "ABC", "ABC"},
        {"", 3, "   ", "   ", "   ", "   "},
        // An accented letter is one character however many bytes it takes.
        {"CAF\xC3\x89 NOIR", 6, "CAF\xC3\x89 N", "CAF\xC3\x89 N", "CAF\xC3\x89 NOIR", "CAF\xC3\x89 NOIR"},
        {"\xC3\x89T\xC3\x89", 5, "\xC3\x89T\xC3\x89  ", "  \xC3\x89T\xC3\x89", "  \xC3\x89T\xC3\x89", "\xC3\x89T\xC3\x89  "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.width));
        EXPECT_EQ(PadRight(c.text, c.width), c.padRight);
        EXPECT_EQ(PadCutLeft(c.text, c.width), c.padCutLeft);
        EXPECT_EQ(figureColumn(c.text, c.width), c.figure);
        EXPECT_EQ(codeColumn(c.text, c.width), c.code);
    }
}

TEST(StationText, IsTheEightBitSetWithCrLfAndAQuestionMarkForWhatItLacks)
{
    struct Case {
        const char* utf8;
        const char* bytes;
    };
    const Case cases[] = {
        {"Cash 100.00", "Cash 100.00"},
        {"CAF\xC3\x89", "CAF\xC9"},
        {"\xE2\x82\xAC 5", "\x80 5"},                  // the euro sign has its own byte
        {"\xE2\x80\x9Cquoted\xE2\x80\x9D", "\x93quoted\x94"},
        {"\xE6\xBC\xA2", "?"},                         // a character the set lacks
        {"A\xFF" "B", "A?B"},                          // a stray byte
        {"\xC3", "?"},                                 // a cut-off sequence
    };
    for (const auto& c : cases)
        EXPECT_EQ(toStationCharacters(c.utf8), c.bytes) << c.utf8;
    EXPECT_EQ(stationTextLines({"  ", "CAF\xC3\x89", ""}), "  \r\nCAF\xC9\r\n\r\n");
}

}  // namespace
}  // namespace qem::shift
