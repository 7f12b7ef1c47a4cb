/*
 * Lays out short texts and compares the page dumps, which checks position, size, font and text
 * together. Positions are tenths of a millimetre from the paper's corner. One test runs a table of
 * texts on a small printable area, the other changes font, paper and margins.
 */
#include "platform/report/textdocument.h"

#include <gtest/gtest.h>

#include <string>

namespace qem::report {
namespace {

// A sheet whose printable height holds three lines of the 10 pt font (1.2 em = 42.3 tenths).
PageSetup threeLineSetup()
{
    PageSetup setup;
    // The A4 page is 2970 high, so 130 is left between the margins: 130 / 42.3 = 3.07, three
    // lines.
    setup.margins = Margins{100, 100, 100, 2740};
    return setup;
}

struct DocumentCase {
    const char* rule;
    std::string text;
    std::string dump;
};

TEST(TextDocumentPages, LaysTextOutOnAFixedPitchGrid)
{
    // The third line starts at 100 + 84.67, rounded to 185. Adding up rounded heights of 42 would
    // give 184.
    const DocumentCase cases[] = {
        {"an empty text is one empty page", "", "page 1\n"},
        {"lines go down the page with their columns",
         "Fuel      Litres\r\nDiesel     12.50\r\n",
         "page 1\n"
         "text 100,100 1900x42 L [DejaVu Sans Mono 10] \"Fuel      Litres\"\n"
         "text 100,142 1900x42 L [DejaVu Sans Mono 10] \"Diesel     12.50\"\n"},
        {"a form feed starts a page", "a\fb\f",
         "page 1\n"
         "text 100,100 1900x42 L [DejaVu Sans Mono 10] \"a\"\n"
         "page 2\n"
         "text 100,100 1900x42 L [DejaVu Sans Mono 10] \"b\"\n"},
        {"lines past the last of a page go on at the top of the next", "1\n2\n3\n4",
         "page 1\n"
         "text 100,100 1900x42 L [DejaVu Sans Mono 10] \"1\"\n"
         "text 100,142 1900x42 L [DejaVu Sans Mono 10] \"2\"\n"
         "text 100,185 1900x42 L [DejaVu Sans Mono 10] \"3\"\n"
         "page 2\n"
         "text 100,100 1900x42 L [DejaVu Sans Mono 10] \"4\"\n"},
    };
    for (const DocumentCase& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(dumpPages(textDocumentPages(c.text, threeLineSetup())), c.dump);
    }
}

TEST(TextDocumentPages, TheGridFollowsTheFontAndThePagesKeepTheSetup)
{
    PageSetup landscape = threeLineSetup();
    landscape.paper = Paper::Letter;
    landscape.orientation = Orientation::Landscape;
    landscape.margins = Margins{50, 80, 50, 80};
    // 12 pt: lines 50.8 tenths apart, columns 25.4 wide.
    const auto pages = textDocumentPages("x\n\ny", landscape, fixedPitchFont(12));
    // The empty line draws nothing but takes its place, so y lands at 80 + 2 x 50.8 = 181.6,
    // rounded to 182. The width is 2794 - 50 - 50 = 2694.
    EXPECT_EQ(dumpPages(pages),
              "page 1\n"
              "text 50,80 2694x51 L [DejaVu Sans Mono 12] \"x\"\n"
              "text 50,182 2694x51 L [DejaVu Sans Mono 12] \"y\"\n");
    ASSERT_EQ(pages.size(), 1U);
    EXPECT_EQ(pages[0].setup.pageWidth(), 2794);
}

}  // namespace
}  // namespace qem::report
