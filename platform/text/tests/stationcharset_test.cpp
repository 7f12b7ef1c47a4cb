/*
 * Checks counting and cutting UTF-8 text by character, and converting it to and from the one-byte
 * code page of a station. The counting treats a multi-byte character as one, and the conversion
 * gives each character one byte. What cannot be converted becomes a question mark, but an unknown
 * code page is an error.
 */
#include "platform/text/characters.h"
#include "platform/text/stationcharset.h"

#include <gtest/gtest.h>

namespace qem::text {
namespace {

TEST(Characters, CountAndCutByCharacterNeverInsideOne)
{
    EXPECT_EQ(characterCount(""), 0u);
    EXPECT_EQ(characterCount("ABC"), 3u);
    EXPECT_EQ(characterCount("CR\u00c8ME"), 5u);
    // The euro sign takes three bytes, so these four bytes are two characters.
    EXPECT_EQ(characterCount("\u20ac5"), 2u);
    // The third character ends at the fourth byte; a cut after three bytes would split it.
    EXPECT_EQ(leadingCharacters("CR\u00c8ME SODA", 3), "CR\u00c8");
    EXPECT_EQ(leadingCharacters("CR\u00c8ME", 2), "CR");
    EXPECT_EQ(leadingCharacters("AB", 5), "AB");
    // A stray byte that is no UTF-8 counts as a character of its own.
    EXPECT_EQ(characterCount("A\xc9Z"), 3u);
}

// One test feeds utf8 in and expects bytes, the other does the reverse.
struct CharsetCase {
    const char* rule;
    std::string utf8;
    int codePage;
    std::string bytes;
};

TEST(StationCharset, OneByteACharacterInTheStationsCodePage)
{
    // "\xff" and "B" are separate literals because B is a hex digit and would otherwise be read as
    // part of the escape. The long text goes from 602 bytes of UTF-8 to 601.
    const CharsetCase cases[] = {
        {"plain ASCII passes unchanged", "TOTAL : R 10.00", 1252, "TOTAL : R 10.00"},
        {"accented capitals of Windows-1252", "JOS\u00c9 CR\u00c8ME", 1252, "JOS\xc9 CR\xc8ME"},
        {"the euro sign has its own byte", "\u20ac 5", 1252, "\x80 5"},
        {"another code page maps the same letter elsewhere", "\u0160", 1250, "\x8a"},
        {"a character the code page lacks becomes one question mark", "A\u4e2dB", 1252, "A?B"},
        {"a byte that is no UTF-8 becomes one question mark", "A\xff" "B", 1252, "A?B"},
        {"a long text is converted whole", std::string(600, 'x').append("\u00e9"), 1252,
         std::string(600, 'x').append("\xe9")},
    };
    for (const CharsetCase& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(toStationCharset(c.utf8, c.codePage), c.bytes);
    }
}

TEST(StationCharset, StationBytesReadBackAsTheTextTheyStandFor)
{
    const CharsetCase cases[] = {
        {"accented capitals and the euro sign of Windows-1252", "JOS\u00c9 \u20ac 5", 1252, "JOS\xc9 \x80 5"},
        {"another code page reads the same byte as another letter", "\u0160", 1250, "\x8a"},
        {"a byte the code page leaves undefined becomes one question mark", "A?B", 1252, "A\x81" "B"},
    };
    for (const CharsetCase& c : cases) {
        SCOPED_TRACE(c.rule);
        EXPECT_EQ(fromStationCharset(c.bytes, c.codePage), c.utf8);
    }
}

TEST(StationCharset, ACodePageTheSystemDoesNotKnowIsRefused)
{
    // "A" exists in any ordinary code page, so only the unknown number can cause the error.
    EXPECT_THROW(toStationCharset("A", 99999), CharsetError);
    EXPECT_THROW(fromStationCharset("A", 99999), CharsetError);
}

}  // namespace
}  // namespace qem::text
