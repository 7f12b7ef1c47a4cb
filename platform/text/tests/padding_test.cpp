/*
 * Checks two pairs of padding functions that differ in the width they reach. PadLeft and PadRight
 * add at least one blank and fill to one more than the width, while ReportPadLeft and
 * ReportPadRight fill to the width itself and may add nothing. Both pairs count characters, not
 * bytes, and leave long texts whole.
 */
#include "platform/text/padding.h"

#include <gtest/gtest.h>

namespace qem::text {
namespace {

struct PadCase {
    const char* text;
    int width;
    const char* left;
    const char* right;
};

TEST(Padding, FillsToOneMoreThanTheWidthAndAlwaysAddsABlank)
{
    // "3" at width 2 fills to three characters. A text at or above the width, or a width of zero
    // or less, still gets its one blank.
    const PadCase cases[] = {
        {"3", 2, "  3", "3  "},
        {"12", 2, " 12", "12 "},
        {"123.45", 8, "   123.45", "123.45   "},
        {"123456789", 8, " 123456789", "123456789 "},  // longer than the width: never cut
        {"12345678", 8, " 12345678", "12345678 "},     // exactly the width
        {"", 2, "   ", "   "},
        {"abc", 0, " abc", "abc "},
        {"abc", -5, " abc", "abc "},
        // An accented letter is one character, whatever its bytes.
        {"JOS\u00c9", 5, "  JOS\u00c9", "JOS\u00c9  "},
        {"CR\u00c8ME", 4, " CR\u00c8ME", "CR\u00c8ME "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PadLeft(c.text, c.width), c.left) << '"' << c.text << "\" " << c.width;
        EXPECT_EQ(PadRight(c.text, c.width), c.right) << '"' << c.text << "\" " << c.width;
    }
}

TEST(Padding, ReceiptItemLineOfTextsWithinTheirWidthsIsFortyCharacters)
{
    // Each field is one wider than its argument, so the line adds up to 1 + 3 + 3 + 14 + 8 + 11 =
    // 40.
    const std::string line = " " + PadRight("3", 2) + PadRight("1", 2) + PadRight("UNLEADED 95", 13)
        + PadRight("15.20", 7) + PadLeft("123.45", 10);
    EXPECT_EQ(line, " 3  1  UNLEADED 95   15.20        123.45");
    // size() counts bytes, which equals the characters here because the texts are plain ASCII.
    EXPECT_EQ(line.size(), 40u);
}

TEST(Padding, ReportColumnsFillToExactlyTheWidthAndNeverCut)
{
    // An empty text at width 3 gives three blanks, where PadLeft would give four. The accented
    // letter of the last row takes two bytes but counts once, so two blanks bring it to six.
    const PadCase cases[] = {
        {"ABC", 5, "  ABC", "ABC  "},
        {"ABCDE", 5, "ABCDE", "ABCDE"},
        {"ABCDEFG", 5, "ABCDEFG", "ABCDEFG"},
        {"12,345.67", 8, "12,345.67", "12,345.67"},  // a figure wider than its column prints whole
        {"", 3, "   ", "   "},
        {"ABC", 0, "ABC", "ABC"},
        {"ABC", -2, "ABC", "ABC"},
        {"CAF\xC3\x89", 6, "  CAF\xC3\x89", "CAF\xC3\x89  "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ReportPadLeft(c.text, c.width), c.left) << '"' << c.text << "\" " << c.width;
        EXPECT_EQ(ReportPadRight(c.text, c.width), c.right) << '"' << c.text << "\" " << c.width;
    }
}

}  // namespace
}  // namespace qem::text
