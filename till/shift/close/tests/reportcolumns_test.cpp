// The report's columns.

#include "till/shift/close/reportcolumns.h"

#include <gtest/gtest.h>

namespace qem::till::shift::close {
namespace {

// One input and the four results expected for it. Both pad columns hold the text at exactly the
// width, or empty when the width is zero or less; figure and code may run over it.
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
    // PadCutLeft pads on the left yet still keeps the first characters, so ABCDEFG at 5 gives
    // ABCDE from both cutting functions. In the escaped strings, a letter from A to F straight
    // after \x89 would be read as part of the escape.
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
        // Names the row in a failure message, since all rows share the same four checks.
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.width));
        EXPECT_EQ(PadRight(c.text, c.width), c.padRight);
        EXPECT_EQ(PadCutLeft(c.text, c.width), c.padCutLeft);
        EXPECT_EQ(text::ReportPadLeft(c.text, c.width), c.figure);
        EXPECT_EQ(text::ReportPadRight(c.text, c.width), c.code);
    }
}

}  // namespace
}  // namespace qem::till::shift::close
