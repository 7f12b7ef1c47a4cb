/*
 * Exercises IniDocument on text in memory, without a station or a file. The read test and the
 * first write test share one deliberately untidy text, which pins down how names are matched and
 * which lines count as entries. The write tests compare the complete resulting text, so a change
 * to a line that should have been left alone fails as well. The last test checks that input the
 * format cannot hold is refused before anything changes.
 */
#include "platform/ini/inidocument.h"

#include "platform/ini/inifile.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qem::ini {
namespace {

using Names = std::vector<std::string>;

// Lines as other programs and editors leave them: odd spacing, duplicates, stray lines.
const char* const untidy =
    "Orphan=before any section\n"
    "[ Main ]\n"
    "  TillName   =  FC  1 - A  \n"
    "Quoted=\"  padded  \"\n"
    "Single='x'\n"
    "Half=\"x\n"
    "Formula=a=b\n"
    "not a key line\n"
    "=no key\n"
    "; Comment=1\n"
    "Dup=first\n"
    "DUP=second\n"
    "[Other]\n"
    "A=1\n"
    "[main]\n"
    "Hidden=1\n";

TEST(IniDocumentRead, FollowsTheProfileRulesForUntidyFiles)
{
    const IniDocument document(untidy);
    const struct {
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    } cases[] = {
        {"main", "tillname", "FC  1 - A"},  // names trimmed and matched without case
        {"Main", "Quoted", "  padded  "},   // a pair of quotes is taken off
        {"Main", "Single", "x"},
        {"Main", "Half", "\"x"},
        {"Main", "Formula", "a=b"},         // the first '=' splits
        {"Main", "Dup", "first"},           // the first copy counts
        {"Main", "Hidden", std::nullopt},   // only the first [Main] is read
        {"Main", "; Comment", std::nullopt},
        {"Main", "not a key line", std::nullopt},
        {"Main", "Orphan", std::nullopt},
        {"Other", "A", "1"},
        {"Missing", "A", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(document.value(c.section, c.key), c.expected) << c.section << '/' << c.key;

    // The second [main] adds no name to the list, and neither does its key Hidden.
    EXPECT_EQ(document.sections(), (Names{"Main", "Other"}));
    // Keys come in file order with the spelling of their first copy: Dup is listed once and DUP
    // not at all.
    EXPECT_EQ(document.keys("MAIN"), (Names{"TillName", "Quoted", "Single", "Half", "Formula", "Dup"}));
}

TEST(IniDocumentWrite, ChangesOnlyTheLinesItMust)
{
    IniDocument document(untidy);
    document.setValue("MAIN", "tillname", "FC  2 - B");
    document.setValue("Other", "B", "2");
    // The expected text starts from an unchanged document's own output, because text() ends lines
    // with CRLF although the input uses LF.
    std::string expected = IniDocument(untidy).text();
    // The 27 characters are the old line with its blanks but without its line end. The rewritten
    // line keeps the file's spelling TillName, not the caller's tillname, and loses the padding.
    expected.replace(expected.find("  TillName   =  FC  1 - A  "), 27, "TillName=FC  2 - B");
    // "A=1" and its CRLF are 5 characters, so B=2 goes in directly after the last entry of [Other]
    // and before the second [main].
    expected.replace(expected.find("A=1\r\n") + 5, 0, "B=2\r\n");
    EXPECT_EQ(document.text(), expected);
}

TEST(IniDocumentWrite, PlacesNewKeysAfterTheSectionsLastEntryAndNewSectionsAtTheEnd)
{
    // Each case sets K=v. A new key goes before the blank line and comment that lead into the next
    // section, and directly under the header when the section holds only a comment. A new section
    // is set off by one blank line: "[Main]\nA=1" gains a line end and a blank line, while text
    // that already ends in a blank line gets no second one.
    const struct {
        const char* before;
        const char* section;
        const char* after;
    } cases[] = {
        {"", "Main", "[Main]\r\nK=v\r\n"},
        {"[Main]\r\nA=1\r\n\r\n; about Sale\r\n[Sale]\r\n", "Main",
         "[Main]\r\nA=1\r\nK=v\r\n\r\n; about Sale\r\n[Sale]\r\n"},
        {"[Main]\r\n; nothing yet\r\n", "main", "[Main]\r\nK=v\r\n; nothing yet\r\n"},
        {"[Main]\nA=1", "Sale", "[Main]\r\nA=1\r\n\r\n[Sale]\r\nK=v\r\n"},
        {"[Main]\r\nA=1\r\n\r\n", "Sale", "[Main]\r\nA=1\r\n\r\n[Sale]\r\nK=v\r\n"},
    };
    for (const auto& c : cases) {
        IniDocument document(c.before);
        document.setValue(c.section, "K", "v");
        EXPECT_EQ(document.text(), c.after) << c.before;
    }
}

TEST(IniDocumentWrite, DeletingRemovesEveryCopySoNothingResurfaces)
{
    // Both the key and the section occur twice in different case. Since reading takes the first
    // copy, removing only that one would bring Dup=2 or the second [SALE] into view.
    IniDocument document("[Main]\r\nDup=1\r\nKeep=1\r\ndup=2\r\n[Sale]\r\nX=1\r\n[SALE]\r\nY=1\r\n[Tail]\r\n");
    EXPECT_TRUE(document.deleteKey("main", "DUP"));
    EXPECT_FALSE(document.value("Main", "Dup"));
    EXPECT_TRUE(document.eraseSection("sale"));
    EXPECT_FALSE(document.hasSection("Sale"));
    EXPECT_EQ(document.text(), "[Main]\r\nKeep=1\r\n[Tail]\r\n");

    EXPECT_FALSE(document.deleteKey("Main", "Missing"));
    EXPECT_FALSE(document.deleteKey("Missing", "Keep"));
    EXPECT_FALSE(document.eraseSection("Missing"));
}

TEST(IniDocumentWrite, RefusesNamesAndValuesThatWouldReadBackAsSomethingElse)
{
    // A line break in a value would start new lines of its own, "Close=Program" would split at its
    // first '=', and outer blanks would be trimmed on reading, so none of these would come back as
    // given.
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"Main", "TillName", "x\r\n[Main]\r\nCloseProgram=1"},
        {"Main", "TillName", "x\nCloseProgram=1"},
        {"Main", "Close=Program", "1"},
        {"Main", ";Comment", "1"},
        {"Main", "[Key", "1"},
        {"Main", " Padded", "1"},
        {"Main", "", "1"},
        {"Ma]in", "Key", "1"},
        {"Main ", "Key", "1"},
        {"", "Key", "1"},
    };
    for (const auto& c : cases) {
        IniDocument document("[Main]\r\nTillName=FC  1 - A\r\n");
        EXPECT_THROW(document.setValue(c.section, c.key, c.value), IniError) << c.section << '/' << c.key;
        // A refused call must leave the document exactly as it was.
        EXPECT_EQ(document.text(), "[Main]\r\nTillName=FC  1 - A\r\n");
    }
}

}  // namespace
}  // namespace qem::ini
